/*
 * Walks the player through the ways between rooms: doors, boards, hallways, pits and boxes. Most
 * tests build two small rooms, here and there, whose passages point at each other by room and
 * letter, then hold buttons until the room changes and compare the place of arrival with the cell
 * in the map. Positions come from cells of 32 pixels, with the player's feet on the floor row.
 * State kept in the globals, such as the escape flag, decides how some of the ways behave on a
 * second visit.
 */
#include "art/passages.hpp"

#include "game.hpp"
#include "levels/escape.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

constexpr Room here = Room::entrance_2, there = Room::entrance_3;

// The argument replaces what stands in cell 1 of the first room; the second room's door leads back
// to letter B either way, so a test can put boards or another door there and keep the rest.
Playtest two_doors(
    std::string_view near_door = "{ kind = 'obj_door', to = 'entrance_3', marker = 'B' }") {
    const std::string legend = "legend.1 = " + std::string(near_door);
    return Playtest({{here, R"(
        #........#
        #........#
        #........#
        #..1.....#
        ##########)",
                      legend},
                     {there, R"(
        #..........#
        #..........#
        #..........#
        #..........#
        #.A.....1..#
        ############)",
                      "legend.1 = { kind = 'obj_door', to = 'entrance_2', marker = 'B' }"}});
}

// The result is the number of steps taken, which lets a test check how long a passage lasts.
int steps_until_in(Playtest& game, Room room) {
    return game.run_until([&] { return game.world.room() == room; });
}

TEST(Passages, ADoorTakesAStandingPlayerToTheDoorOfItsLetterAndRemembersIt) {
    Playtest game = two_doors();
    game.run(3);
    EXPECT_TRUE(game.drawn(spr_uparrow));
    // Up is held while the player is in the air, and that must not open the door. The 60 steps
    // further down let him land before he tries again.
    game.tap(jump).hold(up).run(5).release(up);
    EXPECT_FALSE(game.world.exists(Kind::obj_fadeout)) << "entered in the air";
    game.run(60).tap(up);
    EXPECT_EQ(game.heard(sfx_doorenter), 1);

    EXPECT_EQ(steps_until_in(game, there), 12);
    EXPECT_EQ(game.player().state, state_comingoutdoor);
    // The other door is in column 8, so its middle is at 256 + 16 = 272. The floor is row 5, its
    // top at 160.
    EXPECT_EQ(game.player().x, 8 * 32 + 16);
    EXPECT_EQ(game.player().y, 5 * 32 - feet);
    EXPECT_EQ(game.run_until([&] { return !game.world.exists(Kind::obj_fadeout); }), 11);
    // The door he comes out of already counts as visited, though he has not entered it from this
    // side.
    EXPECT_TRUE(game.drawn(spr_doorvisited));

    game.run_until(state_normal);
    game.run(2).tap(up);
    steps_until_in(game, here);
    EXPECT_TRUE(game.drawn(spr_doorvisited));
}

TEST(Passages, BoardsKeepADoorShutUntilTheEscapeBlowsThemOffOnce) {
    Playtest game =
        two_doors("['obj_doorblocked', { kind = 'obj_door', to = 'entrance_3', marker = 'B' }]");
    // The cell holds a working door too, so 30 steps of up without a change of room is the work of
    // the boards.
    game.hold(up).run(30).release(up);
    EXPECT_EQ(game.world.room(), here);
    EXPECT_FALSE(game.drawn(spr_uparrow));

    game.world.global.panic = true;
    game.run(1);
    EXPECT_EQ(game.world.count(Kind::obj_wooddebris), 6);
    // The escape is still on at this second entry, yet there are neither boards nor new splinters:
    // they burst once and stay gone.
    game.world.go_to(here);
    game.run(3);
    EXPECT_FALSE(game.world.exists(Kind::obj_doorblocked) ||
                 game.world.exists(Kind::obj_wooddebris));
}

TEST(Passages, ABossBoardsUpTheDoorsOnlyWhileItIsThere) {
    Playtest game = two_doors("['obj_doorA', { kind = 'obj_door', to = 'entrance_3', dx = 128 }]");
    // The boss is placed 500 pixels above the room, so its presence alone must board the door. Its
    // id is kept, and the instance looked up again after the step.
    const Id boss = game.world.spawn(Kind::obj_glonksatellite, 0, -500).id;
    EXPECT_TRUE(game.run(1).drawn(spr_doorblocked));
    game.world.remove(*game.world.find<Instance>(boss));
    EXPECT_TRUE(game.run(1).drawn(spr_door));
}

TEST(Passages, TheGoldenDoorStartsTheGameOver) {
    Playtest game = two_doors("['obj_goldendoor', 'obj_doorA']");
    game.world.global.collect = 500;
    game.run(3).tap(up);
    steps_until_in(game, Room::Realtitlescreen);
    // The points are set to 500 beforehand so that the zero shows they were wiped.
    EXPECT_EQ(game.world.global.collect, 0);
    EXPECT_EQ(game.world.count(Kind::obj_player), 2);
}

TEST(Passages, ARunCarriesOnThroughAHallwayInEitherDirection) {
    Playtest game({{here, R"(
        ##############################
        #............................1
        #............................1
        #.A..........................1
        ##############################)",
                    "legend.1 = { kind = 'obj_hallway', to = 'entrance_3', marker = 'C' }"},
                   {there, R"(
        ##############################
        1............................#
        1............................#
        ##############################)",
                    "legend.1 = { kind = 'obj_hallway', to = 'entrance_2', marker = 'C' }"}});
    game.hold(right, dash);
    steps_until_in(game, there);
    EXPECT_EQ(game.player().state, state_mach3);
    // Both arrivals lie 100 pixels inward from the x of the hallway's cell: 0 + 100 on the left
    // side, and 29 * 32 - 100 = 828 on the right.
    EXPECT_EQ(game.player().x, 100);
    EXPECT_EQ(game.player().y, 3 * 32 - feet);

    // He comes to rest first, so the way back is made at a walk and covers the slower case.
    game.release_all().run_until(state_normal);
    game.hold(left);
    steps_until_in(game, here);
    EXPECT_EQ(game.player().x, 29 * 32 - 100);
    EXPECT_EQ(game.heard(sfx_doorenter), 2);
}

TEST(Passages, APitDropsThePlayerInAndBoxesLeadDownAndUpAgain) {
    Playtest game(
        {{here, R"(
        #.............#
        #.............#
        #.............#
        #.........A...#
        ###bb######..##
        ###########pp##)",
          R"(
        legend.p = { kind = 'obj_pitfall', to = 'entrance_3', marker = 'B' }
        legend.b = { kind = 'obj_boxofpizza', to = 'entrance_3', marker = 'C' })"},
         {there, R"(
        ###############
        #.........bb..#
        #.........B...#
        #.............#
        #.............#
        #.............#
        ###############)",
          "legend.b = { kind = 'obj_boxofpizza', to = 'entrance_2', marker = 'C', yscale = -1 }"}});
    // Marker A is in column 10 and the gap in the floor in columns 11 and 12, so holding right
    // drops him onto the pit.
    game.hold(right);
    steps_until_in(game, there);
    game.release_all().run(60);
    EXPECT_EQ(game.player().y, 6 * 32 - feet);

    // The ceiling box is in columns 10 and 11, over the spot where he was dropped in, so a jump
    // with up held reaches it.
    game.hold(jump, up);
    steps_until_in(game, here);
    game.release_all().run(40);
    // The box he comes out of covers columns 3 and 4, from 96 to 160 pixels, and he stands at its
    // middle, 128. Further down the same rule gives 352 for columns 10 and 11.
    EXPECT_EQ(game.player().x, 4 * 32);
    EXPECT_EQ(game.player().state, state_normal);

    game.hold(down);
    steps_until_in(game, there);
    EXPECT_EQ(game.player().x, 11 * 32);
    // Three passages but two box sounds: falling into the pit makes none.
    EXPECT_EQ(game.heard(sfx_boxenter), 2);
}

// Up at full speed winds up a super jump before anything is touched, yet a runner who presses it
// where up leads somewhere goes in, as at a door; a wind-up begun short of it stays a super jump.
TEST(Passages, AFlatOutRunnerGoesInWhereverUpLeadsIn) {
    const struct {
        Kind kind;
        std::string_view legend;
        State goes_in_as;
        // Says whether the way in still accepts a player whose wind-up began before he reached it.
        // Of the four, the plain door alone does.
        bool takes_a_wind_up;
    } ways_in[] = {
        {Kind::obj_door, "{ kind = 'obj_door', to = 'entrance_3', marker = 'B' }", state_door,
         true},
        {Kind::obj_startgate, "{ kind = 'obj_startgate', to = 'entrance_3', level = 'ruin' }",
         state_victory, false},
        {Kind::obj_exitgate, "'obj_exitgate'", state_door, false},
        {Kind::obj_keydoor, "{ kind = 'obj_keydoor', to = 'entrance_3', marker = 'B' }", state_door,
         false},
    };
    for (const auto& [kind, legend, goes_in_as, takes_a_wind_up] : ways_in) {
        for (const bool short_of_it : {false, true}) {
            SCOPED_TRACE(std::string(legend) + (short_of_it ? ", short of it" : ""));
            Playtest game({{here, R"(
                #.........................................................................#
                #.........................................................................#
                #.........................................................................#
                #.........................................................................#
                #.A.................................................................1.....#
                ###########################################################################)",
                            "legend.1 = " + std::string(legend)},
                           {there, "#.A.#\n#####"}});
            // The key door stands open since an earlier visit.
            game.world.global.saveroom.add(*game.world.first(kind));
            // The room is entered again so that the key door comes up open, as the list now says.
            drop_into(game.world, here);
            if (kind == Kind::obj_exitgate) start_escape(game.world, 2, 0);

            obj_player& p = game.player();
            // Up is pressed as the player's right edge passes this point: the near edge of the way
            // in, or 60 pixels before it.
            const Real press_at = game.world.first(kind)->bbox().left - (short_of_it ? 60 : 0);
            game.hold(dash, right).run_until([&] { return p.bbox().right > press_at; }, 200);
            // The case means nothing at a lower speed, so the test stops here if he has not
            // reached full speed.
            ASSERT_EQ(p.state, state_mach3);
            game.hold(up).run_until([&] { return game.world.meets(p, kind); });
            game.run(2);
            // Pressed short of a gate, for instance, up leaves him in state_Sjumpprep even as he
            // runs across it; pressed at its edge, it takes him in.
            EXPECT_EQ(p.state, short_of_it && !takes_a_wind_up ? state_Sjumpprep : goes_in_as);
        }
    }
}

// The box itself is marked A and the letter C lies in the cell beneath it, so two letters compete
// and the later one wins.
TEST(Passages, ABoxSendsTheLaterLetterOfTheMarkersOnItAndUnderIt) {
    Playtest game({{here, R"(
        #.......#
        #.......#
        #.......#
        ###bb####
        ###C#####
        #########)",
                    "legend.b = { kind = 'obj_boxofpizza', to = 'entrance_3', marker = 'A' }"},
                   {there, R"(
        #..............#
        #..............#
        #.A.........C..#
        ################)"}});
    game.run(5).hold(down);
    steps_until_in(game, there);
    // C is in column 12. A box sets the player down 32 pixels from the left of its letter's cell,
    // half of its own two cells, so 416; letter A would have given 96.
    EXPECT_EQ(game.player().x, 12 * 32 + 32);
}

}  // namespace
}  // namespace draskel
