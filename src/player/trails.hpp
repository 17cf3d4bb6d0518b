// The dust and sparks that a moving player leaves.
#pragma once

#include "core/world.hpp"

namespace draskel {

// The facing of an effect that is shown as drawn, whichever way the player goes.
inline constexpr int unturned = 1;

// At the player, and turned its way.
Instance& spawn_faced(World& world, const obj_player& p, Kind kind);
// Attaches an effect, unless the one that `kept` names is still there.
void keep_effect(World& world, const obj_player& p, Id& kept, Kind kind);

void puff_at_feet(World& world, const obj_player& p);
void strike_wall_spark(World& world, const obj_player& p);

// Each of these makes a new cloud only when the last one has gone.
void keep_puff_at_feet(World& world, const obj_player& p);
void raise_footstep_dust(World& world, const obj_player& p);
void raise_run_dust(World& world, obj_player& p, Kind kind = Kind::obj_dashcloud);
void raise_form_run_dust(World& world, const obj_player& p, int facing);
void raise_slide_dust(World& world, const obj_player& p, Real above_speed, int facing);

// True once for each footfall of a walk.
bool takes_footstep(obj_player& p);

}  // namespace draskel
