/*
 * Drives the key configuration screen by tapping key codes and judges it by the text drawn, the
 * sounds heard, the save and the players' key state. The fixture opens the screen before each
 * test, so every test begins on the same page with the default bindings. Changes live in the game
 * first and reach the save when the screen is left, which is why the first test looks at the save
 * both before and after that.
 */
#include <gmock/gmock.h>

#include "hud/menus.hpp"
#include "sounds.hpp"
#include "support/drive.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// The drive has to be declared before the game, since members are built in this order and the
// game's storage is made on the drive.
struct KeyConfig : testing::Test {
    Drive drive;
    Playtest game{storage_on(drive)};

    KeyConfig() { game.world.spawn(Kind::obj_keyconfig, 0, 0); }

    void press(std::initializer_list<int> codes) {
        for (const int code : codes) game.tap(code).run(1);
    }
};

TEST_F(KeyConfig, ANewKeyActsAtOnceAndAfterARestart) {
    press({jump});
    EXPECT_TRUE(game.reads("UP PRESS KEY DOWN DOWN"));
    press({'I'});
    EXPECT_TRUE(game.reads("UP I DOWN DOWN"));
    EXPECT_FALSE(game.world.save().has_section("ControlsKeys"));

    // All 18 bindings in one write, so that a kill can't leave half of them.
    const int writes = drive.writes;
    press({'I', key::enter});
    EXPECT_EQ(drive.writes, writes + 1);
    EXPECT_THAT(drive.files["saveData.ini"],
                testing::AllOf(testing::HasSubstr("[ControlsKeys]\nup=73\n"),
                               testing::HasSubstr("[ControlsKeys2]\nup=87\n")));
    EXPECT_FALSE(game.world.exists(Kind::obj_keyconfig));
    EXPECT_EQ(game.heard(sfx_enemyprojectile), 1);
    EXPECT_EQ(game.world.save().number("ControlsKeys2", "start", 0), 'P');
    EXPECT_EQ(game.world.save().number("ControlsKeys", "shoot", 0), 0);

    Playtest restarted(game.world.storage);
    EXPECT_FALSE(restarted.tap(up).player().key_up);
    EXPECT_TRUE(restarted.tap('I').player().key_up);
}

TEST_F(KeyConfig, PlayerTwosPageAnswersToTheirJumpAndRebindsOnlyTheirKeys) {
    // The player is counted from zero, so 1 gives the page headed PLAYER 2.
    game.world.first(Kind::obj_keyconfig)->as<KeyConfigScreen>().player = 1;
    press({jump});
    EXPECT_TRUE(game.reads("PLAYER 2 BACK UP W DOWN S"));
    press({'L', 'T', up, key::enter});
    EXPECT_EQ(game.world.save().number("ControlsKeys2", "up", 0), 'T');
    EXPECT_EQ(game.world.save().number("ControlsKeys", "up", 0), up);
    EXPECT_TRUE(game.tap('T').world.player2().key_up);
}

TEST_F(KeyConfig, AWaitingRowTakesAnyKeyButEnter) {
    // The first enter starts the wait and the second must not end it.
    press({down, key::enter, key::enter});
    game.input.gamepads[0].buttons[0] = {.held = true, .pressed = true};
    EXPECT_TRUE(game.run(1).reads("DOWN PRESS KEY"));

    // The rest show the character of their code, if it has one to show.
    const std::pair<int, std::string> names[] = {
        {up, "UP"},    {key::space, "SPACE"}, {105, "NUMPAD 9"}, {123, "F12"},  {'7', "7"},
        {186, "\xba"}, {191, "\xbf"},         {192, "\xc0"},     {222, "\xde"}, {20, ""},
    };
    // Every code is bound to the waiting row, and the enter at the end of the round starts the
    // wait for the next one.
    for (const auto& [code, name] : names) {
        press({code});
        EXPECT_TRUE(game.reads("DOWN " + name + " RIGHT")) << code;
        press({key::enter});
    }
}

TEST_F(KeyConfig, TheCursorStopsAtBothEndsAndBackShowsTheOptionsAgain) {
    for (int i = 0; i < 12; ++i) press({down});
    // The cursor starts on the second of ten rows, so 8 of the 12 presses move it down; the way
    // back to the first row takes 9, which makes 17.
    EXPECT_EQ(game.heard(sfx_softland), 8);
    for (int i = 0; i < 12; ++i) press({up});
    EXPECT_EQ(game.heard(sfx_softland), 17);

    Instance& options = game.world.spawn(Kind::obj_option, 0, 0);
    options.visible = false;
    press({jump});
    EXPECT_TRUE(options.visible);
}

}  // namespace
}  // namespace draskel
