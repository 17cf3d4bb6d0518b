#pragma once

#include <filesystem>

namespace draskel {

// The baked assets: data/ beside the program, or ../share/games/draskel once it is installed, which
// keeps them apart from the saves even when both are under ~/.local. Throws if they are in neither.
std::filesystem::path data_folder();

// Where the player's files are kept. It need not exist yet.
std::filesystem::path save_folder();

}  // namespace draskel
