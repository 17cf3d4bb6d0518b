// The game as a player starts it.
#include <gmock/gmock.h>

#include <algorithm>

#include "art/cast.hpp"
#include "art/escape.hpp"
#include "art/hub.hpp"
#include "art/passages.hpp"
#include "art/title.hpp"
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

    // Holds the keys for a moment at a time until a landmark is in sight, or out of it. It looks
    // only once the player is at rest, so a slow machine can't make it overshoot.
    bool walks_until(const std::string& keys, Sprite landmark, bool in_sight = true) {
        return comes_true([&] {
            desktop.act({"keydown", keys, "sleep", "0.2", "keyup", keys});
            return appears(spr_player_idle) && desktop.shows(landmark) == in_sight;
        });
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

TEST_F(RealGame, GoesFromTheTitleThroughTheHubIntoALevel) {
    ASSERT_TRUE(appears(spr_title_logo));
    ASSERT_TRUE(leads_to("Right", spr_file2));
    ASSERT_TRUE(leads_to("Left", spr_file1));
    ASSERT_TRUE(leads_to("Return", spr_player_idle)) << "he did not land in the yard";
    ASSERT_TRUE(walks_until("Right+Up", spr_dresser)) << "the door did not lead to the hub";
    // Up would open the school's door, or the dresser.
    ASSERT_TRUE(walks_until("Right", spr_gate_entrance));
    ASSERT_TRUE(walks_until("Right", spr_doorvisited, false));
    EXPECT_TRUE(walks_until("Right+Up", spr_exitgate)) << "the gate did not lead into the level";
}

struct RealGameInARoom : RealGame {
    RealGameInARoom() : RealGame({program().string() + "-dev", "play", "rm_blank"}) {}
};

TEST_F(RealGameInARoom, DraskelDucksWhileDownIsHeld) {
    ASSERT_TRUE(appears(spr_player_idle));
    ASSERT_TRUE(leads_to("Down", spr_player_crouch));
    EXPECT_TRUE(appears(spr_player_idle));
}

// With a save folder of its own, since the player's files may already be open by then.
void expect_refusal(const std::vector<std::string>& command, const std::string& complaint) {
    const ScratchFolder saves;
    Process game(preceded({"env", "XDG_DATA_HOME=" + saves.path().string()}, command));
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("draskel: " + complaint + "[^\n]*\n"));
}

TEST(RefusingToStart, WithoutItsData) {
    const ScratchFolder elsewhere;
    fs::copy(program(), elsewhere.path());
    expect_refusal({elsewhere.path() / "draskel"}, "cannot find the game's data");
}

TEST(RefusingToStart, WithoutOneOfItsRooms) {
    const ScratchFolder elsewhere;
    const fs::path data = elsewhere.path() / "data";
    fs::copy(program(), elsewhere.path());
    fs::create_directories(data / "art");
    fs::create_directories(data / "audio");
    fs::copy(data_folder() / "rooms", data / "rooms", fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(data / "rooms/entrance/entrance_2.toml"));
    expect_refusal({elsewhere.path() / "draskel"}, "cannot find the room entrance_2");
}

// Which it finds out only once it has found its data and every room.
void expect_no_display(const fs::path& game) {
    expect_refusal(
        {"env", "-uDISPLAY", "-uWAYLAND_DISPLAY", "-uXDG_RUNTIME_DIR", "-uSDL_VIDEODRIVER", game},
        "cannot open a display");
}

TEST(RefusingToStart, WithoutADisplay) { expect_no_display(program()); }

// Installed, it finds its data where games keep theirs, apart from the saves in share/draskel.
TEST(RefusingToStart, WithoutADisplayOnceInstalled) {
    const ScratchFolder prefix;
    fs::create_directories(prefix.path() / "bin");
    fs::create_directories(prefix.path() / "share/games");
    fs::copy(program(), prefix.path() / "bin");
    fs::create_directory_symlink(data_folder(), prefix.path() / "share/games/draskel");
    expect_no_display(prefix.path() / "bin/draskel");
}

TEST(RefusingToStart, WithoutOpenGL) {
    const Desktop desktop({"-extension", "GLX"});
    expect_refusal({"env", "LIBGL_DRIVERS_PATH=/nonexistent", program()}, "cannot start OpenGL");
}

}  // namespace
}  // namespace draskel
