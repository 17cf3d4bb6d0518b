// The ways into and out of the transformations that several things share.
#pragma once

#include "core/world.hpp"

namespace draskel {

// The blown-up pose, which ends in a second of protection.
void blow_up(obj_player& p);
// The same, with an explosion of the player's own.
void explode_at(World& world, obj_player& p);

// Throws the player up with its tail on fire.
void set_alight(obj_player& p, Real vsp);

// A falling press takes the player down with it, and one that has landed leaves it boxed.
void pin_under(obj_player& p, const Instance& press);
void box_under(World& world, obj_player& p, const Instance& press);

// Throws one piece for each of a kind's first frames, in another sprite if one is given.
void shed_pieces(World& world, const obj_player& p, Kind kind, int count, Sprite sprite = {});
inline void shed_armour(World& world, const obj_player& p) {
    shed_pieces(world, p, Kind::obj_knightdebris, 6);
}
inline void shed_box(World& world, const obj_player& p) {
    shed_pieces(world, p, Kind::obj_boxxeddebris, 5);
}
// Throws off the box or the cheese that a player is in; false if it is in neither.
bool shed_wrapping(World& world, const obj_player& p);

// Ends a form with a flash and a hop to one side.
void knock_out_of_form(obj_player& p, int direction);

}  // namespace draskel
