// SDL's keys and buttons as the codes that the game knows and saves.
#pragma once

#include <optional>

struct SDL_Keysym;

namespace draskel {

std::optional<int> key_code(const SDL_Keysym& key);
std::optional<int> button_code(int sdl_button);

}  // namespace draskel
