/*
 * Covers the ways to travel while attached to something or carried along by it: ladders, grind
 * rails, a skateboard, wet floors and hooks. The tests get on by playing, then let go of the keys
 * to see what the ride does without them, and follow it to its end. Expected positions are worked
 * out from the map, with cells of 32 pixels; track() puts its first sign two columns after the
 * length of the run-up.
 */
#include "art/cast.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

TEST(Ladder, IsClimbedAt2DescendedAt6AndLeftAtEitherEnd) {
    Playtest game(R"(
        #...#
        #...#
        ##T##
        #.H.#
        #.H.#
        #AH.#
        #####)");
    const obj_player& p = game.player();
    game.hold(right, up).run_until(state_ladder);
    const Real floor_y = p.y;
    // Ten steps at 2 pixels each.
    EXPECT_EQ(game.release(right).run(10).player().y, floor_y - 20);
    game.run_until(state_normal);
    // Row 2 holds the top of the ladder, so the player stands with the feet at 64 pixels, and
    // stays there.
    EXPECT_EQ(game.release(up).run(10).player().y, 2 * 32 - feet);

    game.hold(down).run_until(state_ladder);
    const Real top = p.y;
    // Five steps at 6 pixels each, downwards.
    EXPECT_EQ(game.run(5).player().y, top + 30);
    game.run_until(state_normal);
    EXPECT_EQ(p.y, floor_y);

    game.release(down).hold(up).run(5).hold(jump).run(1);
    // Up is held throughout, yet the jump keeps the player off the ladder for 20 steps; otherwise
    // it would be caught again at once.
    EXPECT_EQ(game.run_until(state_ladder), 20);
}

// Centred on a ladder whose foot stands on a slope, the player would be in the slope, and could
// never move again.
TEST(Ladder, TakenAtAFootOnASlopeLiftsThePlayerOutOfIt) {
    Playtest game(R"(
        #......H.....#
        #......H.....#
        ##\....H.....#
        ###\...H.....#
        ####\..H.....#
        #####\.H.....#
        ######\H.....#
        #######\...A.#
        ##############)");
    game.hold(left, up).run_until(state_ladder);
    const Real foot = game.player().y;
    // The usual 2 pixels a step show that the player is free of the slope.
    EXPECT_EQ(game.release(left).run(10).player().y, foot - 20);
}

TEST(GrindRail, KeepsTheSpeedOfTheRunAndHandsItBack) {
    Playtest game(R"(
        #..........................#
        #..........................#
        #A.........................#
        ##########________##########)");
    game.hold(right, dash).run_until(state_grind);
    const Real speed = game.player().movespeed;
    // Copied on the rail, so that one game rides to the end and the other jumps off.
    Playtest hop = game;
    game.release_all().run_until(state_mach2);
    EXPECT_EQ(game.player().movespeed, speed);
    // The rail takes up columns 10 to 17, so this is beyond its end.
    EXPECT_GT(game.player().x, 18 * 32);
    EXPECT_EQ(hop.hold(jump).run(1).player().vsp, -5.5);
    EXPECT_EQ(hop.player().state, state_mach2);
}

TEST(Skateboard, RollsAt10UntilAJumpKicksItAheadOrAWallBreaksIt) {
    Playtest game(track(2, {"s...................."}), "legend.s = 'obj_skateboard'");
    game.hold(right).run_until(state_skateboard);
    EXPECT_EQ(game.release(right).run(1).player().hsp, 10);

    Playtest jumper = game;
    jumper.tap(jump);
    EXPECT_EQ(jumper.player().state, state_mach2);
    // The board is back in the world as an object, ahead of the player.
    EXPECT_EQ(jumper.world.count(Kind::obj_skateboard), 1);

    game.run_until(state_bump);
    EXPECT_TRUE(game.world.exists(Kind::obj_skateboarddebris2));
}

TEST(Slide, IgnoresTheKeysUntilItIsSpentEvenOnASlope) {
    Playtest game(track(2, {"w...................."}), "legend.w = 'obj_wetfloor'");
    const obj_player& p = game.player();
    game.hold(right).run_until(state_slipnslide);
    // Left and jump are both pressed during the slide; neither may cut it short or lift the
    // player.
    game.release(right).hold(left).tap(jump).run_until(state_normal);
    // The wet floor is in column 4, and the slide has to carry on for more than 130 pixels from
    // there.
    EXPECT_GT(p.x, 4 * 32 + 130);
    EXPECT_EQ(p.y, track_y);

    Playtest slope(track(2, {"./#", "/##"}));
    slope.hold(right).run_until([&] { return slope.player().y < track_y - 10; });
    slope.player().state = state_slipnslide;
    // So little speed is left that a single step uses it up, here halfway up a slope.
    slope.player().movespeed = 0.25;
    slope.run_until(state_normal, 1);
}

constexpr const char* hook_legend =
    "legend.h = 'obj_hook'\nlegend.u = 'obj_hookup'\nlegend.e = 'obj_hookend'";
std::string hook_track(int run_up) {
    std::vector<std::string> rows(7, std::string(24, '.'));
    // The end is 14 columns to the right of the hook and one row above it.
    rows[0][14] = 'e';
    rows[1][0] = 'h';
    return track(run_up, rows);
}

TEST(Hook, TakenAtARunCarriesThePlayerToItsEndAndComesBack) {
    Playtest game(hook_track(34), hook_legend);
    const obj_player& p = game.player();
    const Instance& hook = *game.world.first(Kind::obj_hook);
    // The jump begins 220 pixels early, so that the arc of the run meets the hook.
    game.hold(right, dash).run_until([&] { return p.x > hook.x - 220; });
    game.hold(jump).run_until(state_hang);
    game.run_until(state_mach2);
    // The run-up of 34, the two columns before it and the 14 to the end make column 50, whose
    // middle is at 50.5 cells.
    EXPECT_NEAR(p.x.value(), 50.5 * 32, 32);
    game.run_until([&] { return hook.x == hook.xstart && hook.y == hook.ystart; });
}

TEST(Hook, TakenSlowlyHoldsStillUntilAJumpDropsThePlayer) {
    Playtest game(hook_track(1), hook_legend);
    const obj_player& p = game.player();
    game.hold(right, jump).run_until(state_hang);
    game.release_all().run(30);
    // The middle of column 3, where the hook hangs: 30 steps haven't moved it.
    EXPECT_EQ(p.x, 3 * 32 + 16);
    game.tap(jump).run_until(state_normal);
    EXPECT_EQ(game.world.player2().x, -1000);
}

TEST(Hook, RisesToItsEndAndNeverStrandsThePlayerWithoutOne) {
    // The second map has no end sign, and the player must still be let go near the top.
    for (const char* top : {"e...", "...."}) {
        Playtest game(track(1, {top, "....", "....", "....", "u...", "....", "....", "...."}),
                      hook_legend);
        game.hold(right, jump).run_until(state_hang);
        game.release_all().run_until(state_jump);
        EXPECT_LT(game.player().y, 8 * 32);
    }
}

}  // namespace
}  // namespace draskel
