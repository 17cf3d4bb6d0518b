#include "core/display_options.hpp"

namespace draskel {

namespace {

constexpr std::string_view section = "Option";
constexpr int stored_fullscreen = 0, stored_windowed = 1;

}  // namespace

void load_display_options(World& world) {
    const int mode = world.save().number(section, "fullscreen", stored_windowed);
    const int resolution = world.save().number(section, "resolution", 1);
    world.global.option_fullscreen = mode;
    world.global.option_resolution = resolution;

    if (mode == stored_fullscreen) world.display.fullscreen = true;
    if (mode == stored_windowed) world.display.fullscreen = false;
    if (resolution >= 0 && resolution < std::ssize(window_sizes)) {
        world.display.size = window_sizes[resolution];
    }
}

void choose_fullscreen(World& world, bool fullscreen) {
    world.save().write(section, "fullscreen", fullscreen ? stored_fullscreen : stored_windowed);
    load_display_options(world);
}

void choose_resolution(World& world, int resolution) {
    world.save().write(section, "resolution", resolution);
    load_display_options(world);
}

}  // namespace draskel
