/*
 * Has the router look for the key presses that carry a player through a list of goals in small
 * maps, and then tests what can be done with the result: replaying it, keeping it for a later run
 * and refusing it when the room has changed. A Trial does the whole search in its constructor and
 * keeps the legs and the log for the test to read. The later tests turn to places with no way on,
 * found once by examining a room's arrivals and once by a watchdog that sees the world after every
 * step of play.
 */
#include "dev/route/router.hpp"

#include <gmock/gmock.h>

#include "dev/route/random_play.hpp"
#include "dev/route/way_on.hpp"
#include "game.hpp"
#include "support/playtest.hpp"

namespace draskel::route {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The opening [legend] header claims every key after it, so anything meant for the room itself
// must be put in front. Each passage here arrives at marker B of entrance_2, which is door 1 of
// the pillar room below.
constexpr std::string_view legend = R"(
[legend]
"@" = "obj_targetblock"

b = { kind = "obj_boxofpizza", to = "entrance_2", marker = "B" }
d = { kind = "obj_door", to = "entrance_2", marker = "B" }
K = { kind = "obj_keydoor", to = "entrance_2", marker = "B" }
u = { kind = "obj_boxofpizza", to = "entrance_2", marker = "B", yscale = -1 }
e = "obj_forknight"
G = "obj_exitgate"
h = "obj_hook"
j = "obj_hookend"
k = "obj_key"
s = "obj_swordstone"
t = "obj_tomatoblock"
)";

constexpr TestRoom pillar_room{Room::entrance_2, R"(
    ####################
    #..................#
    #..................#
    #.....o.o..........#
    #..................#
    #........*.........#
    #.1............P...#
    ####################)",
                               R"(
    legend.1 = { kind = "obj_door", to = "entrance_1", marker = "B" }
    legend.P = "obj_hungrypillar")"};

// Makes a run that starts in a map, which stands for entrance_1.
struct Trial {
    // Members are initialised in the order they are declared, and reading the goals needs the
    // kinds of the content, so content must stay above goals.
    std::shared_ptr<const Content> content;
    Goals goals;
    std::vector<Leg> legs;
    std::string log;

    Trial(std::string_view map, const std::string& text, std::vector<Leg> old = {})
        : content(content_with({{Room::entrance_1, map, legend}, pillar_room})),
          goals(parse_goals("start entrance_1 A; " + text, "goals", content->kinds)) {
        // The router lives only in this constructor, and so does its use of the log through the
        // captured this. The legs are taken out before it goes.
        Router router(*content, goals.start, std::move(old),
                      [&](const std::string& line) { log += line + '\n'; });
        EXPECT_THAT(router.pursue(goals.list), testing::IsEmpty());
        legs = router.legs();
    }
};

TEST(Router, FindsTheMovesThatARoomAsksFor) {
    // Each map is built so that the moves in its name are needed. The expectations in a goal list
    // are part of the trial: where hurts must be 0, a way found through the spikes or by taking a
    // blow does not count.
    const struct {
        const char *name, *goals, *map;
    } cases[] = {
        {"a run-up away from the wall, a climb, and a slam through metal", "get obj_bigcollect", R"(
            ########################
            #......................#
            #......................#
            #................###..##
            #................###..##
            #................###..##
            #................###..##
            #................###..##
            #................###..##
            #...............A###MM##
            ####################MM##
            ####################..##
            ####################O.##
            ########################)"},
        {"a super jump into a box", "go entrance_2", R"(
            ##################################
            #...............uu...............#
            #................................#
            #................................#
            #................................#
            #####........................#####
            #................................#
            #................................#
            #................................#
            #................................#
            #................................#
            #...............A................#
            ##################################)"},
        {"a ladder, a crawl and a box", "go entrance_2", R"(
            ################
            #...############
            #...######.....#
            #..............#
            ##T#########bb##
            ##H#############
            #.H#############
            #.H#############
            #.H#############
            #.H#############
            #AH#############
            ################)"},
        {"a hook over spikes", "reach 40,9; expect hurts 0 0", R"(
            ###########################################
            #.........................................#
            #.....................................j...#
            #...........h.............................#
            #.........................................#
            #.........................................#
            #.........................................#
            #.........................................#
            #.........................................#
            #A............^^^^^^^^^^^^^^^^^^^^^^......#
            ###########################################)"},
        {"a spring to a key, and its door", "get obj_key; go entrance_2", R"(
            #########
            #.......#
            #.....k.#
            #....####
            #.......#
            #.......#
            #.......#
            #.......#
            #.......#
            #.......#
            #A....K.#
            ###t#####)"},
        {"an armed enemy, then a knight's weight",
         "sweep obj_baddie; become knight; sweep; expect score 110; expect hurts 0 0", R"(
            ##################
            #................#
            #................#
            #................#
            #................#
            #A....e.....s....#
            ##############xx##
            ##############..##
            ##############O.##
            ##################)"},
        {"an enemy thrown at a target block",
         "become carrier; get obj_targetblock; sweep; expect score 100", R"(
            ########################
            #..................#####
            #..................#####
            #..................@@..#
            #....e.......A.....@@.O#
            ########################)"},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        // A goal that can't be met makes the constructor throw, so getting through it is the proof
        // that a way was found.
        EXPECT_NO_THROW(Trial(one.map, one.goals));
    }
}

constexpr std::string_view first_room = R"(
    ##############################
    #........................#...#
    #........................#.O.#
    #.......o.o..............#####
    #............................#
    #............................#
    #.A..G........e.......d......#
    ##############################)";
// This holds a sweep that can't be completed, since first_room has a collectible walled in at its
// right end.
const std::string whole_level =
    "sweep; go entrance_2; sweep; pillar; exit; expect rank d; expect score 70";

TEST(Router, SweepsWhatItCanAndItsRouteReplaysToTheSameEnd) {
    const Trial trial(first_room, whole_level);
    // The walled-in sign is at column 27 and row 2, both counted from 0. A sweep notes what it has
    // to leave and goes on, unlike a reach for the same cell, which fails.
    EXPECT_THAT(trial.log, HasSubstr("MISSED 1: bigcollect@27,2"));

    const std::string text = to_text(trial.goals.start, trial.legs);
    // One text serves two readers: parse_legs gives the legs to check against the goals, and
    // parse_recording below gives the bare inputs to play.
    EXPECT_NO_THROW(check_route(*trial.content, trial.goals, parse_legs(text)));
    const Recording recording = parse_recording(text);
    World world = start_of(recording, *trial.content);
    // The world is stepped here without the router, so the rank at the end shows that the recorded
    // inputs are enough by themselves.
    recording.play([&](const Input& input) { world.step(input); });
    EXPECT_EQ(world.global.rank, Rank::d);
}

TEST(Router, KeepsTheLegsThatStillWorkAndTheCheckRefusesTheRest) {
    const Trial before(first_room, whole_level);
    // The old legs go through their text form, as they would when read back from a file.
    const std::vector<Leg> old = parse_legs(to_text(before.goals.start, before.legs));
    // When the old legs still meet the goals, nothing is searched for and the log has no line that
    // says found.
    EXPECT_THAT(Trial(first_room, whole_level, old).log, Not(HasSubstr("found")));

    std::string moved_door(first_room);
    // Each letter occurs once in the map, so this exchanges the door and the gate and leaves the
    // size and the walls as they were.
    std::swap(moved_door[moved_door.find('d')], moved_door[moved_door.find('G')]);
    const Trial after(moved_door, whole_level, old);
    EXPECT_THAT(after.log, HasSubstr("found"));
    EXPECT_THROW(check_route(*after.content, after.goals, old), std::runtime_error);

    // With no later goal and no expectation to give it away.
    const Trial short_run(first_room, "go entrance_2");
    EXPECT_THROW(check_route(*after.content, short_run.goals, short_run.legs), std::runtime_error);
}

TEST(Router, SaysWhichGoalIsAtFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"sweep\nreach 27,2", "goals:2: 'reach 27,2' in entrance_1: no way found"},
        {"pillar", "there is no pillar here"},
        {"go nowhere", "goals:1: 'nowhere' is no room"},
        {"sweep in 3", "'3' is not of the form column,row"},
    };
    for (const auto& [goals, message] : cases) {
        EXPECT_THAT([goals = goals] { Trial(first_room, goals); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST(WayOn, FindsTheArrivalThatIsATrapUnlessTheRoomIsExempt) {
    constexpr std::string_view map = R"(
        ##############
        #............#
        #............#
        #..........d.#
        #..###########
        #..###########
        #..###########
        #..###########
        #..###########
        #A.###########
        ##############)";
    const auto traps = [&](const std::string& key) {
        // The key has to come before the legend, or it would be read as one of the signs.
        const std::string rest = key + std::string(legend);
        return traps_in(*content_with({{Room::entrance_1, map, rest}, pillar_room}),
                        Room::entrance_1);
    };
    // The one arrival is reported twice, once for ordinary play and once for the escape.
    EXPECT_THAT(traps(""),
                testing::ElementsAre(HasSubstr("A; leave"), HasSubstr("A escape; leave")));
    EXPECT_THAT(traps("way_on = 'script'"), testing::IsEmpty());
}

// A shaft that nothing climbs out of, near a door.
constexpr std::string_view pit = R"(
    ##################
    #................#
    #................#
    #..A..........d..#
    ####..############
    ####..############
    ####..############
    ####..############
    ####..############
    ##################)";

TEST(Watchdog, BarksAtEachSortOfFaultAndOnlyThen) {
    // The lambdas capture nothing, which is what lets them turn into plain function pointers. The
    // first spoils nothing and has to stay without a fault for all 1500 steps.
    const std::pair<void (*)(World&), const char*> cases[] = {
        {[](World&) {}, "nothing"},
        {[](World& world) { world.player1().y += 32; }, "stuck in a wall"},
        {[](World& world) { world.player1().x = -200; }, "out of the room"},
        {[](World& world) { world.player1().state = state_door; }, "never ends"},
        {[](World& world) {
             for (int i = 0; i < 30; ++i) world.spawn(Kind::obj_collect, 0, 9000);
         },
         "piled up"},
    };
    for (const auto& [spoil, message] : cases) {
        SCOPED_TRACE(message);
        Playtest game(pit, legend);
        spoil(game.world);
        Watchdog watchdog(game.content());
        std::optional<std::string> fault;
        // The watchdog is shown the world after each single step, and the loop ends at the first
        // fault, so a later one can't replace it.
        for (int step = 0; step < 1500 && !fault; ++step) fault = watchdog.check(game.run(1).world);
        EXPECT_THAT(fault.value_or("nothing"), HasSubstr(message));
    }
}

// The watchdog's, as the soak plays: the keys of a restless player fall into the shaft sooner or
// later, and get nowhere for a long while on its ladder too.
TEST(WayOn, IsMissedWhereRandomKeysLeaveThePlayerInAPitButNotOnALadder) {
    std::string ladder(pit);
    // Writing H at the fifth sign breaks the pattern at this spot, so searching again from the
    // same position finds the next row and the loop comes to an end. All five rows of the shaft
    // get a rung on their left side.
    for (std::size_t at = ladder.find("####..#"); at != std::string::npos;
         at = ladder.find("####..#", at)) {
        ladder[at + 4] = 'H';
    }
    for (const auto& [map, fault] :
         {std::pair{std::string(pit), "no way on from cell"}, std::pair{ladder, "nothing"}}) {
        SCOPED_TRACE(fault);
        const auto content = content_with({{Room::entrance_1, map, legend}, pillar_room});
        // Three fixed seeds give the same keys in every test run. The recording, world and
        // watchdog are made anew for each, so that nothing carries over from one to the next.
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Recording run{.room = "entrance_1", .marker = "A"};
            Random random(seed);
            append_random_keys(run, random, 5000);
            World world = start_of(run, *content);
            Watchdog watchdog(*content);
            std::optional<std::string> barked;
            run.play([&](const Input& input) {
                // The comma operator steps the world first and then hands it to the check. After
                // the first fault the rest of the recording passes without stepping or checking,
                // so that fault is the one compared.
                if (!barked) barked = watchdog.check((world.step(input), world));
            });
            EXPECT_THAT(barked.value_or("nothing"), HasSubstr(fault));
        }
    }
}

}  // namespace
}  // namespace draskel::route
