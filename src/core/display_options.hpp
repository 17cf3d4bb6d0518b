// Full screen and the window's size, as the save file keeps them.
#pragma once

#include <array>

#include "core/world.hpp"

namespace draskel {

// By `global.option_resolution`.
inline constexpr std::array<WindowSize, 3> window_sizes{{{480, 270}, {960, 540}, {1920, 1080}}};

// Reads both options from the file and applies them. An unknown value changes nothing.
void load_display_options(World& world);
// Each saves its option and applies it.
void choose_fullscreen(World& world, bool fullscreen);
void choose_resolution(World& world, int resolution);

}  // namespace draskel
