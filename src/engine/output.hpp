// Everything that one step asks of the outside.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/draw_list.hpp"

namespace draskel {

struct WindowSize {
    int width = screen_width, height = screen_height;

    friend bool operator==(WindowSize, WindowSize) = default;
};

// How the game would like its window. The platform acts when it changes.
struct Display {
    bool fullscreen = false;
    WindowSize size;

    friend bool operator==(Display, Display) = default;
};

struct Output {
    DrawList picture;
    std::vector<SoundCommand> sounds;
    int hit_pause_ms = 0;  // how long to stand still before the next step
    Display display;
    bool wants_text = false;               // a prompt is open: send Input::typed
    std::optional<std::string> clipboard;  // text to put on the clipboard
};

}  // namespace draskel
