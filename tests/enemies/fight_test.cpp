// The player against ordinary enemies, by keys alone.
#include "art/enemies.hpp"
#include "enemies/arena.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

using namespace pad;

// play starts with the enemy already in the player's hands and may leave keys held. forward is the
// key that points at the enemy; it is passed in because a lambda that becomes a plain function
// pointer can capture nothing.
struct Finisher {
    const char* name;
    void (*play)(Arena& game, int forward);
    State through;
};

const Finisher finishers[] = {
    {"finishing blow", [](Arena& game, int) { game.tap(grab); }, state_finishingblow},
    {"uppercut", [](Arena& game, int) { game.hold(up).tap(grab); }, state_finishingblow},
    {"punch", [](Arena& game, int) { game.hold(dash).run(5).tap(grab); }, state_punch},
    {"wall smash", [](Arena& game, int forward) { game.hold(forward, dash); }, state_bump},
    {"piledriver", [](Arena& game, int) { game.hold(jump).run(12).tap(down); }, state_superslam},
    {"swing",
     [](Arena& game, int) {
         // Eight quick changes of direction start the swing. Its hitbox is checked before the
         // grab, as the state awaited afterwards is the same as for the plain finishing blow.
         for (int shake = 0; shake < 4; ++shake) game.tap(left).tap(right);
         EXPECT_TRUE(game.world.exists(Kind::obj_swingdinghitbox));
         game.tap(grab);
     },
     state_finishingblow},
};

TEST(Fight, EveryFinisherKillsAndPaysEitherWayForEitherCharacter) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        for (const int side : {1, -1}) {
            // Six finishers, two sides and two characters make 24 fights, each in a new Arena so
            // that the points start from 0.
            for (const Finisher& finisher : finishers) {
                SCOPED_TRACE(testing::Message() << finisher.name << side << char(character));
                Arena game;
                game.play_as(character).player().x = 640;
                const int forward = side > 0 ? right : left;
                // Turns the player to the chosen side before the enemy is there, since the grab
                // goes the way the player faces.
                game.tap(forward).run(5);
                game.enemy(Kind::obj_cheeseslime, 90 * side);
                game.grab();

                finisher.play(game, forward);
                // Waiting for the state first proves that the enemy died by this finisher. The
                // last wait below shows that the player is not left stuck in it.
                game.run_until(finisher.through);
                game.run_until_gone(Kind::obj_cheeseslime, 180);
                EXPECT_EQ(game.world.global.collect, 10);
                game.release_all().run_until(state_normal);
            }
        }
    }
}

TEST(Fight, AHeldEnemyRidesOverheadUntilACrouchDropsIt) {
    Arena game;
    const obj_baddie& slime = game.enemy(Kind::obj_cheeseslime, 90);
    game.grab();
    game.hold(right).run(30);
    EXPECT_EQ(slime.x, game.player().x);
    EXPECT_EQ(slime.y, game.player().y - 40);
    EXPECT_TRUE(game.drawn(spr_cheeseslime_held));

    // Right is let go before down is held, so that the player crouches on the spot. The slime is
    // dropped stunned but not thrown, and pays nothing.
    game.release(right).hold(down).run(10);
    EXPECT_EQ(slime.state, state_stun);
    EXPECT_FALSE(slime.thrown);
    EXPECT_EQ(game.world.global.collect, 0);
}

TEST(Fight, AToughEnemySurvivesAnUppercutButNotAPiledriver) {
    Arena game;
    const obj_baddie& cheese = game.enemy(Kind::obj_bigcheese, 90);
    game.grab();
    // thrown has to be seen set and then cleared, otherwise the second wait would end at once and
    // hp would be read before the flight was over.
    game.hold(up).tap(grab).release(up).run_until([&] { return cheese.thrown; });
    game.run_until([&] { return !cheese.thrown; });
    ASSERT_TRUE(game.world.exists(Kind::obj_bigcheese));
    EXPECT_EQ(cheese.hp, 4);

    game.grab();
    game.hold(jump).run(12).tap(down);
    game.run_until_gone(Kind::obj_bigcheese);
}

TEST(Fight, AThrownEnemyBreaksBlocksAndTakesAnotherWithIt) {
    Arena game("place = [{kind = 'obj_destroyable', cell = [16, 12]}]");
    game.enemy(Kind::obj_cheeseslime, 90);
    game.enemy(Kind::obj_bigcheese, 800);
    game.grab();
    game.hold(dash).run(2).tap(grab).release(dash);
    // obj_baddie stands for both enemies here, and obj_destructibles for the block, so one wait
    // covers the slime that is thrown and the cheese that it hits. They pay 10 and 20.
    game.run_until_gone(Kind::obj_baddie, 60);
    EXPECT_FALSE(game.world.exists(Kind::obj_destructibles));
    EXPECT_EQ(game.world.global.collect, 10 + 20);
}

TEST(Fight, TheSwingKillsWhatComesNearButNotWhatIsSwung) {
    Arena game;
    game.enemy(Kind::obj_cheeseslime, 90);
    game.grab();
    for (int shake = 0; shake < 4; ++shake) game.tap(left).tap(right);
    // It is put in after the swing has started, on the left and facing right, so it walks into the
    // hitbox. The player is still in state_grab at the end because the slime in hand is spared.
    game.enemy(Kind::obj_bigcheese, -130).image_xscale = 1;
    game.run_until_gone(Kind::obj_bigcheese, 60);
    EXPECT_EQ(game.player().state, state_grab);
}

TEST(Fight, WalkingIntoAnEnemyBumpsItAndLandingOnItBounces) {
    Arena game;
    const obj_baddie& slime = game.enemy(Kind::obj_cheeseslime, 100);
    game.hold(right).run_until([&] { return slime.in(state_stun); });
    EXPECT_EQ(game.player().movespeed, 0);
    EXPECT_EQ(slime.hsp, 2);
    game.release(right).run(30);

    // The same drop is played with and without jump held: the bounce is -9 without and -14 with
    // it.
    for (const bool held : {false, true}) {
        game.player().x = slime.x;
        game.player().y = track_y - 200;
        if (held) game.hold(jump);
        // The sound has been heard before in the second round, so the wait is for one more than
        // the count so far.
        const int stomps = game.heard(sfx_stompenemy);
        game.run_until([&] { return game.heard(sfx_stompenemy) > stomps; });
        EXPECT_EQ(game.player().vsp, held ? -14 : -9);
        game.run(90);
    }
    EXPECT_FALSE(game.player().hurted);
}

TEST(Fight, ARunnerAtTopSpeedScaresTheForkAwayAndPloughsThrough) {
    Playtest game(track(70, {"e.."}), "legend.e = 'obj_forknight'");
    // The fork must be seen scared before the blow is heard. The player is still in state_mach3
    // after it, so the hit does not stop the run.
    game.hold(right, dash).run_until([&] { return game.drawn(spr_forknight_scared); });
    game.run_until([&] { return game.heard(sfx_killingblow); });
    EXPECT_EQ(game.player().state, state_mach3);
    EXPECT_EQ(game.world.global.collect, 10);
}

TEST(Fight, AnArmedGrabShootsAndThePelletsWearDownWhatIsBehind) {
    Arena game;
    game.player().shotgunAnim = true;
    game.enemy(Kind::obj_cheeseslime, 90);
    const obj_baddie& cheese = game.enemy(Kind::obj_bigcheese, 300);
    // The slime at 90 has paid by the time the state begins. The pellets need longer to reach the
    // cheese at 300, which gets 30 steps.
    game.tap(grab).run_until(state_shotgun);
    EXPECT_EQ(game.world.global.collect, 10);
    game.run_until([&] { return cheese.hp < 5; }, 30);
    EXPECT_EQ(cheese.state, state_stun);
}

TEST(Fight, WhatLiesUnderALandedPiledriverIsWoundedAndEndsIt) {
    Arena game;
    game.enemy(Kind::obj_cheeseslime, 90);
    game.grab();
    const obj_player& p = game.player();
    // The cheese is put in only once the landing sprite shows, so the wound comes from the landing
    // and not from the fall.
    game.hold(jump).run(12).tap(down).run_until([&] { return p.shows(p.spr_piledriverland); });
    const obj_baddie& cheese = game.enemy(Kind::obj_bigcheese, 20);
    game.run_until([&] { return cheese.hp == 4; }, 3);
    EXPECT_EQ(p.state, state_normal);
    EXPECT_EQ(cheese.hsp, 5);
}

TEST(Fight, FireKillsButAnExplosionOnlyStuns) {
    Arena game;
    const obj_baddie& cheese = game.enemy(Kind::obj_bigcheese, 500);
    game.run(1);
    game.put(Kind::obj_bombexplosion, 500);
    game.run(2);
    EXPECT_EQ(cheese.state, state_stun);
    EXPECT_EQ(cheese.hp, 5);
    // Spawned at the cheese's own position, as the explosion may have moved it from 500.
    game.world.spawn(Kind::obj_firemouth_projectile, cheese.x, cheese.y);
    game.run_until_gone(Kind::obj_bigcheese, 2);
}

TEST(Fight, AHolderIsFreedWhenItsEnemyBreaksLooseOrIsBlownOutOfItsHands) {
    Arena pudding;
    pudding.enemy(Kind::obj_peasanto, 90);
    pudding.tap(grab).run_until(state_grab);
    // No key is pressed here: the enemy frees itself within 3 steps of being grabbed.
    pudding.run_until([&] { return !pudding.player().in(state_grab); }, 3);

    Arena blast;
    blast.enemy(Kind::obj_cheeseslime, 90);
    blast.grab();
    // The explosion goes off on the player in the middle of the piledriver, with hurted already
    // set. Without its enemy the player still has to come back to state_normal within 200 steps.
    blast.hold(jump).run(12).tap(down).player().hurted = true;
    blast.world.spawn(Kind::obj_bombexplosion, blast.player().x, blast.player().y);
    blast.release_all().run_until(state_normal, 200);
}

}  // namespace
}  // namespace draskel
