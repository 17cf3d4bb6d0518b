/*
 * Drives the player along short maps and measures its run by the steps until a state, speed or
 * sprite appears. Holding right and dash takes it from mach1 through mach2 to mach3. Later tests
 * wait for one of these grades, then let go, turn, roll, climb, jump or run into something.
 * WallClimb and SuperJump share their way to the starting point in SetUp() and launch().
 */
#include "engine/recording.hpp"
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

TEST(Run, ClimbsThroughItsGradesOnTimeEachWithItsOwnSound) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        Playtest game(track(150));
        const obj_player& p = game.play_as(character).player();
        // Checks all four sounds, so a grade that leaves the previous one playing fails too.
        const auto only_sound_is = [&](Sound wanted) {
            for (const Sound sound : {sfx_mach1, sfx_mach2, sfx_mach3, sfx_mach4}) {
                EXPECT_EQ(game.world.audio.playing(sound), sound == wanted) << sound->name;
            }
        };

        EXPECT_EQ(game.hold(right, dash).run_until(state_mach1), 1);
        only_sound_is(sfx_mach1);
        EXPECT_EQ(game.run_until(state_mach2), 27);
        game.run(1);
        only_sound_is(sfx_mach2);
        // With the 1, 27 and 1 steps before, mach3 comes 68 steps after the start, the number the
        // gamepad test expects as well.
        EXPECT_EQ(game.run_until(state_mach3), 39);
        only_sound_is(sfx_mach3);
        // The fourth grade is told by its sprite, not by a state.
        EXPECT_EQ(game.run_until([&] { return p.shows(p.spr_crazyrun); }), 81);
        only_sound_is(sfx_mach4);
        EXPECT_EQ(game.run(45).player().hsp, 24);
    }
}

TEST(Run, AnswersToAGamepad) {
    Playtest game(track(150));
    Gamepad& gamepad = game.input.gamepads[0];
    apply(parse_hands("pad1.stick=1,0 pad1.right_trigger"), game.input);
    EXPECT_EQ(game.run_until(state_mach3), 68);
    apply(parse_hands("pad1.stick=1,0 pad1.right_trigger pad1.face1"), game.input);
    EXPECT_GT(rise(game), 100);
    gamepad = {};
    game.run_until(state_machslide);
}

// In mach2 the direction matters: with right still held the run drops straight to a walk, without
// it the player slides. Right held through a slide ends in a walk at 6.
TEST(Run, EndsAsItsGradeSaysWhenDashIsLetGo) {
    const struct {
        State grade;
        bool forward;
        State next;
    } cases[] = {
        {state_mach1, true, state_normal},
        {state_mach2, true, state_normal},
        {state_mach2, false, state_machslide},
        {state_mach3, true, state_machslide},
    };
    for (const auto& [grade, forward, next] : cases) {
        Playtest game(track(150));
        game.hold(right, dash).run_until(grade);
        game.run(5).release(dash);
        if (!forward) game.release(right);
        EXPECT_EQ(game.run(1).player().state, next);
        game.run_until(state_normal);
        EXPECT_EQ(game.run(40).player().hsp, forward ? 6 : 0);
    }
}

TEST(Run, TurnsRoundAtTheFootOfTheSameGrade) {
    for (const auto& [grade, speed] : {std::pair{state_mach2, 8}, {state_mach3, 12}}) {
        Playtest game(track(150));
        game.hold(right, dash).run_until(grade);
        game.run(20).release(right).hold(left).run_until(state_machslide);
        game.run_until(grade);
        EXPECT_EQ(game.run(1).player().hsp, -speed);
        EXPECT_EQ(game.heard(sfx_machturn), 1);
    }
}

// A track of 12 ends before mach3 is reached; one of 30 leaves room for it.
TEST(Run, StopsDeadAtAWallInMach2AndCrashesInMach3) {
    Playtest slow(track(12));
    slow.hold(right, dash).run_until(state_mach2);
    slow.run_until(state_normal);
    EXPECT_EQ(slow.heard(sfx_wallbump), 0);

    Playtest fast(track(30));
    fast.hold(right, dash).run_until(state_bump);
    EXPECT_EQ(fast.player().sprite, fast.player().spr_hitwall);
    EXPECT_EQ(fast.player().hsp, -2.5);
    EXPECT_GT(fast.world.camera().shake_mag, 19);
    fast.release_all().run_until(state_normal);
}

TEST(Run, RollsUnderALowCeilingAndCannotGetUpThere) {
    Playtest game(track(30, {"##########....................", ".............................."}));
    const obj_player& p = game.player();
    game.hold(right, dash).run_until(state_mach3);
    // Down is let go past 33 * 32 = 1056, under the ceiling, but the roll must last until beyond
    // 42 * 32 = 1344, where the ceiling has ended.
    game.hold(down).run_until([&] { return p.x > 33 * 32; });
    game.release(down).run_until(state_mach2);
    EXPECT_GT(p.x, 42 * 32);
    // The roll has kept its speed: mach3 follows after one step, where a run from a standstill
    // spends 40 in mach2.
    EXPECT_EQ(game.run(1).player().state, state_mach3);
}

// The slope climbs into a corner closed by the overhang and a wall, and each state has to end
// there in a bump.
TEST(Run, RollsTumblesAndSlidesEndWhereASlopeRunsUnderAnOverhang) {
    for (const State state : {state_machroll, state_tumble, state_slipnslide}) {
        Playtest game(track(1, {"###", "###", "./#", "/##"}));
        game.player().state = state;
        game.player().movespeed = 14;
        game.hold(down).run_until(state_bump, 40);
    }
}

struct WallClimb : testing::Test {
    Playtest game{track(14, std::vector<std::string>(8, "##########"))};
    const obj_player& p = game.player();

    // Jumps at a wall eight tiles high with right and dash held. Jump is let go again so that a
    // test can press it anew.
    void SetUp() override {
        game.hold(right, dash).run_until([&] { return p.x > 12 * 32; });
        game.hold(jump).run_until(state_climbwall);
        game.release(jump).run(2);
    }
};

TEST_F(WallClimb, GoesOnRunningOverTheTop) {
    game.run_until([&] { return p.grounded; });
    EXPECT_EQ(p.state, state_mach2);
    EXPECT_EQ(p.y, track_y - 8 * 32);
}

TEST_F(WallClimb, JumpsAwayFromTheWall) {
    game.release(right).hold(jump).run(2);
    EXPECT_EQ(p.state, state_mach2);
    EXPECT_EQ(p.hsp, -8);
    EXPECT_EQ(p.vsp, -10);
}

TEST_F(WallClimb, FallsWhenDashIsLetGo) {
    game.release(dash).run_until(state_jump, 2);
    game.run_until(state_normal);
    EXPECT_EQ(p.y, track_y);
}

TEST(Run, IsLedUpAWallByASlopeAndHitsTheCeiling) {
    Playtest game(track(14, {"./", "/#"}));
    game.hold(right, dash).run_until(state_climbwall);
    game.run_until(state_Sjumpland);
    // The ceiling is one tile thick, so its underside is at 32.
    EXPECT_EQ(game.player().bbox().top, 32);
}

struct SuperJump : testing::Test {
    // The preparation lasts while up is held, and letting go launches. The function returns void
    // because ASSERT_EQ needs that; a failed one leaves launch() but not the test that called it.
    static void launch(Playtest& game) {
        game.hold(right, dash).run_until(state_mach3);
        game.hold(up).run(1).release(right, dash).run(50);
        ASSERT_EQ(game.player().state, state_Sjumpprep);
        EXPECT_TRUE(game.world.audio.playing(sfx_superjumphold));
        game.release(up).run(1);
        ASSERT_EQ(game.player().state, state_Sjump);
        EXPECT_FALSE(game.world.audio.playing(sfx_superjumphold));
    }
};

TEST_F(SuperJump, RisesAt15UntilTheCeilingAndFallsBack) {
    Playtest game(track(40));
    launch(game);
    // 10 steps at 15 make 150, so the launching step itself has not moved the player yet.
    EXPECT_EQ(game.run(10).player().y, track_y - 150);
    game.run_until(state_Sjumpland);
    game.run_until(state_jump);
    game.run_until(state_normal);
}

TEST_F(SuperJump, BreaksOutIntoMach3) {
    Playtest game(track(40));
    launch(game);
    game.run(5).hold(dash).run(2);
    EXPECT_EQ(game.player().state, state_mach3);
    EXPECT_EQ(game.player().hsp, 12);
}

TEST_F(SuperJump, ComesBackFromTheOpenSkyAsABodySlam) {
    // This map has no ceiling row, so the jump leaves by the top, and the player falls back in at
    // the x where it entered the room.
    Playtest game("\n.A" + std::string(40, '.') + "\n" + std::string(42, '#'));
    launch(game);
    game.run_until(state_freefall);
    EXPECT_EQ(game.player().x, game.player().roomstartx);
    game.run_until(state_freefallland);
}

}  // namespace
}  // namespace draskel
