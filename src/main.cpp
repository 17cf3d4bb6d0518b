/*
 * Runs the game through launch() and turns an exception that escapes it into a message and exit
 * code 1.
 */
#include <cstdio>
#include <exception>

#include "launch.hpp"
#include "platform/sdl.hpp"

int main() {
    // Handlers are tried in order, so the one for a second copy must stay ahead of the general
    // one.
    try {
        draskel::launch();
    } catch (const draskel::AlreadyRunning& refusal) {
        std::fprintf(stderr, "draskel: %s\n", refusal.what());
        // Whoever started it from the desktop reads no standard error.
        draskel::tell_on_desktop("Draskel is already running",
                                 "Another copy of the game is playing with the saves in " +
                                     refusal.saves +
                                     ".\n\nPlay on in its window, or close it and start again.");
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draskel: %s\n", error.what());
        return 1;
    }
}
