/*
 * Plays the fight against the present boxes in strongcold_miniboss from start to win or loss.
 * go_for steers the player one step at a time by the boxes' positions, and hunt_glonk_until
 * repeats it until the counter boxhp has come down to a given number. Tests stop at chosen counts
 * to see what the fight has added by then. The flag miniboss marks a fight in progress, and
 * fight_under_way waits for it before handing over the game.
 */
#include "art/christmas.hpp"
#include "game.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

Playtest fight_under_way() {
    Playtest game;
    drop_into(game.world, Room::strongcold_miniboss, Marker::B);
    game.run_until([&] { return game.world.global.miniboss; });
    return game;
}

// Returns null when no box shows any of these pictures. The pointer is meant for the present step,
// as boxes come and go.
const Instance* box_showing(const World& world, auto... sprites) {
    for (const Instance& box : world.all(Kind::obj_presentbox)) {
        if (box.shows(sprites...)) return &box;
    }
    return nullptr;
}

// One step of going for a box, or with none for the middle of the floor, by what is on the screen.
void go_for(Playtest& game, const Instance* box) {
    const obj_player& p = game.player();
    const Real rise = box ? p.y - box->y : 0;
    Real way = (box ? box->x : 480) - p.x;
    // When the box is well below and close by, he keeps going the way he faces for a nominal 100
    // pixels, to get off the ledge instead of turning about above it.
    if (rise < -60 && abs(way) < 110) way = p.xscale * 100;
    // Jump and grab are held on even steps only, so that a button which did nothing is let go and
    // pressed afresh.
    const bool alternate = game.world.steps() % 2 == 0;

    game.release(left, right, grab);
    if (abs(way) > 12) game.hold(way < 0 ? left : right);
    // Jump is let go on landing and not at every step, which keeps it held through the air for a
    // full leap.
    if (p.grounded) game.release(jump);
    if (rise > 60 && abs(way) < 190 && p.grounded && alternate) game.hold(jump);
    if (box && abs(rise) < 45 && alternate && (abs(way) < 100 || abs(way) > 330)) game.hold(grab);
    game.run(1);
}

void hunt_glonk_until(Playtest& game, int boxhp) {
    const Globals& global = game.world.global;
    while (global.boxhp > boxhp && global.miniboss) {
        go_for(game, box_showing(game.world, spr_presentglonk_up, spr_presentglonk_out,
                                 spr_presentglonk_down));
    }
    // The loop also ends when the fight does, so the count tells success from time running out.
    ASSERT_EQ(global.boxhp, boxhp) << "the clock ran out";
}

TEST(PresentFight, IsWonInTimeByTwentyHitsAndStaysWon) {
    Playtest game = fight_under_way();
    World& world = game.world;
    EXPECT_EQ(game.run(1).world.global.clock_seconds(), 99);

    hunt_glonk_until(game, 11);
    EXPECT_FALSE(world.exists(Kind::obj_baddiespawner) || game.drawn(spr_iceblockminiboss));
    // Somewhere between 11 and 4 hits left, the fight gains a spawner and ice blocks; both must be
    // gone after the win.
    hunt_glonk_until(game, 4);
    EXPECT_EQ(world.count(Kind::obj_baddiespawner), 1);
    EXPECT_TRUE(game.drawn(spr_iceblockminiboss));
    hunt_glonk_until(game, 0);

    const auto all_gone = [&] {
        return !world.global.miniboss && !world.exists(Kind::obj_presentbox) &&
               !world.exists(Kind::obj_doorblocked) && !world.exists(Kind::obj_baddiespawner) &&
               !game.drawn(spr_iceblockminiboss);
    };
    game.release_all().run(2);
    EXPECT_TRUE(all_gone());
    drop_into(world, Room::strongcold_miniboss, Marker::C);
    game.run(400);
    EXPECT_TRUE(all_gone());
}

TEST(PresentFight, DecoysJoinInFromSeventeenAndCostGlonkNothing) {
    Playtest game = fight_under_way();
    const auto decoy = [&] {
        return box_showing(game.world, spr_presentbank_out, spr_presentsnow_out, spr_presentveg_out,
                           spr_presentcard_out);
    };
    const auto wait_for_glonk = [&] {
        game.release_all().run_until([&] { return box_showing(game.world, spr_presentglonk_out); });
        game.run(1);
    };
    hunt_glonk_until(game, 18);
    // Boxes are compared at the same moment, one step after Glonk shows himself, once with 18 left
    // and once with 17.
    wait_for_glonk();
    EXPECT_FALSE(decoy());
    hunt_glonk_until(game, 17);
    wait_for_glonk();
    ASSERT_TRUE(decoy());

    // A thrown body is put right on the decoy, so the hit does not hang on aim. The decoy goes,
    // and the count stays at 17.
    Body& missile = game.world.spawn<Body>(Kind::obj_cheeseslime, decoy()->x, decoy()->y);
    missile.as<Creature>().thrown = true;
    game.run(1);
    EXPECT_FALSE(decoy());
    EXPECT_TRUE(game.drawn(spr_presentbank_dead) && game.drawn(spr_presentglonk_out));
    EXPECT_EQ(game.world.global.boxhp, 17);
}

TEST(PresentFight, IsLostOnTheClockAndStartsOver) {
    Playtest game = fight_under_way();
    // One hit is landed first, so that 20 at the next entry proves a fresh start.
    hunt_glonk_until(game, 19);
    // 99 seconds are 5940 steps, so a limit of 6000 just covers the whole clock.
    game.release_all().run_until(state_ejected, 6000);
    game.run_until([&] { return game.world.room() == Room::hub_room1; });
    EXPECT_FALSE(game.run(30).world.global.miniboss);

    drop_into(game.world, Room::strongcold_miniboss, Marker::E);
    game.run_until([&] { return game.world.global.miniboss; });
    EXPECT_EQ(game.world.global.boxhp, 20);
    EXPECT_EQ(game.world.count(Kind::obj_doorblocked), 2);
}

}  // namespace
}  // namespace draskel
