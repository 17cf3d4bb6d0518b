// Holds rooms to the rule that no arrival is a trap.
#pragma once

#include <string>
#include <vector>

#include "engine/content.hpp"

namespace draskel::route {

// The letters of a room's markers; none if the game leaves it by script.
std::string arrivals_of(const Content& content, Room room);

// A line for each arrival, before or during the escape, from which no way on was found.
std::vector<std::string> traps_in(const Content& content, Room room);

}  // namespace draskel::route
