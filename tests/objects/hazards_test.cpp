/*
 * Checks what traps, falling things, fire and moving set pieces do to the player and to each
 * other. The bear trap tests share one setup, walking right into the trap until state_bossintro,
 * and then part ways: pressing free, watching the prompt, being pulled out or dying. Others switch
 * panic on in mid-room, because sauce, pillars and the boulder change their behaviour with it.
 * Exact counts and step numbers are part of what is checked.
 */
#include "art/hazards.hpp"
#include "art/traps.hpp"
#include "core/enemy.hpp"
#include "objects/yard.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

TEST(Hazards, RisingSauceLeavesCopiesOnlyWhereItHasMoved) {
    Yard game(track(6, {"sss"}), "legend.s = 'obj_risingboilingsauce'");
    EXPECT_EQ(game.run(100).world.count(Kind::obj_boilingsauce), 1);
    game.global().panic = true;
    // Without the escape 100 steps leave a single copy, and as many steps with it add ten more, so
    // copies do not come at every step.
    EXPECT_EQ(game.run(100).world.count(Kind::obj_boilingsauce), 11);
}

TEST(Hazards, AnOutletCostsOneHurt) {
    Yard game(track(0, {"..........", "e........."}), "legend.e = 'obj_movingoutlet'");
    game.global().collect = 250;
    game.run_until(state_hurt);
    EXPECT_EQ(game.count(Kind::obj_pizzaloss), 12);
    // The player has not been steered away, yet only 100 of the 250 is gone. A second hurt would
    // have cost more.
    EXPECT_EQ(game.run(50).world.global.collect, 150);
}

TEST(Hazards, ABearTrapHoldsUntilFourPressesOnTheGround) {
    Yard game(track(2, {"t...."}), "legend.t = 'obj_beartrap'");
    game.hold(pad::right).run_until(state_bossintro);
    for (const int key : {pad::jump, pad::grab, pad::dash, pad::jump}) {
        ASSERT_EQ(game.run(25).player().state, state_bossintro);
        EXPECT_EQ(game.count(Kind::obj_press), 1);
        // The second tap follows after three steps and must not count. If it did, two rounds would
        // make four presses and the state check in the third would fail.
        game.tap(key).run(3).tap(key);
    }
    EXPECT_EQ(game.player().state, state_hurt);
    EXPECT_EQ(game.count(Kind::obj_press), 0);
    game.run_until_gone(Kind::obj_beartrap);
    game.run_until(state_normal);
}

TEST(Hazards, ABearTrapThatHasLetGoFlashesItsPromptForEachTouchOnItsWayDown) {
    Yard game(track(2, {"t...."}), "legend.t = 'obj_beartrap'");
    game.hold(pad::right).run_until(state_bossintro);
    // Here the fourth press is not followed by further steps, so the player is still held and the
    // prompt can be watched from the last press on.
    for (int presses = 0; presses < 4; ++presses) game.run(25).tap(pad::jump);
    ASSERT_EQ(game.player().state, state_bossintro);
    // The id tells a new prompt from one that stayed. Below, each prompt seen must differ from the
    // one before, so none lasts into a second step.
    Id last = game.world.first(Kind::obj_press)->id;
    int flashes = 0;
    while (game.world.exists(Kind::obj_beartrap)) {
        game.run(1);
        ASSERT_LE(game.count(Kind::obj_press), 1);
        const Instance* prompt = game.world.first(Kind::obj_press);
        if (!prompt) continue;
        EXPECT_NE(prompt->id, last);
        EXPECT_EQ(prompt->y, game.world.first(Kind::obj_beartrap)->y - 75);
        EXPECT_TRUE(game.drawn(spr_press));
        last = prompt->id;
        ++flashes;
    }
    EXPECT_EQ(game.player().state, state_hurt);
    // Makes sure that the loop saw at least one prompt, as its checks are skipped in steps without
    // one.
    EXPECT_GT(flashes, 0);
    EXPECT_FALSE(game.run(1).drawn(spr_press));
}

TEST(Hazards, ABearTrapFallsAwayFromACatchThatIsTakenFromIt) {
    Yard game(track(2, {"t...."}), "legend.t = 'obj_beartrap'");
    game.hold(pad::right).run_until(state_bossintro);
    // Takes the player out of the trap without any press, as something else in the room might do.
    game.player().x -= 64;
    game.run_until_gone(Kind::obj_beartrap);
    EXPECT_EQ(game.count(Kind::obj_press), 0);
    game.run_until(state_normal);
}

TEST(Hazards, ABearTrapDoesNotKeepThePlayerFromDying) {
    Yard game(track(2, {"t...."}), "legend.t = 'obj_beartrap'");
    game.hold(pad::right).run_until(state_bossintro);
    game.global().playerhealth = 0;
    EXPECT_EQ(game.run(10).player().state, state_gameover);
    EXPECT_LE(game.count(Kind::obj_press), 1);
}

TEST(Hazards, WhatFallsOnAPlayerStunsItForAWhile) {
    const std::string_view rooms[] = {
        "\n#.b......#\n#........#\n#........#\n#........#\n#.A......#\n##########",
        "\n#........#\n#g.r.....#\n####.....#\n#........#\n#........#\n#....A...#\n##########",
    };
    for (const std::string_view map : rooms) {
        Yard game(map,
                  "legend = { b = 'obj_bowlingball', g = 'obj_glonktrap_rock', "
                  "r = 'obj_glonkrock' }");
        // Only the second room has the rock, and there the player must stand 20 pixels further
        // left.
        game.player().x -= game.world.exists(Kind::obj_glonkrock) ? 20 : 0;
        game.run_until(state_stunned);
        game.run_until(state_normal);
        // Each room lacks one of these two kinds, and for that one the wait has nothing to do.
        game.run_until_gone(Kind::obj_bowlingball);
        game.run_until_gone(Kind::obj_glonktrap_rock);
    }
}

TEST(Hazards, CutterBladesGoWhereTheirArmsTakeThem) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"obj_pizzacutter1", "\n#.......#\n#..c....#\n#.......#\n#.......#\n#..A....#\n#########"},
        {"obj_pizzacutterthwomp1",
         "\n#########\n#..c....#\n#.......#\n#.......#\n#.......#\n#.......#\n#..A....#\n########"
         "#"},
    };
    for (const auto& [arm, map] : cases) {
        // The list puts arm and blade in the same cell.
        Yard game(map, "legend.c = ['" + std::string(arm) + "', 'obj_pizzacutter2']");
        // The limit of 60 steps proves that the blade comes round to the player, and the lower
        // bound of 20 that it had to travel first.
        EXPECT_GT(game.run_until(state_hurt, 60), 20) << arm;
    }
}

TEST(SetPieces, MiniPillarsSwapPlacesWhenTheEscapeStarts) {
    Yard game(track(2, {"p...q.."}),
              "legend = { p = 'obj_minipillar', q = 'obj_reverseminipillar' }");
    // Lets go of the other direction first, then walks for 90 steps, long enough to come to rest
    // against whatever is solid.
    const auto walk_to_stop = [&](int key) {
        return game.release_all().hold(key).run(90).player().x;
    };
    // The pillars stand in columns 4 and 8, and the player stops 15 pixels short of an edge. It
    // passes the first and stops at 256 - 15 = 241. In the escape the first one blocks at 160 + 15
    // = 175, the second lets it by, and the wall in column 11 stops it at 337.
    EXPECT_EQ(walk_to_stop(pad::right), 8 * 32 - 15);
    game.global().panic = true;
    EXPECT_EQ(walk_to_stop(pad::left), 5 * 32 + 15);
    EXPECT_EQ(walk_to_stop(pad::right), 11 * 32 - 15);
}

TEST(SetPieces, ATrapFloorGoesAllAtOnce) {
    Yard game("\n#A.....#\n###tttt#\n#......#\n########", "legend.t = 'obj_tutorialtrap'");
    game.hold(pad::right).run_until([&] { return game.count(Kind::obj_tutorialtrap) < 4; });
    // The count is taken in the step in which the first piece goes. Sixteen bits of debris are
    // four for each of the four pieces, so all went together.
    EXPECT_EQ(game.count(Kind::obj_debris), 16);
}

TEST(RivalTraps, ThrowersShareOneBombWhichBurnsFor100Steps) {
    Yard game(track(10, {"g.g............"}), "legend.g = 'obj_glonkbombspawner'");
    for (int round = 0; round < 2; ++round) {
        game.run_until_there_is(Kind::obj_bomb);
        // Two throwers stand in the room, yet there is one bomb. The second round shows that
        // another is thrown once the first has burnt out.
        EXPECT_EQ(game.count(Kind::obj_bomb), 1);
        EXPECT_EQ(game.run_until_gone(Kind::obj_bomb), 100);
        EXPECT_EQ(game.count(Kind::obj_bombexplosion), 1);
    }
}

TEST(RivalTraps, TheBoulderWaitsForTheEscapeAndRollsUntilAWall) {
    Yard game(R"(
        #.............#
        #.b...........#
        #.............#
        #.....d.......#
        ########\.....#
        #########\..A.#
        ###############)",
              "legend = { b = 'obj_boulder', d = 'obj_glonkdynamite' }");
    const Instance& boulder = *game.world.first(Kind::obj_boulder);
    game.player().x = boulder.x + 90;
    // Stands the player on the floor of the upper level, whose top is at 4 * 32 = 128.
    game.player().y = 128 - feet;
    // The comma runs 30 steps before the comparison. EXPECT_EQ takes the boulder's y by reference,
    // so it is read after those steps and must still equal the starting height.
    EXPECT_EQ(boulder.y, (game.run(30), boulder.ystart));

    game.global().panic = true;
    game.run_until(state_stunned);
    game.run_until([&] { return boulder.x > 400; });
    // The boulder ends here, so from now on the reference above must not be used.
    game.run_until_gone(Kind::obj_boulder);
    EXPECT_EQ(game.count(Kind::obj_glonkdynamite), 0);
}

TEST(RivalTraps, APuddingLightsHayOnlyWhileItIsAflame) {
    Yard game(track(14, {"p...h.."}),
              "legend = { p = { kind = 'obj_peasanto', image_xscale = 1 }, h = 'obj_haystack' }");
    auto& pudding = game.world.first(Kind::obj_peasanto)->as<obj_baddie>();
    const Instance& hay = *game.world.first(Kind::obj_haystack);
    // Waits until the pudding has turned away from the hay on its right, and the 30 steps that
    // follow must not set the hay alight either.
    game.run_until([&] { return pudding.facing() < 0; });
    EXPECT_TRUE(game.run(30).drawn(spr_haystack));

    // Turned back towards the hay and put into the stun state by hand, it has 120 steps to light
    // it.
    pudding.image_xscale = 1;
    pudding.state = state_stun;
    game.run_until([&] { return hay.shows(spr_haystackburning); }, 120);
}

TEST(RivalTraps, AMatchLightsEveryBaleThatTouchesTheOneItHits) {
    Yard game(track(6, {"..g.....", "........", "........", "hhhh.h.."}),
              "legend = { g = 'obj_glonkhotair', h = 'obj_haystack' }");
    game.run(150);
    std::string fire;
    for (const Instance& hay : game.world.all(Kind::obj_haystack)) {
        fire += hay.shows(spr_haystackburning) ? '^' : '-';
    }
    // One mark for each bale from left to right. The four that touch all burn, and the empty cell
    // keeps the fire from the fifth.
    EXPECT_EQ(fire, "^^^^-");
    game.run_until_gone(Kind::obj_glonkhotair);
}

}  // namespace
}  // namespace draskel
