/*
 * Takes the player through the transformations, from the object that causes one to whatever ends
 * it. A table covers the whole course of nine forms for both characters, and the tests after it
 * look at the details of single forms. Rooms are built by scene(), which adds walls, floor and
 * empty space, and the objects are set off by playing rather than by setting the form's state.
 * Several tests copy the game halfway to follow two outcomes from one moment.
 */
#include "art/cast.hpp"
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

// These signs come on top of those that need no entry here, such as #, ^ and ~. The two with an
// xscale of -1 face left, towards a player who starts on that side.
constexpr const char* legend = R"(
    [legend]
    b = 'obj_transformbarrel'
    c = 'obj_boxcrusher'
    d = 'obj_cheeseblob'
    f = { kind = 'obj_kentukykenny_projectile', xscale = -1 }
    g = 'obj_doorB'
    l = { kind = 'obj_cheeseball', xscale = -1 }
    m = 'obj_freemilk'
    s = 'obj_swordstone'
    t = 'obj_movingoutlet'
    u = 'obj_boilingsauce'
    v = 'obj_railv'
    w = 'obj_washingmachinemount'
)";

// A room in which player 1 starts on the left, drawn without its walls. A bomb can't be
// placed, so one is dropped at the sign g.
Playtest scene(std::vector<std::string> rows) {
    constexpr int width = 30;
    // Empty rows go in at the top, so the given ones rest on the floor: two rows get ten above
    // them. There must be no more than 12, as the unsigned subtraction would wrap round to a huge
    // count.
    rows.insert(rows.begin(), 12 - rows.size(), "");
    std::string map = "\n" + std::string(width + 2, '#');
    for (std::string& row : rows) {
        // Short rows are filled up with air; anything beyond column 30 would be cut off.
        row.resize(width, '.');
        map += "\n#" + row + "#";
    }
    Playtest game(map + "\n" + std::string(width + 2, '#'), legend);
    // Rooms without the sign g get no bomb.
    if (const Instance* spot = game.world.first(Kind::obj_doorB)) {
        game.world.spawn(Kind::obj_pizzagoblinbomb, spot->x + 16, spot->y + 20);
    }
    return game;
}

// One form's course: the keys that lead into it, the keys held once it has begun, and the state
// that ends it.
struct Life {
    const char* name;
    std::vector<std::string> room;
    std::vector<int> keys_to_enter;
    State form;
    std::vector<int> keys_in_form;
    // The highest speed in either direction between entering the form and its end, matched
    // exactly.
    Real top_speed;
    State end;
};

// The box and the cheese have a t in their way and the fire mouth an m, while the barrel has
// nothing but the room's right-hand wall ahead.
const Life lives[] = {
    {"barrel", {"A", "", "b"}, {}, state_barrelcrouch, {dash}, 10, state_bump},
    {"box", {".c", "", "", ".A..............t"}, {}, state_boxxeddras, {right}, 8, state_bump},
    {"cheese", {"d", "", "A...............t"}, {}, state_cheesedras, {right}, 6, state_bump},
    {"cheese ball", {".........A...l"}, {}, state_cheeseball, {right}, 12, state_bump},
    {"tumble", {".A", "#\\", "##\\"}, {down}, state_tumble, {}, 14, state_bump},
    {"knight", {"A.s", "######\\", "#######\\"}, {grab}, state_knightdras, {right}, 15, state_bump},
    {"bomb", {"A.g"}, {grab}, state_bombdras, {}, 9, state_normal},
    {"fire mouth", {"A..f................m"}, {}, state_firemouth, {}, 8, state_normal},
    {"burn", {"A", "", "u"}, {}, state_fireass, {right}, 6, state_normal},
};

TEST(Forms, RunFromTheirSourceToTheirEnd) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        for (const Life& life : lives) {
            SCOPED_TRACE(life.name);
            Playtest game = scene(life.room);
            const obj_player& p = game.play_as(character).run(2).player();
            for (const int key : life.keys_to_enter) game.hold(key);
            game.run_until(life.form);
            // The keys that led into the form must not act on it, so they go up before the form's
            // own keys go down.
            game.release_all();
            for (const int key : life.keys_in_form) game.hold(key);

            Real top_speed;
            // The condition also does the measuring: it sees the speed at each step, including the
            // last.
            game.run_until([&] {
                top_speed = max(top_speed, abs(p.hsp));
                return p.in(life.end);
            });
            EXPECT_EQ(top_speed, life.top_speed);
            // The player may still be hurt after returning to the normal state, so both have to be
            // over.
            game.release_all().run_until([&] { return p.in(state_normal) && !p.hurted; });
            EXPECT_FALSE(p.barrel);
        }
    }
}

TEST(Barrel, RollsAfter35StepsAndBouncesOffAWallBeforeThat) {
    Playtest game = scene({"..A", "", "..b"});
    game.run_until(state_barrelnormal);
    // Copied before dash is pressed, so that the second half can try the same barrel against the
    // near wall.
    Playtest early = game;
    game.hold(dash).run_until(state_barrelmach1);
    // Counted from the step on which state_barrelmach1 was entered.
    EXPECT_EQ(game.run_until(state_barrelslipnslide), 35);
    EXPECT_EQ(game.player().movespeed, 7);

    // The left-hand wall is two columns away and is reached before the 35 steps are up, so the
    // barrel bounces instead of rolling.
    early.tap(left).hold(dash).run_until(state_barrelfall);
    early.release(dash).run_until(state_barrelnormal);
}

TEST(Barrel, BreaksAtAGapTooLowToRollThrough) {
    // The # hangs one row above the floor, which leaves a gap 32 pixels high.
    Playtest game = scene({"..A", "........................#", "..b"});
    game.run_until(state_barrelnormal);
    game.hold(dash).run_until(state_barrelroll);
    EXPECT_LT(game.run_until(state_bump), 60);
}

TEST(Barrel, FloatsIsJumpedOutOfAndBoardedAgain) {
    Playtest game = scene({"A", "", "b", "##~~~~~~", "##~~~~~~", "##~~~~~~"});
    const obj_player& p = game.player();
    game.run_until(state_barrelnormal);
    game.hold(right).run_until(state_barrelfloat);
    game.run(20).release(right).run(30).tap(jump).run(1);
    EXPECT_FALSE(p.barrel);
    EXPECT_TRUE(game.world.exists(Kind::obj_barrelfloat));
    // Turned round in the air, the player still boards the barrel the way it floats.
    game.hold(left).run(2).release(left);
    // Facing left first is what gives the check below its meaning.
    ASSERT_EQ(p.xscale, -1);
    game.run_until([&] { return p.barrel; });
    EXPECT_EQ(p.xscale, 1);
}

TEST(Barrel, IsLostToAHurt) {
    Playtest game = scene({"A", "", "b..^"});
    game.run_until(state_barrelnormal);
    game.hold(right).run_until(state_hurt);
    EXPECT_FALSE(game.run(1).player().barrel);
}

TEST(Cheese, ClimbsARailCreepsUnderAConveyorAndNeverStaysWeightless) {
    Playtest game = scene(
        {"<<<<<<<<<...v", "............v", "d...........v", "............v", "A...........v"});
    obj_player& p = game.player();
    game.run_until([&] { return p.shows(spr_cheesedras_idle); });
    game.hold(jump).run_until(state_cheesedrasstick);
    // No direction is held, so this speed comes from the conveyor alone.
    EXPECT_EQ(game.release(jump).run(1).player().hsp, 3);
    game.run_until([&] { return p.grounded; });

    game.hold(right).run_until(state_cheesedrasstick);
    // Negative is upwards: the rail lifts the player 3 pixels a step.
    EXPECT_EQ(game.run(5).player().vsp, -3);
    // Knocks the player off in the middle of the climb. Landing afterwards shows that gravity is
    // back, which the climb had suspended.
    p.state = state_bump;
    game.release(right).run_until([&] { return p.grounded; });
}

TEST(WashingMachine, BouncesAlongUntilItIsJumpedOff) {
    Playtest game = scene({"A", "", "w"});
    game.run_until(state_hookshot);
    // The slime stands on the floor in the machine's path; its rise by 20 pixels shows that it was
    // hit.
    const Instance& enemy = game.world.spawn(Kind::obj_cheeseslime, 700, track_y);
    game.hold(right).run_until([&] { return enemy.y < track_y - 20; });
    EXPECT_EQ(game.run(32).player().hsp, 8);
    // The limit of 0 leaves no step to wait: the tap itself has to start the jump.
    game.tap(jump).run_until(state_jump, 0);
    // The machine outlives the ride, as a different kind from the mount that w placed.
    EXPECT_TRUE(game.world.exists(Kind::obj_washingmachine));
}

struct Knight : testing::Test {
    // From left to right come the sword, the spikes and two columns of blocks over a shaft, so
    // walking right meets them in that order. The game has to be declared before p, which refers
    // into it.
    Playtest game = scene({"A.s..^", "##########xx##", "##########..##", "##########..##"});
    obj_player& p = game.player();

    void SetUp() override {
        // Waits until the dubbing is over and the knight stands idle.
        game.run(1).tap(grab).run_until([&] { return p.shows(p.spr_knightdrasidle); });
    }
};

TEST_F(Knight, IsDubbedByThreeBoltsShrugsOffSpikesAndFallsThroughBlocks) {
    // The count includes the sounds of SetUp, as it is the same game.
    EXPECT_EQ(game.heard(sfx_thunder), 3);
    EXPECT_TRUE(game.world.global.KAVOknighttaken);
    EXPECT_FALSE(game.world.exists(Kind::obj_grabmarker));
    // The knight starts on raised ground, so this height is reached only by dropping through the
    // blocks, after the spikes have been crossed.
    game.hold(right).run_until([&] { return p.y == track_y; });
    EXPECT_EQ(game.run(1).heard(sfx_groundpound), 1);
    EXPECT_EQ(p.state, state_knightdras);
}

TEST_F(Knight, LosesItsArmourToAnExplosionAndTheSwordComesBack) {
    game.world.spawn(Kind::obj_bombexplosion, p.x - 20, p.y);
    game.run_until(state_bombdras, 1);
    EXPECT_EQ(game.world.count(Kind::obj_knightdebris), 6);
    // The first knight test finds the marker gone once the sword is taken; losing the armour
    // brings it back one step later.
    EXPECT_TRUE(game.run(1).world.exists(Kind::obj_grabmarker));
    game.run_until(state_normal);
}

TEST(Bomb, GoesOffInTheHandOnItsTwoHundredAndFirstStep) {
    Playtest game = scene({"A.g"});
    game.run(2).tap(grab).run_until(state_bombdras);
    // Counted from the step on which the player takes the bomb.
    EXPECT_EQ(game.run_until([&] { return game.world.exists(Kind::obj_bombexplosion); }), 201);
}

TEST(Bomb, LeftLyingGoesOffAfter100StepsAndIsHotOnlyAtFirst) {
    Playtest game = scene({"A.......g"});
    const auto blasts = [&] { return game.world.count(Kind::obj_bombexplosion); };
    EXPECT_EQ(game.run_until([&] { return blasts() > 0; }), 100);
    EXPECT_FALSE(game.world.exists(Kind::obj_pizzagoblinbomb));

    // Both walkers start from the step of the blast and are put beside it. On step 16 it still
    // burns the player, on step 21 no longer.
    for (const int late : {15, 20}) {
        Playtest walker = game;
        walker.run(late).player().x = 9 * 32;
        EXPECT_EQ(walker.run(1).player().state, late == 15 ? state_bombdras : state_normal);
    }
    game.run_until([&] { return blasts() == 0; });
}

TEST(Bomb, InTheAirGoesOffAtATouch) {
    // The bomb falls from above onto the player in the same column.
    Playtest game = scene({"g", "", "", "A"});
    game.run_until(state_bombdras, 30);
    // The player shows the end of the form at once, without having carried the bomb.
    EXPECT_EQ(game.player().sprite, game.player().spr_bombdrasend);
}

TEST(FireMouth, BreathesOneFireballAtATimeThroughWallsAndBlocks) {
    Playtest game = scene({"......#.x.x", "A..f..#.x.x"});
    const obj_player& p = game.player();
    game.run_until([&] { return p.shows(spr_player_firemouth); });
    // The single step lets the breath begin; without it the wait would be over at once, as the
    // idle sprite is still showing.
    game.tap(grab).run(1).run_until([&] { return p.shows(spr_player_firemouth); });
    // The first fireball is still flying, so this tap must not start another breath.
    EXPECT_EQ(game.tap(grab).player().sprite, spr_player_firemouth);
    game.run_until([&] { return !game.world.exists(Kind::obj_firemouth_projectile); });
    // One fireball has passed the wall and burnt all four blocks behind it.
    EXPECT_EQ(game.world.count(Kind::obj_destructibles), 0);
}

}  // namespace
}  // namespace draskel
