#pragma once

#include "core/world.hpp"

namespace draskel {

// Ends the run, and leaves player 1 standing where it entered the level. The caller chooses the
// next room and its arrival marker.
void scr_playerreset(World& world);

// Puts player 2 away off the screen, and gives player 1 the lead.
void park_player2(World& world);

}  // namespace draskel
