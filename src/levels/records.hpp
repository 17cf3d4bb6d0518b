// The levels' results in the save file, and their copies in memory.
#pragma once

#include <string>
#include <string_view>

#include "core/world.hpp"

namespace draskel {

// As the save file and the rooms spell them; "none" for anything else.
std::string_view name_of(Level level);
std::string_view name_of(Rank rank);
Level find_level(std::string_view name);
// Takes a level from a placed thing's fields, if it is given one.
void read_level(FieldReader& fields, std::string_view field, Level& level);

// `section` is "Ranks", or "Time" for time attack.
Rank saved_rank(SaveFile save, std::string_view section, Level level);

// Refreshes a level's best score and toppins in memory.
void read_score_and_toppins(World& world, Level level);
// Refreshes its secrets and treasure.
void read_finds(World& world, Level level);

// Saves the run that has just ended, with global.rank. Nothing saved is ever made worse.
void save_results(World& world, Level level);

}  // namespace draskel
