// Holds rooms to the rule that no arrival is a trap, and play to the rule that nothing else is.
#pragma once

#include <string>
#include <vector>

#include "core/world.hpp"

namespace draskel::route {

// The letters of a room's markers; none if the game leaves it by script.
std::string arrivals_of(const Content& content, Room room);

// Why no way on was found from where the player is, by the room's `way_on` if it has goals; empty
// if one was, or if the room is not for the route finder to judge.
std::string trap_at(const Content& content, const World& world);

// A line for each arrival, before or during the escape, from which no way on was found.
std::vector<std::string> traps_in(const Content& content, Room room);

}  // namespace draskel::route
