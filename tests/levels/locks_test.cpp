/*
 * Tests the things that bar or open a way: key doors, breakable doors and the portals of the
 * treasure room. The rooms are small text maps run by a Yard, and the two helpers walk the player
 * to a place and take him through a door. What lasts between visits, such as a used key, an opened
 * door or a taken treasure, is tested by entering rooms again within one game.
 */
#include "objects/yard.hpp"
#include "player/run_reset.hpp"

namespace draskel {
namespace {

constexpr std::string_view plain_room = R"(
    #......#
    #......#
    #......#
    #..1...#
    ########)";
// Doors pair up by letter, so the key door marked B brings the player out at this one.
constexpr std::string_view way_back =
    "legend.1 = { kind = 'obj_door', to = 'ruin_1', marker = 'B' }";

// It stops at the first step at or past x, and works only for places to the right of the player.
void walk_to(Yard& game, Real x) {
    game.hold(pad::right).run_until([&] { return game.player().x >= x; });
    game.release_all().run(2);
}

void go_through(Yard& game, Room room) {
    game.hold(pad::up).run_until([&] { return game.world.room() == room; });
    // Up is let go before the wait, as the player comes out in front of a door that up would take
    // him through again.
    game.release_all().run_until(state_normal);
}

TEST(KeyDoor, NeedsTheKeyLeadsToItsOwnRoomAndStaysOpen) {
    Yard game({{Room::ruin_1, R"(
        #..............#
        #..............#
        #..............#
        #A.2...k...1...#
        ################)",
                R"(
        [legend]
        k = "obj_key"
        1 = { kind = "obj_keydoor", to = "ruin_2", marker = "B" }
        2 = { kind = "obj_keydoor", to = "ruin_3", marker = "C" })"},
               {Room::ruin_2, plain_room, way_back},
               {Room::ruin_3, plain_room, way_back}});
    // The first door is in column 3, at 96 pixels, and the key in column 7, at 224. Stopping at
    // 100 leaves the player at the door without the key.
    walk_to(game, 100);
    EXPECT_EQ(game.hold(pad::up).run(5).player().state, state_normal);

    // The way to the second door, in column 11 at 352 pixels, leads over the key.
    walk_to(game.enter_again(), 360);
    EXPECT_TRUE(game.global().key_inv);
    go_through(game, Room::ruin_2);
    EXPECT_FALSE(game.global().key_inv);

    game.enter_again();
    // On the second visit there is no key in hand or in the room, so the door can open only
    // because it remembers being unlocked.
    drop_into(game.world, Room::ruin_1);
    EXPECT_EQ(game.count(Kind::obj_key), 0);
    walk_to(game, 360);
    go_through(game, Room::ruin_2);
}

TEST(BreakableDoor, IsSmashedByARunAndWholeAtTheNextEntry) {
    Yard game(track(10, {"d..."}), "legend.d = 'obj_breakabledoor'");
    game.hold(pad::right, pad::dash).run_until_gone(Kind::obj_breakabledoor);
    EXPECT_EQ(game.count(Kind::obj_wooddebris), 8);
    // Unlike the key door, this one forgets: it is whole again at the next entry.
    EXPECT_EQ(game.enter_again().count(Kind::obj_breakabledoor), 1);
}

class Portal : public testing::Test {
protected:
    Yard game{{{Room::floor1_roomtreasure, R"(
                   #.......p.#
                   #.........#
                   #.........#
                   #A..t.....#
                   ###########)",
                "legend = { t = 'obj_treasure', p = 'obj_portalentrance' }"},
               {Room::floor1_roomportal, "\n#......#\n#A..p..#\n########",
                "legend.p = 'obj_portalend'"}}};

    // Every portal test starts with the treasure already taken, which the way back depends on. The
    // wait lets the player finish showing it before he is moved.
    void SetUp() override {
        game.hold(pad::right).run_until(state_gottreasure);
        game.release_all().run_until(state_normal);
    }

    // Reports whether the player ended up in the portal after walking right for 30 steps. The
    // escape flag is set after the room is entered.
    bool portal_takes_player(bool escape) {
        drop_into(game.world, Room::floor1_roomportal);
        game.global().panic = escape;
        return game.hold(pad::right).run(30).release_all().player().in(state_portal);
    }
};

TEST_F(Portal, LeadsBackToTheTreasureRoomDuringTheEscape) {
    EXPECT_EQ(game.count(Kind::obj_portalentrance), 0);
    EXPECT_FALSE(portal_takes_player(false));
    // A deed is put in the list so that finding it empty later proves that the portal cleared it.
    game.global().baddieroom.add(UsedList::Deed::draskah);
    ASSERT_TRUE(portal_takes_player(true));

    game.run_until(state_freefall);
    EXPECT_EQ(game.world.room(), Room::floor1_roomtreasure);
    // The portal's cell is column 8, and the player comes out at its middle: 256 + 16 = 272.
    EXPECT_EQ(game.player().x, 8 * 32 + 16);
    EXPECT_TRUE(game.drawn(game.player().spr_bodyslamfall));
    EXPECT_EQ(game.global().baddieroom.size(), 0);
    game.run_until(state_normal);
    game.run_until_gone(Kind::obj_portalentrance);
}

TEST_F(Portal, ForgetsTheTreasureOfAnEarlierRun) {
    // The reset wipes the record of the treasure, so the escape alone no longer opens the portal.
    scr_playerreset(game.world);
    EXPECT_FALSE(portal_takes_player(true));
}

}  // namespace
}  // namespace draskel
