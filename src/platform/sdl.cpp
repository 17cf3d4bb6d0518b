/*
 * Starts and stops SDL's subsystems and reports failures, sending standard error to /dev/null
 * while a subsystem starts or a message box shows.
 */
#include "platform/sdl.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace draskel {

void throw_sdl_error(std::string_view failure) {
    throw std::runtime_error(std::string(failure) + ": " + SDL_GetError());
}

void tell_on_desktop(const std::string& title, const std::string& text) {
    const Hush hush;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

Subsystem::Subsystem(std::uint32_t flag) : flag_(flag) {
    const Hush hush;
    running_ = SDL_InitSubSystem(flag) == 0;
}

Subsystem::~Subsystem() {
    if (running_) SDL_QuitSubSystem(flag_);
    // The mask of running subsystems is zero once none is left, whichever owner goes last.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

Hush::Hush() : saved_(dup(STDERR_FILENO)) {
    const int sink = open("/dev/null", O_WRONLY);
    if (sink < 0) return;
    // Without a saved copy standard error could not be restored, so it stays as it is.
    if (saved_ >= 0) dup2(sink, STDERR_FILENO);
    close(sink);
}

Hush::~Hush() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
}

}  // namespace draskel
