/*
 * Tests the grab dash and what follows when it catches an enemy. The first tests use an empty
 * track; the rest share a fixture, run for both characters, that has already picked up a slime.
 * From there each test carries, throws, swings, drops or loses it. The blows end in
 * expect_a_kill(), which checks the enemy, the score and the player's return to normal.
 */
#include "enemies/arena.hpp"
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

TEST(GrabDash, SpeedsUpToItsCharactersLimit) {
    for (const auto& [character, first] :
         {std::pair{Character::draskel, 6}, {Character::glonk, 4}}) {
        Playtest game(track(30));
        game.play_as(character).run(1).tap(grab);
        EXPECT_EQ(game.run(1).player().hsp, first);
        // Eight steps add 4 to the speed, so 6 becomes 10 and 4 becomes 8.
        EXPECT_EQ(game.run(8).player().hsp, first + 4);
        game.run_until(state_normal);
        EXPECT_FALSE(game.world.audio.playing(sfx_suplexdash));
    }
}

TEST(GrabDash, LeadsIntoOtherMoves) {
    const struct {
        int key;
        int run_up;
        State next;
    } cases[] = {
        {dash, 30, state_mach2},
        {down, 30, state_crouchslide},
        {left, 30, state_normal},
        {right, 2, state_bump},
    };
    for (const auto& [key, run_up, next] : cases) {
        Playtest game(track(run_up));
        const obj_player& p = game.run(1).tap(grab).hold(key).player();
        // Waits for the dash to end in whatever way, so that a wrong move shows up as a wrong
        // state below.
        game.run_until([&] { return !p.in(state_handstandjump); });
        EXPECT_EQ(p.state, next);
    }
}

TEST(GrabDash, WorksOnceInEachJump) {
    Playtest game(track(30));
    // Turning left breaks off the first dash in the air, so the second grab is refused because of
    // the jump and not because a dash is running.
    game.hold(jump).run(15).tap(grab).run(2).tap(left).run(1).tap(grab);
    EXPECT_EQ(game.player().state, state_jump);
    EXPECT_EQ(game.heard(sfx_suplexdash), 1);
}

// Player 1 has picked up an enemy.
struct Carrying : testing::TestWithParam<Character> {
    // Declared first because p and held refer into it. They stay bound to this game, even when a
    // test copies it.
    Arena game;
    obj_player& p = game.player();
    obj_baddie& held = game.enemy(Kind::obj_cheeseslime, 100);

    void SetUp() override {
        game.play_as(GetParam()).tap(grab).run_until(state_grab);
        // The pick-up is finished once the hauling pose shows; earlier keys would fall into the
        // middle of it.
        game.run_until([&] { return p.shows(p.spr_haulingidle); });
    }
    void shake_it() {
        // Seven taps, right first and last, so the player ends up facing right again.
        for (int step = 0; step < 7; ++step) game.tap(step % 2 == 0 ? right : left);
    }
    void expect_a_kill() {
        game.run_until_gone(Kind::obj_baddie);
        // One kill's worth: a blow that scored twice would give more.
        EXPECT_EQ(game.world.global.collect, 10);
        game.release_all().run_until(state_normal);
    }
};

INSTANTIATE_TEST_SUITE_P(Both, Carrying, testing::Values(Character::draskel, Character::glonk));

TEST_P(Carrying, WalksAndJumpsWithIt) {
    game.hold(right).run(20);
    EXPECT_EQ(p.hsp, 6);
    EXPECT_EQ(rise(game.hold(jump)), 132);
    game.run_until([&] { return p.shows(p.spr_haulingwalk); });
    // The enemy is held 40 pixels above the player's own position.
    EXPECT_EQ(held.y, p.y - 40);
}

TEST_P(Carrying, EndsInAFinishingBlow) {
    game.tap(grab).run_until([&] { return held.thrown; });
    EXPECT_GT(held.hsp, 20);
    expect_a_kill();
}

TEST_P(Carrying, EndsInAnUppercut) {
    game.hold(up).tap(grab).run_until([&] { return held.thrown; });
    EXPECT_LT(held.vsp, -20);
    expect_a_kill();
}

TEST_P(Carrying, EndsInAPiledriver) {
    // The 15 steps bring the player well off the ground, since down on the floor drops the enemy
    // instead.
    game.hold(jump).run(15).tap(down).run_until(state_superslam, 0);
    game.run_until(state_jump);
    EXPECT_EQ(game.heard(sfx_groundpound), 1);
    expect_a_kill();
}

TEST_P(Carrying, EndsInAChargeAndAPunch) {
    game.hold(dash).run(10);
    EXPECT_EQ(p.hsp, 10);
    // Grab is tapped while dash is still held, so that the blow comes out of the charge.
    game.tap(grab).release(dash);
    EXPECT_EQ(p.state, state_punch);
    expect_a_kill();
}

TEST_P(Carrying, EndsAgainstAWallHoweverToughItIs) {
    // More health than an ordinary blow has to deal with; the wall must still kill in one hit.
    held.hp = 9;
    game.hold(dash).run_until(state_bump);
    EXPECT_EQ(game.heard(sfx_heavyhit), 1);
    expect_a_kill();
}

TEST_P(Carrying, SwingsItWhenShakenUntilTheSwingRunsDown) {
    shake_it();
    EXPECT_EQ(p.sprite, p.spr_swingding);
    // Close enough to be struck by the swing. It is the one that dies, so the count of 1 below is
    // the held enemy, dropped and stunned.
    game.enemy(Kind::obj_cheeseslime, 45);
    EXPECT_EQ(game.run_until(state_normal), 194);
    EXPECT_EQ(game.run(1).world.count(Kind::obj_baddie), 1);
    EXPECT_EQ(held.state, state_stun);
}

TEST_P(Carrying, StrikesAtOnceOutOfASwing) {
    shake_it();
    game.tap(grab).run(1);
    EXPECT_TRUE(held.thrown);
    expect_a_kill();
}

TEST_P(Carrying, DropsItToCrouch) {
    game.hold(down).run(2);
    EXPECT_EQ(p.state, state_crouch);
    EXPECT_EQ(held.state, state_stun);
    EXPECT_FALSE(held.thrown);
}

TEST_P(Carrying, IsFreedWhenTheEnemyDiesOrBreaksLoose) {
    game.hold(jump).run(15).tap(down).run(2);
    // In the copy the enemy is removed, while here it merely breaks loose; held belongs to this
    // game, so the copy is unaffected.
    Playtest other = game;
    held.state = state_stun;
    other.world.remove_all(Kind::obj_baddie);
    EXPECT_EQ(game.run(1).player().state, state_normal);
    EXPECT_EQ(other.run(1).player().state, state_normal);
}

}  // namespace
}  // namespace draskel
