/*
 * Carries the two display options between the save file, the globals and the window. Loading and
 * choosing share the same apply functions, so both take effect alike.
 */
#include "core/display_options.hpp"

namespace draskel {

namespace {

constexpr std::string_view section = "Option";
// Note the sense: 0 is full screen and 1 is windowed.
constexpr int stored_fullscreen = 0, stored_windowed = 1;

void apply_mode(World& world, int mode) {
    world.global.option_fullscreen = mode;
    if (mode == stored_fullscreen) world.display.fullscreen = true;
    if (mode == stored_windowed) world.display.fullscreen = false;
}

void apply_resolution(World& world, int resolution) {
    world.global.option_resolution = resolution;
    // Only 0 to 2 index a size. A stored 3 is still recorded in the globals, but the window keeps
    // its size.
    if (resolution >= 0 && resolution < std::ssize(window_sizes)) {
        world.display.size = window_sizes[resolution];
    }
}

}  // namespace

void load_display_options(World& world) {
    apply_mode(world, world.save().number(section, "fullscreen", stored_windowed));
    // With nothing stored, index 1 gives 960 by 540.
    apply_resolution(world, world.save().number(section, "resolution", 1));
}

void choose_fullscreen(World& world, bool fullscreen) {
    const int mode = fullscreen ? stored_fullscreen : stored_windowed;
    world.save().write(section, "fullscreen", mode);
    apply_mode(world, mode);
}

void choose_resolution(World& world, int resolution) {
    world.save().write(section, "resolution", resolution);
    apply_resolution(world, resolution);
}

}  // namespace draskel
