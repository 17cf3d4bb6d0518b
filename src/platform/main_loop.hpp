#pragma once

#include <filesystem>
#include <functional>

#include "engine/input.hpp"
#include "engine/output.hpp"

namespace draskel {

using StepFunction = std::function<const Output&(const Input&)>;

// Plays a game in a window until that is closed. Throws if there is no display or no OpenGL, or
// if a file of the game's data cannot be read. Between steps, every two seconds or so and once
// more at the end, it runs the chores, such as trying again what the disk failed to take.
void run_in_window(
    const std::filesystem::path& data_folder, const StepFunction& step,
    const std::function<void()>& chores = [] {});

}  // namespace draskel
