/*
 * Steers the character select room with taps and checks whom the players become and how the room
 * hands over to the hub. The fixture enters the room and runs two steps, so each test starts with
 * the room in place. A choice swaps the two players' characters at once, while the way to the hub
 * waits for the animation and then the fade.
 */
#include "art/character_select.hpp"

#include "art/cast.hpp"
#include "art/faces.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

struct CharacterSelect : testing::Test {
    Playtest game;

    CharacterSelect() {
        game.world.go_to(Room::characterselect);
        game.run(2);
    }
};

TEST_F(CharacterSelect, IsReadWithBothCheersSoThatAChoiceNeedNotWaitForOne) {
    const std::vector<Sprite>& art = *game.world.output().picture.room_art;
    for (const Sprite cheer : {spr_draskelselected, spr_glonkselected}) {
        EXPECT_NE(std::ranges::find(art, cheer), art.end()) << cheer.name();
    }
}

TEST_F(CharacterSelect, TakingGlonkSwapsTheCastAndLeavesForTheHub) {
    // The second tap reaches Glonk and the third changes nothing more, so the sound is heard once.
    game.tap(left).tap(right).run(1).tap(right).tap(jump);
    EXPECT_EQ(game.heard(sfx_softland), 1);
    EXPECT_EQ(game.player().spr_idle, spr_playerN_idle);
    EXPECT_EQ(game.world.player2().character, Character::draskel);

    // The choice is made already, so steering back and jumping again must not undo it.
    game.tap(left).tap(jump).run(97);
    EXPECT_EQ(game.player().character, Character::glonk);
    EXPECT_TRUE(game.drawn(spr_player1cursorselected));
    EXPECT_TRUE(game.drawn(spr_draskelselect));
    EXPECT_TRUE(game.world.first(Kind::obj_glonkselect)->on_last_frame());
    EXPECT_FALSE(game.world.exists(Kind::obj_fadeout));

    game.run(1);
    EXPECT_TRUE(game.world.exists(Kind::obj_fadeout));
    game.run(30).hold(right).run(30);
    EXPECT_EQ(game.world.room(), Room::hub_room1);
    EXPECT_GT(game.player().x, game.world.first(Kind::obj_doorA)->x + 50);
    EXPECT_TRUE(game.drawn(spr_glonkHUD_idle));
}

TEST_F(CharacterSelect, InCoopEachHasACursorAndBothReachTheHub) {
    EXPECT_FALSE(game.drawn(spr_player2cursor));
    game.world.global.coop = true;
    EXPECT_TRUE(game.run(1).drawn(spr_player2cursor));
    game.tap(jump);
    EXPECT_TRUE(game.drawn(spr_player2cursorselected));
    EXPECT_TRUE(game.drawn(spr_draskelselected) && game.drawn(spr_glonkselected));

    game.run(130).hold('D').run(30);
    // D moves player two alone, which the gap between the two shows.
    EXPECT_EQ(game.world.room(), Room::hub_room1);
    EXPECT_GT(game.world.player2().x, game.player().x + 30);
}

TEST_F(CharacterSelect, PlayerTwoSteersTheOppositeWay) {
    game.tap('A').tap(jump);
    EXPECT_EQ(game.player().character, Character::glonk);
}

}  // namespace
}  // namespace draskel
