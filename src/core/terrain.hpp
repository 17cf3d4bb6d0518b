// Whole-pixel movement against solids, one-way platforms, slopes and rails.
#pragma once

#include "core/world.hpp"

namespace draskel {

// Whether `who`, placed at (x, y), would meet a solid or a slope, or land on a platform.
bool scr_solid(const World& world, const Instance& who, Real x, Real y);
// The same for a player, who climbs down through platforms and is borne by grind rails at speed.
bool scr_solid_player(const World& world, const obj_player& p, Real x, Real y);
// The top row of a slope's ground in a column, which may lie beyond its ends.
int slope_surface(const Instance& slope, int column);
// How steeply it rises to the right, in degrees counterclockwise: a slope that falls is negative.
Real slope_angle(const Instance& slope);
// Whether `who` stands on a slope.
bool scr_slope(const World& world, const Instance& who);

// Moves by vsp and then by hsp, stopping at what is in the way; adds gravity; sets `grounded`.
void scr_collide(const World& world, Body& body);
// The same for a player, who may fall twice as fast; sets `grinding` too.
void scr_collide_player(const World& world, obj_player& p);

// Moves by hsp and the whole part of vsp, through everything but obj_null. Adds no gravity.
void fly_freely(const World& world, Body& body);

// What the conveyor under `who` adds to its speed: -5, 5 or, with none, 0.
int conveyor_push(const World& world, const Instance& who);

}  // namespace draskel
