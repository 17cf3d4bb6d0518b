// The game as a player starts it.
#include <gmock/gmock.h>

#include <algorithm>

#include "art/cast.hpp"
#include "art/touch.hpp"
#include "platform/folders.hpp"
#include "platform/waiting.hpp"
#include "window/desktop.hpp"

namespace draskel {
namespace {

namespace fs = std::filesystem;

fs::path program() { return data_folder().parent_path() / "draskel"; }

std::vector<std::string> preceded(std::initializer_list<std::string> first,
                                  std::vector<std::string> rest) {
    rest.insert(rest.begin(), first);
    return rest;
}

class RealGame : public testing::Test {
protected:
    // From some other folder, and with no sound card.
    explicit RealGame(std::vector<std::string> command = {program()})
        : game(preceded({"env", "--chdir=/", "SDL_AUDIODRIVER=none"}, command)) {}

    void SetUp() override {
        ASSERT_TRUE(comes_true([&] {
            return std::ranges::any_of(desktop.screenshot().pixels, [](Pixel pixel) {
                return pixel.colour() != colours::black;
            });
        }));
    }

    void TearDown() override {
        EXPECT_EQ(game.terminate(), 0);
        EXPECT_EQ(game.output(), "");
    }

    bool comes_true(const auto& condition) {
        return eventually([&] { return game.exit_code() || condition(); }) && !game.exit_code();
    }
    bool appears(Sprite sprite) {
        return comes_true([&] { return desktop.shows(sprite); });
    }
    bool vanishes(Sprite sprite) {
        return comes_true([&] { return !desktop.shows(sprite); });
    }

    // Holds a key, by its X name, until the sprite appears.
    bool leads_to(const std::string& key, Sprite sprite) {
        desktop.act({"keydown", key});
        const bool shown = appears(sprite);
        desktop.act({"keyup", key});
        return shown;
    }

    // In GUI pixels.
    void click(int x, int y) {
        desktop.act({"mousemove", std::to_string(x + (Desktop::width - screen_width) / 2),
                     std::to_string(y + (Desktop::height - screen_height) / 2), "click", "1"});
    }

    Desktop desktop;
    Process game;
};

TEST_F(RealGame, AnswersTheMouseAndTheKeyboard) {
    click(928, 88);
    ASSERT_TRUE(appears(spr_button_load)) << "the layout editor did not open";
    click(928, 354);
    ASSERT_TRUE(vanishes(spr_button_load)) << "no prompt dimmed the screen";
    EXPECT_TRUE(leads_to("Escape", spr_button_load));
}

struct RealGameInARoom : RealGame {
    RealGameInARoom() : RealGame({program().string() + "-dev", "play", "rm_blank"}) {}
};

TEST_F(RealGameInARoom, DraskelDucksWhileDownIsHeld) {
    ASSERT_TRUE(appears(spr_player_idle));
    ASSERT_TRUE(leads_to("Down", spr_player_crouch));
    EXPECT_TRUE(appears(spr_player_idle));
}

void expect_refusal(const std::vector<std::string>& command, const std::string& complaint) {
    Process game(command);
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("draskel: " + complaint + "[^\n]*\n"));
}

TEST(RefusingToStart, WithoutItsData) {
    const ScratchFolder elsewhere;
    fs::copy(program(), elsewhere.path());
    expect_refusal({elsewhere.path() / "draskel"}, "cannot find the game's data");
}

TEST(RefusingToStart, WithoutADisplay) {
    expect_refusal({"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uXDG_RUNTIME_DIR",
                    "-uSDL_VIDEODRIVER", program()},
                   "cannot open a display");
}

TEST(RefusingToStart, WithoutOpenGL) {
    const Desktop desktop({"-extension", "GLX"});
    expect_refusal({"env", "LIBGL_DRIVERS_PATH=/nonexistent", program()}, "cannot start OpenGL");
}

}  // namespace
}  // namespace draskel
