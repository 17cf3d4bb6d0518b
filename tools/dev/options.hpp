// What several commands take alike.
#pragma once

#include <CLI/App.hpp>
#include <string>

#include "engine/content.hpp"

namespace draskel::dev {

// `--from`, and the game with the rooms of that folder; with none given, those of the build.
void add_from(CLI::App& command, std::string& folder);
Content load_from(const std::string& folder);

// Accepts a count from 1 up.
CLI::Validator positive();

}  // namespace draskel::dev
