#include "platform/window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace draskel {
namespace {

// Without a graphics card, Mesa draws with a thread for each processor. Beyond four they cost
// more in waiting for each other than they save, and four draw a frame in well under its time.
// Whoever sets the number keeps it; a graphics card's driver ignores it.
void share_out_software_drawing() {
    constexpr unsigned most_threads = 4;
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, most_threads);
    setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
}

std::uint32_t prepare_video(Video::Mode mode) {
    share_out_software_drawing();
    if (mode == Video::Mode::off_screen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the quit event that SDL would turn an interrupt into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, "Draskel");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

// With no display, SDL settles for a driver that shows nothing and calls that success.
bool fell_back_to_nothing() {
    const char* asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked_for && *asked_for) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void ask_for_opengl() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::uint32_t fullscreen_flag(const Display& display) {
    return display.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
}

}  // namespace

Video::Video(Mode mode) : mode_(mode), subsystem_(prepare_video(mode)) {
    if (!subsystem_) throw_sdl_error("cannot open a display");
    if (fell_back_to_nothing()) {
        throw std::runtime_error("cannot open a display: the game needs an X11 or Wayland desktop");
    }
}

Window::Window(const Video& video, const Display& display) : display_(display) {
    const bool on_screen = video.mode() == Video::Mode::on_screen;
    const std::uint32_t flags =
        on_screen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | fullscreen_flag(display)
                  : std::uint32_t{SDL_WINDOW_HIDDEN};
    const Hush hush;
    ask_for_opengl();
    window_.reset(SDL_CreateWindow("Draskel", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   display.size.width, display.size.height,
                                   SDL_WINDOW_OPENGL | flags));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw_sdl_error("cannot start OpenGL 3.3");
    // The frame clock keeps time either way, so a driver that refuses is no matter.
    if (on_screen) SDL_GL_SetSwapInterval(1);
}

void Window::follow(const Display& display) {
    if (display == display_) return;
    display_ = display;
    SDL_SetWindowFullscreen(window_.get(), fullscreen_flag(display));
    // A size given in full screen would be lost: the desktop restores the one that it remembers.
    if (display.fullscreen) return;
    const int centred = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get()));
    SDL_SetWindowSize(window_.get(), display.size.width, display.size.height);
    SDL_SetWindowPosition(window_.get(), centred, centred);
}

WindowSize Window::size() const {
    WindowSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

WindowSize Window::size_in_pixels() const {
    WindowSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

void Window::swap() { SDL_GL_SwapWindow(window_.get()); }

void Window::destroy_window(SDL_Window* window) { SDL_DestroyWindow(window); }
void Window::destroy_context(void* context) { SDL_GL_DeleteContext(context); }

}  // namespace draskel
