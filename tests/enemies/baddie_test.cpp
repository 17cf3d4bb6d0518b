/*
 * Lets enemies pace, cross slopes, be stunned, held, thrown and killed, and come out of a spawner,
 * then compares their state, the score and the drawn sprites with figures worked out from the
 * room. Rooms come from a text map, from the hills helpers or from Arena. Some tests play through
 * the buttons, others write state, stunned or speeds straight into the enemy and let the game run
 * on. Removing an enemy from the world counts as killing it, with corpse, points and combo.
 */
#include <algorithm>
#include <climits>
#include <cmath>

#include "art/enemies.hpp"
#include "art/fonts.hpp"
#include "enemies/arena.hpp"
#include "game.hpp"
#include "sounds.hpp"
#include "support/hills.hpp"

namespace draskel {
namespace {

TEST(Baddie, PacesBetweenWallsAndLedgesOverSlopes) {
    Playtest game(R"(
        #A...........#
        ##...........#
        #............#
        #......e.....#
        #.===####\...#
        #....#########
        ##############)",
                  "legend.e = 'obj_cheeseslime'");
    const Instance& slime = *game.world.first(Kind::obj_cheeseslime);
    Real leftmost = slime.x, rightmost = slime.x;
    for (int step = 0; step < 700; ++step) {
        game.run(1);
        leftmost = min(leftmost, slime.x);
        rightmost = max(rightmost, slime.x);
    }
    EXPECT_EQ(leftmost, 2 * 32 - 1);  // it finishes the step in which it turns
    // The wall stands at 13 * 32 = 416 and the slime reaches 15 pixels to its right. On the left
    // it turns at the platform's edge, at 2 * 32.
    EXPECT_EQ(rightmost, 13 * 32 - 15);
}

TEST(Baddie, PlantsItsFeetOnSlopesAndLeansWithThem) {
    Playtest game(hills_with('e', 20), "legend.e = 'obj_cheeseslime'");
    const auto& slime = game.world.first(Kind::obj_cheeseslime)->as<obj_baddie>();
    std::vector<double> slopes_met;
    int on_level = 0;
    float last_angle = 0;
    for (int step = 0; step < 700; ++step) {
        const std::optional<DrawSprite> drawn = figure_in(game.run(1).drawings(slime.sprite));
        ASSERT_TRUE(drawn);
        // The tilt may change by at most 10 degrees a step, so the figure eases into a slope
        // instead of snapping to it.
        EXPECT_LE(std::abs(drawn->angle - last_angle), 10) << "at " << slime.x.value();
        last_angle = drawn->angle;
        if (!slime.grounded || !slime.in(state_walk)) continue;
        if (const std::optional<HillSlope> slope = hill_slope_at(slime.x, 16)) {
            if (std::ranges::count(slopes_met, slope->angle()) == 0) {
                slopes_met.push_back(slope->angle());
            }
            const auto [x, y] = feet_of(*drawn);
            EXPECT_NEAR(x, slime.x.value(), 1) << "at " << slime.x.value();
            EXPECT_NEAR(y, hills_ground_at(slime.x), 2) << "at " << slime.x.value();
            // The product is positive when both angles have the same sign: it leans the right way,
            // by whatever amount.
            EXPECT_GT(drawn->angle * slope->angle(), 0) << "at " << slime.x.value();
        } else if (hills_level_at(slime.x, 100)) {
            // Far from a slope the drawing must match the position exactly; the stretches in
            // between get neither check.
            ++on_level;
            EXPECT_EQ(drawn->angle, 0) << "at " << slime.x.value();
            EXPECT_EQ(drawn->x, slime.x.value());
            EXPECT_EQ(drawn->y, slime.y.value());
        }
    }
    // Up a steep one and down a shallow one.
    EXPECT_EQ(slopes_met.size(), 2);
    // Without these two counts the loop could pass without having checked a slope or a level
    // stretch.
    EXPECT_GT(on_level, 50);
}

TEST(Baddie, HeldOverASlopeStaysOnItsHoldersHands) {
    Playtest game(hills_with('e', 4), "legend.e = 'obj_cheeseslime'");
    const auto& slime = game.world.first(Kind::obj_cheeseslime)->as<obj_baddie>();
    const obj_player& p = game.player();
    game.tap(pad::grab).run_until([&] { return p.shows(p.spr_haulingidle); });
    // How far above the holder's figure it is drawn.
    const auto lift = [&] {
        const std::optional<DrawSprite> held = figure_in(game.drawings(slime.sprite));
        const std::optional<DrawSprite> holder = figure_in(game.drawings(p.sprite));
        EXPECT_TRUE(held && holder);
        // EXPECT_TRUE doesn't stop the test, so an empty drawing has to be kept from being read. y
        // grows downwards, so holder minus held is how far the held one is lifted.
        return held && holder ? holder->y - held->y : 0;
    };
    const float on_level = lift();
    int on_slope = 0;
    game.hold(pad::right).run_until([&] {
        if (p.grounded && hill_slope_at(p.x, 16)) {
            ++on_slope;
            EXPECT_EQ(lift(), on_level) << "at " << p.x.value();
        }
        return p.x > 13 * 32;
    });
    ASSERT_TRUE(slime.in(state_grabbed));
    EXPECT_GT(on_slope, 5);
}

TEST(Baddie, SeesBirdsWhileDeeplyStunnedAndGetsUpWithAHop) {
    Arena game;
    obj_baddie& slime = game.enemy(Kind::obj_cheeseslime, 400);
    slime.state = state_stun;
    slime.stunned = 150;
    // After 50 of the 150 steps the bird is still there and one step later it is gone, so it marks
    // a stun with about 100 or more to go.
    EXPECT_TRUE(game.run(50).drawn(spr_enemybird));
    EXPECT_FALSE(game.run(1).drawn(spr_enemybird));
    EXPECT_GE(game.run_until([&] { return slime.in(state_walk); }), 100);
    EXPECT_LT(slime.y, track_y);
}

TEST(Baddie, PlacedWithoutWeightKeepsItsHeightAfterAStomp) {
    Playtest game(track(10, {"s", ".", ".", "."}),
                  "legend.s = { kind = 'obj_cheeseslime', grav = 0 }");
    const auto& slime = game.world.first(Kind::obj_cheeseslime)->as<obj_baddie>();
    game.player().x = slime.x;
    game.player().y = slime.y - 100;
    game.run_until([&] { return slime.in(state_stun); });
    // Moves the player off, so that a second stomp doesn't renew the stun.
    game.hold(pad::left).run_until([&] { return slime.in(state_walk); });
    game.run(30);
    EXPECT_EQ(slime.y, slime.ystart);
}

TEST(Baddie, BouncesOffAWallWhenStunnedAndDiesThereWhenThrown) {
    for (const bool thrown : {false, true}) {
        Arena game;
        obj_baddie& slime = game.enemy(Kind::obj_cheeseslime, 1000);
        slime.state = state_stun;
        slime.stunned = 100;
        slime.thrown = thrown;
        slime.hsp = 10;
        slime.vsp = -8;
        game.run_until_there_is(Kind::obj_bulletimpact);
        ASSERT_EQ(game.world.exists(Kind::obj_cheeseslime), !thrown);
        // When thrown it is dead by now, so slime is read only if it lived. The bounce turns 10
        // into -4.
        if (!thrown) {
            EXPECT_EQ(slime.hsp, -4);
        }
    }
}

TEST(Kill, PaysMoreAlongAComboToWhoeverIsCredited) {
    Arena game;
    const Globals& global = game.world.global;
    // Steps of 10, 20, 40, 80 and 80: the pay doubles along the combo up to 80.
    for (const int total : {10, 30, 70, 150, 230}) {
        game.world.remove(game.enemy(Kind::obj_cheeseslime, 300));
        EXPECT_EQ(global.collect, total);
    }
    game.run(1);
    EXPECT_TRUE(game.drawn(spr_cheeseslime_dead));
    EXPECT_EQ(game.world.output().hit_pause_ms, 5 * 50);

    obj_baddie& partners = game.enemy(Kind::obj_cheeseslime, 300);
    // Credits the partner: the sixth kill pays its 80 into collectN and leaves collect at 230.
    partners.grabbedby = 2;
    game.world.remove(partners);
    EXPECT_EQ(global.collectN, 80);

    // Time attack pays nothing for this kill, but it still counts for the combo, now 7.
    game.world.global.timeattack = true;
    game.world.remove(game.enemy(Kind::obj_cheeseslime, 300));
    EXPECT_EQ(global.collect, 230);
    EXPECT_EQ(global.combo, 7);
    game.run_until_gone(Kind::obj_sausageman_dead);
}

// The boxes of the two-digit numbers drawn in the world, one for each pair of glyphs.
std::vector<Box> numbers_drawn(const Playtest& game) {
    std::vector<Box> numbers;
    const std::vector<DrawSprite> glyphs = game.drawings(font_digits);
    for (std::size_t first = 0; first + 1 < glyphs.size(); first += 2) {
        // Starts inside out, so that the first glyph sets all four sides.
        Box box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        for (const DrawSprite& glyph : {glyphs[first], glyphs[first + 1]}) {
            const FrameInfo& info = font_digits->frames[glyph.frame];
            const int left = int(glyph.x) + info.left, top = int(glyph.y) + info.top;
            box = {std::min(box.left, left), std::min(box.top, top),
                   std::max(box.right, left + info.width), std::max(box.bottom, top + info.height)};
        }
        numbers.push_back(box);
    }
    return numbers;
}

// Three foes run down at one spot leave three scores stacked, and three corpses that can't be
// taken for the foe still standing further on.
TEST(Kill, LeavesScoresClearOfEachOtherAndCorpsesFainterThanTheLiving) {
    Arena game;
    // All three fall to one dash and pay 10, 20 and 40, two digits each, which makes the three
    // pairs of glyphs that numbers_drawn counts.
    for (int made = 0; made < 3; ++made) game.enemy(Kind::obj_cheeseslime, 400);
    game.enemy(Kind::obj_forknight, 700);
    game.hold(pad::right, pad::dash).run_until([&] { return game.world.global.combo == 3; });
    game.run(3);

    const std::vector<Box> numbers = numbers_drawn(game);
    ASSERT_EQ(numbers.size(), 3);
    for (std::size_t one = 0; one < numbers.size(); ++one) {
        for (std::size_t other = one + 1; other < numbers.size(); ++other) {
            EXPECT_FALSE(numbers[one].overlaps(numbers[other])) << one << " and " << other;
        }
    }

    const std::vector<DrawSprite> corpses = game.drawings(spr_cheeseslime_dead);
    ASSERT_FALSE(corpses.empty());
    for (const DrawSprite& corpse : corpses) EXPECT_LT(corpse.alpha, 0.7f);
    const std::vector<DrawSprite> living = game.drawings(spr_forknight_walk);
    ASSERT_EQ(living.size(), 1);
    EXPECT_EQ(living[0].alpha, 1);
    // A lower place in the drawing order puts the corpse behind.
    EXPECT_LT(game.drawn_at(spr_cheeseslime_dead), game.drawn_at(spr_forknight_walk));
}

TEST(Kill, LastsForTheRun) {
    Playtest game(R"(
        #A....^..e.#
        ############)",
                  "legend.e = 'obj_cheeseslime'");
    // No button is pressed: the slime walks to its death by itself, and that still pays 10.
    game.run_until([&] { return game.heard(sfx_killenemy); });
    drop_into(game.world, Room::rm_blank);
    game.run(1);
    EXPECT_FALSE(game.world.exists(Kind::obj_baddie));
    EXPECT_FALSE(game.world.exists(Kind::obj_sausageman_dead));
    EXPECT_EQ(game.world.global.collect, 10);
}

TEST(Spawner, ReplacesItsEnemyWhichIsWorthNothing) {
    Arena game(
        "place = [{kind = 'obj_baddiespawner', cell = [20, 12], content = 'obj_forknight'}]");
    game.run_until_there_is(Kind::obj_forknight);
    EXPECT_EQ(game.world.first<obj_baddie>()->state, state_stun);
    // Long enough for another to come, as that takes 115 steps below, yet the living one holds it
    // back.
    game.run(250);
    ASSERT_EQ(game.world.count(Kind::obj_forknight), 1);

    game.world.remove_all(Kind::obj_forknight);
    EXPECT_EQ(game.run_until_there_is(Kind::obj_forknight), 115);
    // One sum for all three: no combo, no points and no kill sound, with heard counting as 0 or 1.
    EXPECT_EQ(game.world.global.combo + game.world.global.collect + game.heard(sfx_killenemy), 0);
}

TEST(Spawner, OnlyTossesUpABomb) {
    Arena game(
        "place = [{kind = 'obj_baddiespawner', cell = [20, 12], content = 'obj_pizzagoblinbomb'}]");
    game.run_until_there_is(Kind::obj_pizzagoblinbomb);
    // Upwards is negative, so the bomb is still rising fast.
    EXPECT_LT(game.world.first(Kind::obj_pizzagoblinbomb)->as<Body>().vsp, -4);
}

}  // namespace
}  // namespace draskel
