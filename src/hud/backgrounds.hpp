#pragma once

#include "engine/geometry.hpp"
#include "engine/names.hpp"

namespace draskel {

// Puts the background layers where they belong for that view.
void scroll_backgrounds(World& world, const Box& view);

// Has the room's backgrounds drawn through the heat shimmer until the room is left.
void scr_panicbg_init(World& world);

// How much of the escape was spent when the room was entered, from 0 to 1.
Real escape_share(const World& world);

}  // namespace draskel
