#pragma once

#include <optional>

#include "engine/names.hpp"

namespace draskel {

// Plays the game in a window, with the player's own files, until the window is closed. It begins
// at the beginning unless a room is given. Throws with a line for the player if it cannot.
void launch(std::optional<Room> room = std::nullopt);

}  // namespace draskel
