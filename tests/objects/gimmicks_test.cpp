/*
 * Sends a player into springs, pads, slippery floors and carriers and checks the speed, state or
 * place it ends up with. Each test draws its own small map, binds letters to kinds in a legend,
 * holds keys until a state is reached and then compares. References to instances are kept across
 * steps where the thing outlives the check, such as the taxi, the hand and the barrel spawner.
 */
#include "objects/yard.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

TEST(Gimmicks, ASpringLaunchesOnceAllTheWayToTheCeiling) {
    Yard game(track(2, {"g"}), "legend.g = 'obj_superspring'");
    game.hold(pad::right).run_until(state_Sjump);
    game.release_all().run_until(state_Sjumpland);
    // Exactly one release sound means that the spring did not fire again on the way to the
    // ceiling.
    EXPECT_EQ(game.heard(sound_superjumprelease), 1);
}

TEST(Gimmicks, ASideSpringTurnsARunRound) {
    Yard game(track(10, {"g...."}), "legend.g = { kind = 'obj_sidesuperspring', xscale = -1 }");
    game.hold(pad::right, pad::dash).run_until(state_mach2);
    // Only right is let go, while dash stays held. The player must come out of the turn still
    // running, in the same state and at a speed of at least 10.
    game.release(pad::right).run_until([&] { return game.player().hsp < 0; });
    EXPECT_EQ(game.player().state, state_mach2);
    EXPECT_GE(game.player().movespeed, 10);
}

TEST(Gimmicks, ATomatoBouncesHigherWithJumpHeld) {
    for (const auto& [held, speed] : {std::pair{false, -11}, {true, -20}}) {
        Yard game("\n#A#\n#.#\n#.#\n#.#\n#g#\n###", "legend.g = 'obj_tomatoblock'");
        if (held) game.run(2).hold(pad::jump);
        // Negative vsp is upwards, so this stops at the first step of the bounce, when the speed
        // is still the one the block gave.
        game.run_until([&] { return game.player().vsp < 0; });
        EXPECT_EQ(game.player().vsp, speed);
    }
}

TEST(Gimmicks, ADashPadGivesTopSpeedAndPointsBackInTheEscape) {
    for (const auto& [escape, way] : {std::pair{false, 1}, {true, -1}}) {
        Yard game(track(3, {"g......"}), "legend.g = 'obj_dashpad'");
        // Set after the room was built, so the pad has to go by the flag as it is during play.
        game.global().panic = escape;
        // Reaching the state in under 30 steps shows that the pad gave the speed. With the escape
        // on, the player ends up facing left although right is held.
        EXPECT_LT(game.hold(pad::right, pad::dash).run_until(state_mach3), 30);
        EXPECT_EQ(game.player().movespeed, 14);
        EXPECT_EQ(game.player().xscale, way);
    }
}

TEST(Gimmicks, IceAndWetFloorsSendAWalkerSliding) {
    const std::pair<std::string_view, int> floors[] = {{"\n#A..g...#\n#########", 8},
                                                       {"\n#A......#\n###ii####", 12}};
    for (const auto& [map, speed] : floors) {
        Yard game(map, "legend = { g = 'obj_wetfloor', i = 'obj_iceblock' }");
        game.hold(pad::right).run_until(state_slipnslide);
        EXPECT_EQ(game.player().movespeed, speed);
    }
}

TEST(Gimmicks, CheeseGrowsBackButNotIntoAPlayer) {
    Yard game("\n#....#\n#A...#\n#g...#\n######", "legend.g = 'obj_destructibleplatform'");
    // The reference stays good because the cheese only turns invisible and is not removed.
    const Instance& cheese = *game.world.first(Kind::obj_destructibleplatform);
    game.run_until([&] { return !cheese.visible; });
    // The player has dropped into the place of the cheese and stands there, so 150 steps must not
    // bring it back.
    EXPECT_FALSE(game.run(150).drawn(cheese.sprite));
    game.hold(pad::right).run(30).release_all();
    // Asks for something solid at the spot, as a cheese that was merely drawn again would not
    // carry anyone.
    EXPECT_TRUE(game.world.at_point(cheese.x, cheese.y, Kind::obj_solid));
}

TEST(Carriers, ATaxiSetsItsFareDownAtTheSignAndReturnsToItsRank) {
    Yard game(track(3, {"t" + std::string(70, '.') + "s" + std::string(20, '.')}),
              "legend = { t = 'obj_taxi', s = 'obj_stopsign' }");
    const Instance& taxi = *game.world.first(Kind::obj_taxi);
    game.hold(pad::right).run_until(state_taxi);
    // The player rides unseen, and the ride must go on without a key.
    EXPECT_FALSE(game.release_all().run(5).drawn(game.player().sprite));

    game.run_until(state_normal);
    EXPECT_EQ(game.player().x, game.world.first(Kind::obj_stopsign)->x);
    EXPECT_TRUE(game.run(1).drawn(game.player().sprite));
    // By the time the player is set down the taxi is back at its starting x, so the check needs no
    // further wait.
    EXPECT_EQ(taxi.x, taxi.xstart);
    game.run_until_gone(Kind::obj_taxidud);
}

TEST(Carriers, TheHandHaulsItsCatchThroughWallsToTheCornerAndGoesHome) {
    Yard game(R"(
        ......########
        ......########
        ......########
        ......#...h..#
        ......#......#
        ......#......#
        ......#...A..#
        ##############)",
              "legend.h = 'obj_grabbiehand'");
    const Instance& hand = *game.world.first(Kind::obj_grabbiehand);
    game.run_until(state_freefall);
    // Distance is taken from the room's origin, the top left corner. The player started in a
    // closed chamber, so it can get there only through the walls.
    EXPECT_LE(hypot(game.player().x, game.player().y), 13);
    game.run(200);
    EXPECT_LE(hypot(hand.x - hand.xstart, hand.y - hand.ystart), 9);
}

TEST(Carriers, TheHandNeverLetsGoInsideAWall) {
    Yard game(track(8, {"h", ".", ".", "."}), "legend.h = 'obj_grabbiehand'");
    game.hold(pad::right).run_until(state_freefall);
    game.release_all().run_until(state_normal);
    // Standing at track height means that the player was let go in the open and fell back to the
    // floor.
    EXPECT_EQ(game.player().y, track_y);
}

TEST(Barrels, ARunKnocksOneAwayAndItsSpawnerReplacesItOutOfSight) {
    Yard game(track(8, {"b" + std::string(70, '.')}), "legend.b = 'obj_barrelspawner'");
    const Instance& spawner = *game.world.first(Kind::obj_barrelspawner);
    game.hold(pad::right, pad::dash).run_until(state_tackle);
    game.release_all().run(40);
    EXPECT_GT(game.world.first(Kind::obj_barrel)->x, spawner.x + 32);

    // Moves the player far off, so that the spawner is out of sight and may replace its barrel.
    game.player().x = 2000;
    game.run(5);
    // One barrel, now at the spawner, means that the old one was cleared away and not joined by a
    // second. It is asserted because the next line dereferences the result.
    ASSERT_EQ(game.count(Kind::obj_barrel), 1);
    EXPECT_EQ(game.world.first(Kind::obj_barrel)->x, spawner.x);
}

}  // namespace
}  // namespace draskel
