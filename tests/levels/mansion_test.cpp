/*
 * Checks how three parts of the mansion answer to the state of the game: the clock, the escape
 * flag and the list of deeds done. Each test sets that state in the globals first and then calls
 * drop_into, because the rooms arrange themselves as they are entered.
 */
#include "art/passages.hpp"
#include "game.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

TEST(Mansion, TheLodgeWindsTheClockToTenMinutesAtEveryEntry) {
    Playtest game;
    // The second pass shows that a later entry winds the clock again. Only the minutes change:
    // with 17 seconds on it, it reads 617 both times.
    for (const int minutes : {1, 4}) {
        game.world.global.minutes = minutes;
        game.world.global.seconds = 17;
        drop_into(game.world, Room::floor2_room9, Marker::B);
        EXPECT_EQ(game.world.global.clock_seconds(), 10 * 60 + 17);
    }
}

TEST(Mansion, TheEscapeClearsTheCulvertAndTheSkittleAlley) {
    const std::pair<Room, Kind> keepers[] = {{Room::floor2_room11, Kind::obj_movingoutlet},
                                             {Room::floor2_room13, Kind::obj_grandpa}};
    for (const auto& [room, keeper] : keepers) {
        Playtest game;
        drop_into(game.world, room);
        EXPECT_TRUE(game.world.exists(keeper)) << room_name(room);

        game.world.global.panic = true;
        drop_into(game.world, room);
        EXPECT_FALSE(game.world.exists(keeper)) << room_name(room);
        // A dead body in the room would mean that the keeper was killed on entry instead of being
        // left out.
        EXPECT_FALSE(game.world.exists(Kind::obj_sausageman_dead)) << room_name(room);
    }
}

TEST(Mansion, ThePepperDoorIsBoardedUpOnceTheRavoderadIsBeaten) {
    Playtest game;
    drop_into(game.world, Room::floor2_room3, Marker::C);
    EXPECT_TRUE(game.run(2).drawn(spr_pepperdoor));
    game.hold(pad::up).run_until([&] { return game.world.room() == Room::floor2_roomravoderad; });
    game.release_all().run_until_gone(Kind::obj_fadeout);

    // The list is emptied first, so the single deed added next is all that can have closed the
    // door.
    game.world.global.saveroom.clear();
    game.world.global.saveroom.add(UsedList::Deed::draskah);
    drop_into(game.world, Room::floor2_room3, Marker::C);
    // 40 steps of holding up is ample for a door that opens, so staying in the room shows that
    // this one does not.
    game.hold(pad::up).run(40);
    EXPECT_EQ(game.world.room(), Room::floor2_room3);
    EXPECT_TRUE(game.drawn(spr_pepperdoor_closed));
    EXPECT_FALSE(game.drawn(spr_pepperdoor));
}

}  // namespace
}  // namespace draskel
