/*
 * Sends the player into spikes and follows how long a hit lasts and what it costs. In the Hurt
 * fixture p and global refer into game, so game has to be declared before them. Durations are the
 * step counts that run_until() returns.
 */
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

// Two spikes, which a walker meets in the same step.
struct Hurt : testing::Test {
    Playtest game{track(12, {"^....", "^...."})};
    obj_player& p = game.player();
    Globals& global = game.world.global;

    // The spikes go once they have struck, so that what follows comes from that meeting alone.
    void walk_into_spikes() {
        game.hold(right).run_until(state_hurt);
        game.release(right).world.remove_all(Kind::obj_spike);
    }
};

TEST_F(Hurt, RunsItsCourse) {
    walk_into_spikes();
    EXPECT_EQ(game.heard(sfx_hurt), 1);
    EXPECT_EQ(game.run_until([&] { return !p.flash; }), 10);
    // With the 10 steps of flash this makes 60 in the state; blinking any earlier would end the
    // wait too soon.
    EXPECT_EQ(game.run_until([&] { return p.alpha == 0 || !p.in(state_hurt); }), 50);
    EXPECT_NE(p.state, state_hurt);

    std::string seen;
    for (int step = 0; step < 9; ++step) seen += game.run(1).player().alpha == 0 ? '.' : 'o';
    EXPECT_EQ(seen, "...ooo...");
    EXPECT_EQ(game.run_until([&] { return !p.hurted; }), 50);
    for (int step = 0; step < 6; ++step) EXPECT_EQ(game.run(1).player().alpha, 1);
    EXPECT_EQ(global.playerhealth, 5);
}

TEST_F(Hurt, PushesTheWayTheHazardFacesAndComesBackOffWalls) {
    walk_into_spikes();
    EXPECT_EQ(game.run(1).player().hsp, 8);
    game.run_until([&] { return p.hsp < 0; }, 58);
    EXPECT_EQ(p.xscale, -1);
}

TEST_F(Hurt, CostsTheBackupThenTheGunThenAHundredPoints) {
    p.shotgunAnim = p.backupweapon = true;
    global.collect = 150;
    const struct {
        bool armed;
        // The third hit takes 150 points to 50 and scatters 10 pieces; the fourth takes the last
        // 50, stops at 0 and scatters none.
        int points, pieces, hurts;
    } after[] = {{true, 150, 0, 0}, {false, 150, 0, 0}, {false, 50, 10, 1}, {false, 0, 0, 2}};
    for (const auto& [armed, points, pieces, hurts] : after) {
        game.world.spawn(Kind::obj_spike, p.x, p.y);
        game.run_until(state_hurt, 1);
        EXPECT_FALSE(p.backupweapon);
        EXPECT_EQ(p.shotgunAnim, armed);
        EXPECT_EQ(global.collect, points);
        EXPECT_EQ(game.world.count(Kind::obj_pizzaloss), pieces);
        EXPECT_EQ(global.hurtcounter, hurts);
        game.world.remove_all(Kind::obj_spike);
        // Waits until the player can be hurt again, or the next spike would prove nothing.
        game.run_until([&] { return !p.hurted; });
    }
}

}  // namespace
}  // namespace draskel
