/*
 * Runs a virtual X server, sends it input through xdotool, and looks for sprites on its screen.
 * The constructor starts the server, waits for its display number and puts that in the
 * environment, so a program that is to appear there has to start afterwards. To find a sprite,
 * shows_any compares one screenshot with a sample of solid pixels from each frame, plain and
 * mirrored.
 */
#include "window/desktop.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "platform/folders.hpp"
#include "platform/waiting.hpp"

namespace draskel {
namespace {

// The "-" fills $0, so that "$@" begins at -displayfd. As exec replaces the shell, the process
// started here becomes the server itself; its error messages are dropped, to keep them out of the
// output that the display number is read from.
std::vector<std::string> server_command(const std::string& folder, std::vector<std::string> words) {
    const std::string screen =
        std::to_string(Desktop::width) + "x" + std::to_string(Desktop::height) + "x24";
    // It takes a free display, and says which once it is ready.
    words.insert(words.begin(), {"sh", "-c", "exec Xvfb \"$@\" 2>/dev/null", "-", "-displayfd", "1",
                                 "-noreset", "-screen", "0", screen, "-fbdir", folder});
    return words;
}

struct Probe {
    int x, y;
    Colour colour;
};

// A scattering of a frame's solid pixels.
std::vector<Probe> probes_of(const Image& atlas, const FrameInfo& frame, bool mirrored) {
    std::vector<Probe> probes;
    for (int y = 0; y < frame.height; y += 2) {
        for (int x = 0; x < frame.width; x += 2) {
            const Pixel pixel = atlas.at(frame.atlas_x + x, frame.atlas_y + y);
            // A translucent pixel blends with what lies behind it, so its colour on the screen
            // can't be foretold.
            if (pixel.alpha < 255) continue;
            probes.push_back({mirrored ? frame.width - 1 - x : x, y, pixel.colour()});
        }
    }
    return probes;
}

// Up to a quarter may be hidden, by a puff of dust or a touch button.
bool found_at(const Image& screen, int x, int y, const std::vector<Probe>& probes) {
    std::size_t misses = 0;
    for (const Probe& probe : probes) {
        misses += screen.at(x + probe.x, y + probe.y).colour() != probe.colour;
        // Of 40 probes, 10 may miss and the 11th rejects the place; with fewer than four, none
        // may.
        if (misses > probes.size() / 4) return false;
    }
    return true;
}

bool found_in(const Image& screen, const FrameInfo& frame, const std::vector<Probe>& probes) {
    // Without probes there is no anchor to read, and found_at would accept any place.
    if (probes.empty()) return false;
    const Probe& anchor = probes[probes.size() / 2];
    for (int y = 0; y + frame.height <= screen.height; ++y) {
        for (int x = 0; x + frame.width <= screen.width; ++x) {
            // Comparing one pixel first spares unlikely places the full check, but that pixel
            // itself mustn't be hidden.
            const bool likely = screen.at(x + anchor.x, y + anchor.y).colour() == anchor.colour;
            if (likely && found_at(screen, x, y, probes)) return true;
        }
    }
    return false;
}

}  // namespace

Desktop::Desktop(const std::vector<std::string>& server_options)
    : server_(server_command(folder_.path(), server_options)) {
    // The line break shows that the number is complete; an early exit ends the wait too.
    eventually([&] { return server_.output().ends_with('\n') || server_.exit_code(); });
    if (server_.exit_code()) throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.output()))).c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("XDG_DATA_HOME", folder_.path().c_str(), true);
}

void Desktop::act(std::vector<std::string> words) const {
    words.insert(words.begin(), "xdotool");
    Process xdotool(words);
    EXPECT_EQ(xdotool.wait(), 0) << xdotool.output();
}

// The server keeps its screen in a file: a header and a colour map, then the pixels as ours are.
Image Desktop::screenshot() const {
    Image screen(width, height);
    const auto size = std::streamsize(screen.pixels.size() * sizeof(Pixel));
    std::ifstream file(folder_.path() / "Xvfb_screen0", std::ios::binary);
    // Counting back from the end skips the header and the colour map, whatever their size.
    file.seekg(-size, std::ios::end).read(reinterpret_cast<char*>(screen.pixels.data()), size);
    return screen;
}

bool Desktop::shows(Sprite sprite) const { return shows_any(sprite, sprite->frames); }

bool Desktop::shows(Sprite sprite, int frame) const {
    return shows_any(sprite, sprite->frames.subspan(frame, 1));
}

bool Desktop::shows_any(Sprite sprite, std::span<const FrameInfo> frames) const {
    const Image atlas = load_png(data_folder() / "art" / (std::string(sprite.name()) + ".png"));
    const Image screen = screenshot();
    return std::ranges::any_of(frames, [&](const FrameInfo& frame) {
        return found_in(screen, frame, probes_of(atlas, frame, false)) ||
               found_in(screen, frame, probes_of(atlas, frame, true));
    });
}

}  // namespace draskel
