#pragma once

#include "engine/output.hpp"
#include "platform/sdl.hpp"

struct SDL_Window;

namespace draskel {

// The connection to a display. Throws if there is none.
class Video {
public:
    enum class Mode { on_screen, off_screen };

    explicit Video(Mode mode);

    Mode mode() const { return mode_; }

private:
    Mode mode_;
    Subsystem subsystem_;
};

// A window whose OpenGL 3.3 context is current. Throws if there can be none.
class Window {
public:
    Window(const Video& video, const Display& display);

    // Acts only on a change, so that a size the player has dragged it to stays.
    void follow(const Display& display);

    // In the units of pointer events, which are larger than pixels on a dense display.
    WindowSize size() const;
    WindowSize size_in_pixels() const;

    void swap();

private:
    static void destroy_window(SDL_Window* window);
    static void destroy_context(void* context);

    Display display_;
    Owned<SDL_Window, destroy_window> window_;
    Owned<void, destroy_context> context_;
};

}  // namespace draskel
