// The pieces that deaths are made of.
#pragma once

#include "core/enemy.hpp"
#include "core/world.hpp"

namespace draskel {

// A body that flies off, away from player 1 and through walls, until it leaves the view.
Body& throw_corpse(World& world, const Instance& from, Sprite sprite);

// So many stars, and as many gibs.
void shed_scraps(World& world, const Instance& from, int count);
// One puff, up to `spread` off along the diagonal.
void leave_trail(World& world, const Instance& flyer, int spread);
void keep_combo_alive(World& world);

// An ordinary enemy's death: its sounds, its sights, and what it is worth.
void cry_out(World& world);
void fall_apart(World& world, const obj_baddie& enemy);
void score_kill(World& world, const obj_baddie& enemy);

// The louder death of the enemies that no collision box reaches. It remembers the defeat, and
// returns false, having done nothing, for one that was remembered already.
bool go_out_with_a_bang(World& world, const Instance& enemy, int bang_below = 30);
// The same with a corpse, a jingle and points, which are always player 1's, even in time attack.
void die_with_fanfare(World& world, const Instance& enemy, Sprite corpse, int bang_below = 30);

}  // namespace draskel
