#pragma once

#include "core/world.hpp"

namespace draskel {

// Breaks the blocks that either player's move, or a thrown enemy, is about to meet. It comes
// before the move, so a block that breaks stops nothing.
void scr_collide_destructibles(World& world);

// For shots, which break every block that they touch.
void break_blocks_touched(World& world, const Instance& shot);

}  // namespace draskel
