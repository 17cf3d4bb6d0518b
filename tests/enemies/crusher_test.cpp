/*
 * Fights the crusher in its real room, with two helpers that stand for the player's moves. stomp()
 * brings the boss into state_stun, and ram() then takes health from it by a running hit, so ram()
 * has to follow a stomp. The other tests place the player or a thrown enemy at a chosen distance
 * from the boss and watch what the meeting does to either side.
 */
#include "art/bosses.hpp"
#include "core/enemy.hpp"
#include "game.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// The real arena, from the end of its versus screen.
class CrusherFight : public Playtest {
public:
    CrusherFight() {
        run(1);
        drop_into(world, Room::boss_room1);
        // Set after entering and before the screen ends, so that the screen finds no free place to
        // move the player to. The 300 steps below are its whole length.
        player().player_x = -1;
        run(300);
    }

    bool won() const { return !world.exists(Kind::obj_glonkcrusher); }
    // Valid only while the boss exists, so it must not be called once won() is true.
    obj_baddie& boss() const { return world.first(Kind::obj_glonkcrusher)->as<obj_baddie>(); }
    void steer_to(Real x) { release(left, right).hold(x > player().x ? right : left); }

    // Meets it in the air while it is on the floor, winding up.
    void stomp() {
        // Aims anew on each step, as the boss moves. If 1000 steps pass without a stun, the
        // assertion at the end fails, but it leaves only this helper and the test goes on.
        for (int step = 0; step < 1000 && !boss().in(state_stun); ++step) {
            steer_to(boss().x);
            const bool close = abs(boss().x - player().x) < 170 && boss().grounded;
            if (close && player().grounded && !player().key_jump2) hold(jump);
            // Letting go on the way down makes the next jump a new press, should this one miss.
            if (player().vsp > 1) release(jump);
            run(1);
        }
        release_all();
        ASSERT_EQ(boss().state, state_stun);
    }

    // Backs off towards the middle of the floor, and runs at it.
    void ram() {
        // Picks the side with more floor: with the boss right of the middle, side is -1 and the
        // player backs off to the left until more than 260 away.
        const int side = boss().x > world.room_width() / 2 ? -1 : 1;
        const int hp = boss().hp;
        release_all().hold(side > 0 ? right : left);
        run_until([&] { return (player().x - boss().x) * side > 260; });
        steer_to(boss().x);
        // Also ends if the stun runs out first. No health is lost then, and the caller's check of
        // bosshealth fails.
        hold(dash).run_until([&] { return boss().hp < hp || !boss().in(state_stun); });
        release_all();
    }
};

TEST(Crusher, FallsToAStompAndFiveRunningHitsAndPaysNothing) {
    CrusherFight game;
    game.stomp();
    // Eight slices stand for 5 hp, rounded up: after one hit 8 * 4 / 5 = 6.4 shows as 7, after two
    // 4.8 shows as 5.
    for (const int slices : {7, 5, 4, 2, 0}) {
        game.ram();
        ASSERT_EQ(game.world.global.bosshealth, slices);
    }
    game.run_until([&] { return game.won(); }, 60);
    EXPECT_TRUE(game.drawn(spr_glonkcrusher_dead) && game.drawn(spr_glonk_dead));
    EXPECT_FALSE(game.run(2).world.exists(Kind::obj_glonky));
    EXPECT_EQ(game.world.global.collect, 0);

    drop_into(game.world, Room::boss_room1);
    EXPECT_EQ(game.world.global.bosshealth, 8);
}

TEST(Crusher, BoxesWhoeverItLandsOnAndTheSparkSetsThemFree) {
    CrusherFight game;
    game.player().x = game.boss().x - 170;
    game.run_until(state_boxxeddras);
    EXPECT_LE(abs(game.player().x - game.boss().x), 3);
    EXPECT_EQ(game.run(30).heard(sound_touchspike), 1);

    game.hold(left).run_until([&] { return !game.player().in(state_boxxeddras); });
}

TEST(Crusher, ThrowsBackARunnerUnlessItIsStunned) {
    CrusherFight game;
    game.player().x = game.boss().x - 400;
    game.hold(right, dash).run_until(state_bump);
    // Thrown back to the left, away from the boss. The same run costs the boss health when it is
    // stunned.
    EXPECT_EQ(game.player().hsp, -10);
    EXPECT_EQ(game.boss().hp, 5);
}

TEST(Crusher, LeapsAgainAfterAStunAndKeepsOneMinionThatIsWorthNothing) {
    CrusherFight game;
    game.stomp();
    game.player().x = 100;
    game.run_until([&] { return game.boss().shows(spr_glonkcrusher_air); });
    game.run_until([&] { return game.world.exists(Kind::obj_glonky); });
    Instance& minion = *game.world.first(Kind::obj_glonky);
    // The id tells the first minion from a later one that took its place, which a count of 1 would
    // not.
    const Id first = minion.id;
    game.run(200);
    ASSERT_TRUE(game.world.exists(first));
    EXPECT_EQ(game.world.count(Kind::obj_glonky), 1);

    game.world.remove(minion);
    EXPECT_EQ(game.world.global.collect, 0);
}

TEST(Crusher, AThrownEnemyStunsItAndCostsNoHealth) {
    CrusherFight game;
    auto& missile = game.world.spawn<obj_baddie>(Kind::obj_cheeseslime, game.boss().x - 150,
                                                 game.boss().y - 50);
    // These fields make the slime a thrown enemy without a player to throw it. At 20 a step it
    // covers the 150 to the boss well within the 12 steps.
    missile.state = state_stun;
    missile.stunned = 200;
    missile.thrown = true;
    missile.grounded = false;
    missile.hsp = 20;
    game.run(12);
    EXPECT_EQ(game.boss().state, state_stun);
    EXPECT_EQ(game.boss().hp, 5);
    EXPECT_EQ(game.heard(sound_tackleenemy), 1);
}

}  // namespace
}  // namespace draskel
