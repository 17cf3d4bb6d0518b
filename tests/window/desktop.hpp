#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/sprite.hpp"
#include "platform/image.hpp"
#include "platform/scratch_folder.hpp"
#include "window/process.hpp"

namespace draskel {

// An X server of the test's own, with an empty home for saves and no sound card. This process and
// those that it starts find it through the environment.
class Desktop {
public:
    static constexpr int width = 1280, height = 720;

    explicit Desktop(const std::vector<std::string>& server_options = {});

    // Runs xdotool: {"keydown", "Right"}, {"mousemove", "10", "20", "click", "1"}.
    void act(std::vector<std::string> words) const;

    Image screenshot() const;
    // Whether any frame of the sprite is on the screen now, unscaled, facing either way.
    bool shows(Sprite sprite) const;
    // The same for one frame, such as a glyph of a font.
    bool shows(Sprite sprite, int frame) const;

private:
    bool shows_any(Sprite sprite, std::span<const FrameInfo> frames) const;

    ScratchFolder folder_;
    Process server_;
};

}  // namespace draskel
