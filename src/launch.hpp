#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/names.hpp"

namespace draskel {

// Plays the game in a window, with the player's own files, until the window is closed. It begins
// at the beginning unless a room is given. Throws with a line for the player if it cannot.
void launch(std::optional<Room> room = std::nullopt);

// What `launch` throws when another copy of the game is playing with the same saves.
class AlreadyRunning : public std::runtime_error {
public:
    explicit AlreadyRunning(const std::string& saves)
        : std::runtime_error("another copy of the game is playing with the saves in " + saves),
          saves(saves) {}

    std::string saves;
};

}  // namespace draskel
