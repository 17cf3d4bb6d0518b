// Everything that touches an ordinary enemy touches its collision box, which follows it about.
#pragma once

#include "enemies/baddie.hpp"

namespace draskel {

// The box keeps the mask of the sprite that the enemy shows now.
void give_collision_box(World& world, Baddie& enemy);

// The enemy that an obj_baddiecollisionbox belongs to, or null if that is gone.
Baddie* enemy_in(const World& world, Instance& box);
// Removes the box together with its enemy.
void kill_through(World& world, Instance& box);

// The player's half of a stomp: the bounce, higher with jump held.
void bounce_off_head(World& world, obj_player& p);

}  // namespace draskel
