// The main loop in a real window, running games of a few lines.
#include "platform/main_loop.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/folders.hpp"
#include "window/desktop.hpp"

namespace draskel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Scenes change the shared output through references, and what they set goes out at the end of the
// same step.
class InAWindow : public testing::Test {
protected:
    // A scene is played at every step until it says that it is over, and then the next one is.
    using Scene = std::function<bool(const Input&)>;

    // Plays one scene a step at most, so whatever a scene does meets the next scene's input only
    // at a later step.
    void play(const std::vector<Scene>& scenes) {
        const auto deadline = Clock::now() + 90s;
        std::size_t scene = 0;
        run_in_window(data_folder(), [&](const Input& input) -> const Output& {
            // Cleared before the scene is played, so a pause that a scene asks for is in the
            // output of that one step.
            output.hit_pause_ms = 0;
            if (scene < scenes.size() && scenes[scene](input)) ++scene;
            // The deadline asks the loop to quit just as the last scene does, so a stuck scene
            // fails the check below instead of hanging the run.
            if (scene == scenes.size() || Clock::now() > deadline) {
                SDL_Event quit{SDL_QUIT};
                SDL_PushEvent(&quit);
            }
            return output;
        });
        EXPECT_EQ(scene, scenes.size()) << "this scene never ended";
    }

    static Scene once(std::function<void()> action) {
        return [=](const Input&) { return action(), true; };
    }

    // The box's right and bottom lie just outside it. The pixels left of one corner and right of
    // the other must not be red, so a window that is still too wide doesn't pass.
    Scene until_red_fills(Box box) {
        return [=, this](const Input&) {
            const Image screen = desktop.screenshot();
            const auto red = [&](int x, int y) { return screen.at(x, y).colour() == colours::red; };
            return red(box.left, box.top) && red(box.right - 1, box.bottom - 1) &&
                   !red(box.left - 1, box.top) && !red(box.right, box.bottom - 1);
        };
    }

    Desktop desktop;
    Output output{.picture = {{DrawRectangle{{0, 0, screen_width, screen_height}, colours::red}}}};
};

TEST_F(InAWindow, TakesTheSizeThatTheGameAsksForAndPointsTrueAtIt) {
    output.display.size = {480, 270};
    play({
        until_red_fills({400, 225, 880, 495}),
        once([&] {
            // This is 50 right and 100 down in a window that starts at (400, 225). The picture is
            // 960 wide and shown at half size, so the game should see (100, 200).
            desktop.act({"mousemove", "450", "325", "click", "1"});
        }),
        [](const Input& input) {
            const Pointer& mouse = input.pointers[0];
            return mouse.pressed && mouse.at.x == 100 && mouse.at.y == 200;
        },
        once([&] { output.display.size = {}; }),
        until_red_fills({160, 90, 1120, 630}),
    });
}

TEST_F(InAWindow, StandsStillForAHitPauseAndLosesNoKeyToIt) {
    Clock::time_point struck;
    play({
        until_red_fills({160, 90, 1120, 630}),
        once([&] {
            desktop.act({"key", "z"});
            output.hit_pause_ms = 300;
            struck = Clock::now();
        }),
        [&](const Input& input) {
            // Checked at every step until the key arrives, the first of which comes after the
            // pause.
            EXPECT_GE(Clock::now() - struck, 300ms);
            return input.keys['Z'].pressed;
        },
    });
}

}  // namespace
}  // namespace draskel
