// Every transformation, from what gives it to what takes it away, by keys alone.
#include "objects/yard.hpp"

namespace draskel {
namespace {

constexpr std::string_view legend = R"(
    [legend]
    a = "obj_freemilk"
    b = "obj_transformbarrel"
    c = "obj_boxcrusher"
    d = "obj_cheeseballblock"
    e = "obj_movingoutlet"
    f = "obj_cheesemaker"
    g = { kind = "obj_baddiespawner", content = "obj_pizzagoblinbomb" }
    h = "obj_grabbiehand"
    i = "obj_iceblock"
    j = "obj_superspring"
    k = "obj_kentukykenny"
    m = "obj_washingmachinemount"
    n = "obj_tntblock"
    p = "obj_bombblock"
    r = { kind = "obj_trash", image_xscale = -1 }
    s = "obj_swordstone"
    u = "obj_boilingsauce")";

// Holds some keys until the player is in a state, or else for some steps.
struct Beat {
    // Held for the whole beat. An empty list means that the player is left alone, as when it drops
    // onto a barrel.
    std::vector<int> keys;
    // When set, the beat lasts until this state is reached. It is awaited after the steps below,
    // should both be given.
    std::optional<State> until;
    int steps = 0;
};

// Makes a beat that lasts a fixed time and waits for no state, for stretches where the state does
// not tell when to go on.
Beat wait(int steps, std::vector<int> keys = {}) { return {std::move(keys), {}, steps}; }

// One test case. The beats should take the player into a form and out of it again, since the test
// ends by waiting for the normal state. A kind in breaks must have no instance left by then.
struct Journey {
    std::string name;
    std::string map;
    std::vector<Beat> beats;
    std::optional<Kind> breaks;
};

// GoogleTest finds this by its name and uses it to print a case, which also makes the journey's
// name the test's name. Names must therefore be unique and made of letters and digits only.
void PrintTo(const Journey& journey, std::ostream* out) { *out << journey.name; }

using namespace pad;

// In the first journey the player drops onto the barrel with no key held, then right and dash are
// held until it rolls, then all keys are let go until it bumps into the wall. A beat such as
// {{right}, state_bump} leaves its steps at 0 and waits only for the state.
const std::vector<Journey> journeys = {
    {"BarrelToAWall",
     R"(
        #A.................#
        #..................#
        #b.................#
        ####################)",
     {{{}, state_barrelnormal}, {{right, dash}, state_barrelroll}, {{}, state_bump}}},
    {"BarrelOverWater",
     R"(
        #A.......#
        #........#
        #b.......#
        ###~~~####
        ###~~~####
        ##########)",
     {{{}, state_barrelnormal},
      {{right}, state_barrelfloat},
      wait(20, {right}),
      {{right, jump}, state_jump},
      wait(40, {right, jump})}},
    {"BoxedToAnOutlet",
     R"(
        ##############
        #.c..........#
        #............#
        #............#
        #.A.....e....#
        ##############)",
     {{{}, state_boxxeddras}, wait(20), {{right}, state_bump}}},
    {"CheeseToTheHand",
     R"(
        ....f.......h..
        ...............
        ...............
        ...............
        ...............
        ....A.........#
        ###############)",
     {{{}, state_cheesedras}, {{right}, state_bump}, {{}, state_freefall}}},
    {"CheeseBallThroughItsBlock",
     R"(
        #..................#
        #..dd..............#
        #..dd....A.......r.#
        ####################)",
     {{{}, state_cheeseball}, {{}, state_bump}},
     Kind::obj_cheeseballblock},
    {"TumbleToAWall",
     R"(
        #A.............#
        ##\............#
        ###\...........#
        ################)",
     {wait(10, {right}), {{down}, state_tumble}, {{}, state_bump}}},
    {"WashingMachineToAJump",
     R"(
        #A.....#
        #......#
        #m.....#
        ########)",
     {{{}, state_hookshot}, wait(40, {right}), {{jump}, state_jump}}},
    {"KnightOverIceThroughMetal",
     R"(
        #.........MM...#
        #A.s......MM...#
        ######i#########)",
     {wait(2), {{grab}, state_knightdras}, {{right}, state_knightdrasslopes}, {{}, state_bump}},
     Kind::obj_metalblock},
    {"KnightToASpring",
     R"(
        ##############
        #............#
        #............#
        #............#
        #............#
        #A.s...j.....#
        ##############)",
     {wait(2), {{grab}, state_knightdras}, {{right}, state_Sjump}, {{right}, state_normal}}},
    {"BombToItsBlock",
     R"(
        #..............#
        #..............#
        #..........pp..#
        #A..g......pp..#
        ################)",
     {wait(80), {{grab}, state_bombdras}},
     Kind::obj_bombblock},
    {"FireBreathToMilk",
     R"(
        #..................#
        #a.......A......k..#
        ####################)",
     {{{}, state_firemouth}}},
    {"FireBreathToTnt",
     R"(
        #nn................#
        #nn......A......k..#
        ####################)",
     {{{}, state_firemouth}, {{}, state_bombdras}},
     Kind::obj_tntblock},
    {"BurnToALanding",
     R"(
        #A.............#
        ###u############
        ################)",
     {{{right}, state_fireass}, wait(30, {right})}},
};

class Forms : public testing::TestWithParam<Journey> {};

TEST_P(Forms, LeaveThePlayerAsItWas) {
    const Journey& journey = GetParam();
    Yard game(journey.map, legend);
    for (const Beat& beat : journey.beats) {
        // Keys do not carry over, so a key needed in two beats running must be listed in both.
        game.release_all();
        for (const int key : beat.keys) game.hold(key);
        game.run(beat.steps);
        if (beat.until) game.run_until(*beat.until);
    }
    // Some journeys end in another state, such as a bump or a jump, so normal is awaited without
    // keys. One further step lets the change settle before gravity and the barrel flag are read.
    game.release_all().run_until(state_normal);
    const obj_player& p = game.run(1).player();
    EXPECT_EQ(p.grav, 0.5);
    EXPECT_FALSE(p.barrel);
    // A journey that breaks nothing falls back to obj_null, of which no instance is expected.
    EXPECT_EQ(game.count(journey.breaks.value_or(Kind::obj_null)), 0);
}

// With the prefix left empty, a case is listed as Forms.LeaveThePlayerAsItWas/BarrelToAWall.
INSTANTIATE_TEST_SUITE_P(, Forms, testing::ValuesIn(journeys), testing::PrintToStringParamName());

}  // namespace
}  // namespace draskel
