// Puts the subsystems together.
#pragma once

#include <memory>
#include <string>

#include "core/world.hpp"
#include "engine/content.hpp"

namespace draskel {

struct Recording;

// The game's kinds and codes, with the rooms in `data_folder`/rooms. Tools keep the plan of every
// room that they have read; play keeps only so many, or its memory would grow from room to room.
inline constexpr std::size_t plans_kept_in_play = 4;
Content load_game(const std::string& data_folder, std::size_t plans_kept = SIZE_MAX);

// For tools and tests: takes a freshly started world straight into a room, as if player 1 had
// walked in at that marker. Without one it takes the room's first, or failing that its middle.
void drop_into(World& world, Room room, Marker marker = Marker::none);

// The world that a recorded run starts from: a fresh one with no save, and with the run's seed,
// room and conditions (glonk, escape, key, timeattack). Throws std::runtime_error at an unknown
// one.
World start_of(const Recording& recording, const Content& content);

}  // namespace draskel
