// Contact rules for the heavyweights that have no collision box and meet a player body to body.
// Those that return true have applied.
#pragma once

#include "enemies/baddie.hpp"

namespace draskel {

// The player comes down on it.
bool brawl_stomp(World& world, Baddie& enemy, obj_player& p);
// The player runs into it at the lowest speed, and both bounce back.
bool brawl_tackle(World& world, Baddie& enemy, obj_player& p);
// Tosses it up. The caller says when, and what becomes of a player in the air.
void brawl_run_over(World& world, Baddie& enemy, obj_player& p);
// The player walks into it, and both are pushed apart.
bool brawl_bump(Baddie& enemy, obj_player& p);

// Whether an explosion, a pellet or a finishing blow touches it.
bool struck_by_weapon(const World& world, const Instance& enemy);

}  // namespace draskel
