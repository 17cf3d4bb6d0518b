/*
 * Plays short scenes in small rooms and checks the exact speeds, heights and step counts of the
 * player's moves. Keys set with hold stay down over later calls until they are released, and the
 * run calls advance the game; run_until gives back how many steps it took, which is what many
 * expectations compare. The player is mostly held by reference, so it shows the present state
 * after every run, and a value needed for a later comparison is copied into a Real first.
 */
#include "enemies/arena.hpp"
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

TEST(Walk, ReachesSixAndStartsAgainFromTwoAfterATurn) {
    Playtest game(track(30));
    const obj_player& p = game.player();
    EXPECT_EQ(game.hold(right).run_until([&] { return p.hsp == 6; }), 13);
    EXPECT_EQ(game.run(20).release(right).hold(left).run(2).player().hsp, -2);
    EXPECT_EQ(game.release(left).run(1).player().hsp, 0);
}

TEST(Walk, IsCarriedByAConveyor) {
    Playtest game(R"(
        #..........#
        #.A........#
        #>>>>>>>>>>#)");
    const Real from = game.player().x;
    // With no key held, the belt alone moves the player 5 a step: 10 steps make 50.
    EXPECT_EQ(game.run(10).player().x, from + 50);
}

TEST(Walk, FidgetsWhenLeftAloneAndGetsOverIt) {
    Playtest game(track(4));
    const obj_player& p = game.player();
    EXPECT_GE(game.run_until([&] { return !p.shows(p.spr_idle); }), 150);
    game.run_until([&] { return p.shows(p.spr_idle); });
}

TEST(Jump, IsHigherForGlonkAndCutShortOnce) {
    for (const auto& [character, height] :
         {std::pair{Character::draskel, 132}, {Character::glonk, 182}}) {
        Playtest held(track(4));
        EXPECT_EQ(rise(held.play_as(character).hold(jump)), height);
    }
    Playtest tapped(track(4));
    tapped.tap(jump).run(1);
    // The launch speed of 10.5 is cut to a tenth, then 0.5 is added for the fall: -1.05 + 0.5 =
    // -0.55.
    EXPECT_EQ(tapped.player().vsp, -10.5 / 10 + 0.5);
    // Holding the key again must not bring back the height that was cut off.
    EXPECT_LT(rise(tapped.hold(jump)), 3);
}

TEST(Jump, PressedUpToSevenStepsBeforeLandingTakesOffAgain) {
    Playtest game(track(4));
    game.hold(jump).run(25).release(jump);
    // The landing step is found on a copy, so the game itself stays in mid-air for the trials
    // below.
    const int landing = Playtest(game).run_until(state_normal);

    for (const int early : {1, 7, 8}) {
        Playtest again = game;
        // Each trial runs landing + 1 steps in all, whatever the value of early: with 7 it is
        // landing - 8 before the press and 9 after it. The copy carries the sound of the first
        // jump along, so 2 means that a second jump followed and 1 that the press came too soon.
        again.run(landing - early - 1).hold(jump).run(early + 2);
        EXPECT_EQ(again.heard(sfx_jumpup), early <= 7 ? 2 : 1) << early;
    }
}

TEST(Jump, HasNoGraceAfterALedge) {
    Playtest game(R"(
        #......#
        #A.....#
        ##.....#
        #......#
        #......#
        #......#
        ########)");
    game.hold(right).run_until(state_jump);
    game.tap(jump).run_until(state_normal);
    EXPECT_EQ(game.heard(sfx_jumpup), 0);
}

TEST(Jump, FromHighUpLandsFaceFirst) {
    Playtest game(track(4, {}, 30));
    obj_player& p = game.player();
    p.y = 100;
    game.run_until(state_freefallland);
    EXPECT_EQ(game.heard(sfx_groundpound), 1);
    game.run_until(state_normal);
    EXPECT_EQ(game.run(8).player().sprite, p.spr_facehurtup);
    game.run_until([&] { return p.shows(p.spr_facehurt); }, 20);
}

TEST(Crouch, CrawlsThroughAGapOfOneCellAndStandsUpOnlyBeyondIt) {
    Playtest game(track(2, {"####....", "........"}));
    const obj_player& p = game.player();
    // Standing, the player is stopped with its right side at 128, where the low ceiling begins.
    EXPECT_EQ(game.hold(right).run(40).player().bbox().right, 4 * 32);
    // Under the ceiling, neither letting go of down nor a tap on jump may end the crouch.
    game.hold(down).run(20).release(down).tap(jump).run(1);
    EXPECT_EQ(p.state, state_crouch);
    EXPECT_EQ(p.hsp, 4);
    game.run_until(state_normal);
    // The ceiling ends at 8 * 32 = 256, and the whole body has to be past it before the player
    // stands.
    EXPECT_GE(p.bbox().left, 8 * 32);
    EXPECT_EQ(rise(game.release(right).hold(down).run(1).hold(jump)), 72);
}

// A grab dash with down held drops into the low slide, which loses 0.2 a step until it stops in a
// crouch, or bounces back off a wall.
TEST(CrouchSlide, RunsOutInACrouchOrBouncesOffAWall) {
    for (const int run_up : {120, 8}) {
        Playtest game(track(run_up));
        const obj_player& p = game.player();
        game.hold(right).run(2).tap(grab).hold(down).run_until(state_crouchslide);
        ASSERT_EQ(p.movespeed, 15);
        if (run_up > 100) {
            // Ten steps at 0.2 take 2 off the 15. The 13 that are left last 13 / 0.2 = 65 more
            // steps, which is the count expected next.
            EXPECT_EQ(game.run(10).player().movespeed, 13);
            EXPECT_NEAR(game.run_until(state_crouch), 65, 1);
            EXPECT_EQ(p.movespeed, 0);
        } else {
            game.run_until(state_bump);
            EXPECT_EQ(p.hsp, -2.5);
            // By the time the bump state is seen, gravity has already acted once on the upward
            // speed of 3.
            EXPECT_EQ(p.vsp, -3 + p.grav);
        }
    }
}

TEST(BodySlam, FallsAt15AndThrowsUpTheEnemiesInView) {
    Arena game;
    const obj_baddie& near = game.enemy(Kind::obj_cheeseslime, 400);
    const obj_baddie& far = game.enemy(Kind::obj_cheeseslime, 1000);
    game.hold(jump).run(20).tap(down).run_until(state_freefall);
    const Real from = game.run(1).player().y;
    // The position is taken one step into the fall, so the two steps after it both move the full
    // 15.
    EXPECT_EQ(game.run(2).player().y, from + 30);
    game.run_until(state_freefallland);
    EXPECT_LT(near.vsp, -10);
    EXPECT_TRUE(far.grounded);
}

TEST(Taunt, FreezesARunFor20StepsAndGivesItsSpeedBack) {
    Playtest game(track(80));
    const obj_player& p = game.player();
    game.hold(right, dash).run_until(state_mach3);
    game.hold(jump).run(10).tap(taunt);
    // These are copies: p is a live reference, and comparing it with itself after the taunt would
    // prove nothing.
    const Real speed = p.movespeed, x = p.x, y = p.y;
    EXPECT_EQ(game.run_until(state_mach3), 20);
    EXPECT_EQ(p.movespeed, speed);
    EXPECT_EQ(p.x, x);
    EXPECT_EQ(p.y, y);
}

TEST(Taunt, ClearsTheScreenOnceFromACombosThirdKill) {
    for (const int combo : {2, 3}) {
        Arena game;
        game.enemy(Kind::obj_cheeseslime, 400);
        game.enemy(Kind::obj_cheeseslime, 1000);
        game.world.global.combo = combo;
        game.world.global.combotime = 60;
        game.tap(taunt).run(5);
        game.enemy(Kind::obj_cheeseslime, 300);
        // Three enemies are made in all. With a combo of 3 the taunt takes the one at 400, leaving
        // the far one and the one that came after the taunt; with 2 it takes none.
        EXPECT_EQ(game.run(20).world.count(Kind::obj_baddie), combo == 3 ? 2 : 3);
    }
}

}  // namespace
}  // namespace draskel
