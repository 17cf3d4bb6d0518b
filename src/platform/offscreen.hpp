#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/image.hpp"
#include "platform/renderer.hpp"
#include "platform/window.hpp"

namespace draskel {

// The game's renderer, drawing into images, with no need of a display. Keep one at a time.
class Offscreen {
public:
    explicit Offscreen(const std::filesystem::path& data_folder,
                       const DrawList& first_picture = {});

    // What a window of that size would show, until the next picture.
    const Image& render(const DrawList& list, WindowSize size = {});
    // The world pass alone, at full brightness.
    Image render_world(const DrawList& list);

    // A picture of any size, put together from screens. `screen_at` gives the world pass of the
    // one whose top-left corner is at (x, y).
    Image render_mosaic(int width, int height,
                        const std::function<DrawList(int x, int y)>& screen_at);

    // How many the last screen took.
    int draw_calls() const { return renderer_.draw_calls(); }

private:
    explicit Offscreen(AtlasReader atlases);

    Video video_{Video::Mode::off_screen};
    Window window_{video_, {.size = {16, 16}}};
    Renderer renderer_;
    std::optional<gl::Framebuffer> film_;
    Image picture_{0, 0};
};

}  // namespace draskel
