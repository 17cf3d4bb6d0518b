// Golf, the television, the flying pineapple and the old walnut.
#include "art/cast.hpp"
#include "enemies/arena.hpp"
#include "game.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

using enum Kind;
using namespace pad;

// A stroke is one bump that raises golfhit by 1. The loop allows at most 9, which is the most that
// still pays ten slices, and stops early once the ball is gone.
TEST(Golf, BumpsIntoTheBowlCountAsStrokesAndOpenTheBarrier) {
    Playtest game(track(3, {"..............b..", "e...g............"}),
                  "legend = {e = 'obj_pizzaball', g = 'obj_ballgoal', b = 'obj_pizzaballblock'}");
    for (int stroke = 1; stroke < 10 && game.world.exists(obj_pizzaball); ++stroke) {
        game.hold(right).run_until([&] { return game.world.global.golfhit == stroke; });
        // Letting go between strokes gives the ball time to roll away, so that the next contact is
        // a new bump.
        game.release(right).run(19);
    }
    EXPECT_EQ(game.player().sprite, spr_player_levelcomplete);
    EXPECT_FALSE(game.world.exists(obj_pizzaballblock));
    EXPECT_EQ(game.world.count(obj_pizzaslice), 10);
    EXPECT_EQ(game.world.global.golfhit + game.world.global.combo, 0);
    game.release_all().run_until(state_normal);
}

TEST(Golf, PaysLessForMoreStrokes) {
    // The counts sit on the edges of the prize: 9 strokes pay ten slices and 10 pay five, 29 still
    // pay one and 30 nothing. Removing the ball is enough to pay, so no goal is needed.
    for (const auto& [strokes, slices] : {std::pair{9, 10}, {10, 5}, {19, 5}, {29, 1}, {30, 0}}) {
        Arena game;
        game.world.global.golfhit = strokes;
        game.world.remove(game.enemy(obj_pizzaball, 400));
        EXPECT_EQ(game.world.count(obj_pizzaslice), slices) << strokes;
    }
}

TEST(Golf, TheBallSurvivesAPiledriver) {
    Arena game;
    const auto& ball = game.enemy(obj_pizzaball, 90);
    game.grab();
    // First the throw and then its end are awaited, so the ball is looked for after the landing.
    game.hold(jump).run(12).tap(down).run_until([&] { return ball.thrown; });
    game.run_until([&] { return !ball.thrown; });
    EXPECT_TRUE(game.world.exists(obj_pizzaball));
}

TEST(Television, StopsARunnerAndStaysBroken) {
    // The run-up decides the speed at the television: a short one ends in state_finishingblow, a
    // long one in state_bump.
    for (const auto& [run_up, outcome] : {std::pair{10, state_finishingblow}, {70, state_bump}}) {
        Playtest game(track(run_up, {"e......"}), "legend.e = 'obj_breakabletv'");
        game.hold(right, dash).run_until([&] { return !game.world.exists(obj_breakabletv); });
        EXPECT_EQ(game.player().state, outcome);
        // The runner may already have picked up slices, and then points stand in for the two on
        // the floor.
        EXPECT_TRUE(game.world.count(obj_pizzaslice) == 2 || game.world.global.collect > 0);
        drop_into(game.world, Room::rm_blank);
        EXPECT_FALSE(game.world.exists(obj_breakabletv) || game.world.exists(obj_pizzaslice));
    }
}

TEST(Pineapple, WakesOnlyForAPlayerWithinReach) {
    // Both distances have to be under their limit, 400 ahead and 200 above, so 399 with 199 wakes
    // it while 400 or 200 alone keeps it still.
    for (const auto& [ahead, above, wakes] :
         {std::tuple{399, 199, true}, {400, 0, false}, {100, 200, false}}) {
        Arena game;
        const Instance& flyer = game.world.spawn(obj_piraneapple, 176 + ahead, track_y - above);
        game.run(10);
        EXPECT_EQ(flyer.x != flyer.xstart, wakes) << ahead;
    }
}

TEST(Pineapple, BitesOffAFewPointsAndSwingsBackForMore) {
    for (const auto& [before, after] : {std::pair{100, 80}, {30, 0}, {20, 20}, {10, 0}}) {
        Arena game;
        game.world.global.collect = before;
        game.put(obj_piraneapple, 200);
        game.run_until(state_hurt);
        EXPECT_EQ(game.world.global.collect, after);
        // A bite is no hurt that the television counts.
        EXPECT_EQ(game.world.global.hurtcounter, 0);
        // The points were checked after the first bite, so this second one does not disturb them.
        game.run_until([&] { return game.heard(sound_touchspike) == 2; }, 1500);
    }
}

TEST(Pineapple, DiesToAGrabDash) {
    Arena game;
    game.put(obj_piraneapple, 100);
    game.tap(grab);
    game.run_until_gone(obj_piraneapple, 20);
    EXPECT_FALSE(game.player().hurted);
    EXPECT_EQ(game.world.global.collect, 10);
}

TEST(Walnut, PunchesTheWayHeFacesEvenAtTopSpeed) {
    // The xscale of -1 turns him to the left, towards the runner, and the long track lets the
    // runner reach top speed.
    Playtest game(track(70, {"e......"}), "legend.e = {kind = 'obj_grandpa', xscale = -1}");
    game.world.global.collect = 150;
    game.hold(right, dash).run_until(state_hurt);
    EXPECT_EQ(game.world.global.collect, 50);
    EXPECT_EQ(game.world.count(obj_pizzaloss), 12);
    EXPECT_LT(game.run(2).player().hsp, 0);
}

TEST(Walnut, IsCrackedByAThrownEnemyOrAKnight) {
    Arena thrown;
    thrown.enemy(obj_cheeseslime, 90);
    thrown.put(obj_grandpa, 600);
    thrown.grab();
    thrown.hold(dash).run(2).tap(grab).release(dash);
    thrown.run_until_gone(obj_grandpa, 60);
    // The thrown slime and the walnut count one each.
    EXPECT_EQ(thrown.world.global.combo, 2);

    Arena knighted;
    knighted.put(obj_pizzard_bolt, -30);
    knighted.put(obj_grandpa, 100);
    // The bolt behind the player has to turn them into a knight before they walk on into the
    // walnut.
    knighted.run_until(state_knightdras);
    knighted.hold(right);
    knighted.run_until_gone(obj_grandpa);
}

}  // namespace
}  // namespace draskel
