// The guest's challenge in small: a hub with his gate, one room, and the real last room.
#pragma once

#include "support/playtest.hpp"

namespace draskel {

// Play has just begun in the challenge's first room, whose far end has the door to its last.
inline Playtest guest_challenge(Character character = Character::draskel) {
    Storage storage;
    storage.write("saveData.ini", "[Ranks]\nmedieval=d\nruin=d\ndungeon=d\n");
    Playtest game({{Room::hub_room1, R"(
        #.r....#
        #......#
        #......#
        #......#
        #......#
        #..A1..#
        ########)",
                    R"(
        legend.1 = { kind = 'obj_startgate', to = 'medieval_1', level = 'vexochallenge' }
        legend.r = { kind = 'obj_ranksign', levelsign = 'vexochallenge' })"},
                   {Room::medieval_1, R"(
        #.............v..............#
        #............................#
        #............................#
        #............................#
        #............................#
        #.1........................2.#
        ##############################)",
                    R"(
        theme = 'medieval'
        legend.v = 'obj_vexoexe'
        legend.1 = { kind = 'obj_door', to = 'medieval_1', marker = 'A' }
        legend.2 = { kind = 'obj_vexochallengedoor', to = 'vexochallengeend', marker = 'D' })"}},
                  std::move(storage));
    game.play_as(character).hold(pad::up);
    game.run_until([&] { return game.world.room() == Room::medieval_1; });
    game.release_all().run_until(state_normal);
    return game;
}

// Walks right, past the door that it starts at, and into the next door or gate.
inline void take_next_way_out(Playtest& game) {
    game.hold(pad::right).run(20).hold(pad::up).run_until(state_door);
    game.release_all();
}

inline void reach_last_room(Playtest& game) {
    take_next_way_out(game);
    game.run_until(state_normal);
    ASSERT_EQ(game.world.room(), Room::vexochallengeend);
}

}  // namespace draskel
