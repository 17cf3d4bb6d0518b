/*
 * Plays the older level list and manual, by placing them in a small room with a cursor and a
 * player, or beside the main menu. The tests tap keys and then look at the room chosen, the
 * sprites drawn, the sounds and the bindings. Several go on pressing keys after a choice, to see
 * which menu still answers.
 */
#include "art/old_menus.hpp"

#include "art/cast.hpp"
#include "hud/menus.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// The kind is pasted into the legend as the object for the letter m, so it must be a plain object
// name without quotes.
Playtest room_with(const std::string& kind) {
    return Playtest(R"(
        #............................#
        #............................#
        #.........c....m.............#
        #.A..........................#
        ##############################)",
                    "legend.c = 'obj_cursor'\nlegend.m = '" + kind + "'");
}

TEST(LevelList, SendsDraskelToTheChosenFloor) {
    struct Case {
        int downs, key;
        Room room;
    };
    // The number of down presses is the index of the entry: 0 takes the first and 9 the golf room.
    // Jump and grab both have to choose.
    for (const auto [downs, key, room] :
         {Case{0, jump, Room::floor1_room2}, Case{1, grab, Room::floor2_roomtreasure},
          Case{9, jump, Room::golf_room2}}) {
        Playtest game = room_with("obj_menuselections");
        // Starting as another character gives the check of the idle sprite at the end something to
        // prove.
        game.play_as(Character::glonk).tap(jump).run(1);
        EXPECT_TRUE(game.reads("1.DESERT PRESS UP AND DOWN TO SELECT THE LEVEL"));
        for (int i = 0; i < downs; ++i) game.tap(down).run(1);
        // The up and jump after the choice must neither alter the target nor start a second fade.
        game.tap(key).tap(up).tap(jump);

        EXPECT_EQ(game.world.count(Kind::obj_fadeout), 1);
        EXPECT_EQ(game.player().targetRoom, room);
        EXPECT_EQ(game.player().spr_idle, spr_player_idle);
    }
}

TEST(LevelList, KeepsAKeyThatIsReboundFromIt) {
    Playtest game = room_with("obj_menuselections");
    game.tap(down).tap(jump).run(1);
    EXPECT_FALSE(game.drawn(spr_cursor));
    // Jump starts the wait on the up row, U is bound to it, the next U moves to the back row and
    // enter leaves.
    game.tap(jump).tap('U').run(5).tap('U').tap(key::enter).run(2);

    EXPECT_TRUE(game.drawn(spr_cursor));
    EXPECT_EQ(game.world.global.bindings[Action::up].key, 'U');
    EXPECT_EQ(game.world.global.bindings[Action::shoot].key, 'C');
}

TEST(Manual, TurnsThirteenPagesAndCloses) {
    Playtest game = room_with("obj_manual");
    game.tap(left);
    for (int i = 0; i < 20; ++i) game.tap(right).run(1);
    // Thirteen pages have twelve turns between them; the left on the first page and the surplus
    // rights are silent.
    EXPECT_EQ(game.heard(sfx_softland), 12);
    EXPECT_TRUE(game.drawn(spr_manual));
    EXPECT_FALSE(game.tap(grab).drawn(spr_manual));
}

TEST(Manual, HandsControlBackToTheMainMenu) {
    Playtest game;
    game.run(2).world.first(Kind::obj_mainmenuselect)->as<MainMenu>().selected = true;
    game.world.spawn(Kind::obj_manual, 0, 0);
    game.tap(start).tap(right).tap(jump).run_until_there_is(Kind::obj_option, 10);
}

}  // namespace
}  // namespace draskel
