// What the two players do to each other in co-op.
#pragma once

#include "core/world.hpp"

namespace draskel {

// Makes `p` the leader, whom the camera follows and whose tastes the room's prizes take on.
void pass_lead(World& world, obj_player& p);
// Dresses the prizes that are still to be had for the leader's character.
void scr_changetoppings(World& world);

// The grab and the stomp, for a player who overlaps the other.
void meet_partner(World& world, obj_player& actor);
// A hurt leader hands over the lead and falls back on the partner.
void yield_lead(World& world, obj_player& hurt);
// A follower who is out of sight and far behind, or who taunts there, jumps back to the leader.
void catch_up(World& world, obj_player& follower);

// A runner who hits the partner rolls on with them in a ball, until a wall breaks it up.
void start_fight_ball(World& world, obj_player& runner);
void roll_fight_ball(World& world, obj_player& runner);
void break_fight_ball(World& world, obj_player& runner);

}  // namespace draskel
