// Draskel's shotgun and Glonk's minigun.
#pragma once

#include "core/world.hpp"

namespace draskel {

// Enters the weapon state: Draskel fires three pellets at once, and Glonk winds up.
void start_shotgun_blast(World& world, obj_player& p);
void muzzle_flash(World& world, const obj_player& p);

// The three pellets that open an armed body slam.
void fire_downwards(World& world, const obj_player& p);
// One pellet of the minigun's stream.
void fire_minigun(World& world, const obj_player& p);

}  // namespace draskel
