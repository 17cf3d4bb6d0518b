/*
 * Drives a character over the hills, walking and then running, and compares the drawn figure with
 * the ground beneath it. The watch advances the game one step at a time and looks after each, so
 * that no drawn frame between the start and the goal goes unchecked. It also counts the steps it
 * judged on slopes and on level ground, and the test reads these counts at the end, because a run
 * that met no slope would otherwise pass without checking anything.
 */
#include <cmath>

#include "art/effects.hpp"
#include "player/characters.hpp"
#include "support/hills.hpp"

namespace draskel {
namespace {

using namespace pad;

// Watches how player 1 is drawn in each step, over the hills.
struct HillWatch {
    Playtest& game;
    const obj_player& p = game.player();
    // Starting at 0 means that the first figure drawn must already be within 10 degrees of
    // upright.
    float last_angle = 0;
    int on_slopes = 0, on_level = 0, effects_leaning = 0;

    void run_until_past(int goal) {
        for (int steps = 0; (p.xscale > 0) != (p.x > goal); ++steps) {
            // A failed assertion returns from this function, so a figure that stops moving ends
            // the loop after 600 steps.
            ASSERT_LT(steps, 600) << "stuck at " << p.x.value();
            game.run(1);
            look();
        }
    }

    void look() {
        const std::optional<DrawSprite> drawn = figure_in(game.drawings(in_character(p, p.sprite)));
        ASSERT_TRUE(drawn) << p.sprite.name();
        // It leans in and out over a few steps, never on and off from one step to the next.
        EXPECT_LE(std::abs(drawn->angle - last_angle), 10) << "at " << p.x.value();
        last_angle = drawn->angle;
        // What clings to the figure leans with it.
        for (const Sprite effect : {spr_speedlines, spr_chargeeffect}) {
            for (const DrawSprite& shown : game.drawings(effect)) {
                EXPECT_EQ(shown.angle, drawn->angle) << effect.name() << " at " << p.x.value();
                if (shown.angle != 0) ++effects_leaning;
            }
        }
        // Airborne steps count for neither surface, though the limits on angle above still hold
        // for them.
        if (!p.grounded) return;
        if (const std::optional<HillSlope> slope = hill_slope_at(p.x, 16)) {
            ++on_slopes;
            const auto [x, y] = feet_of(*drawn);
            EXPECT_NEAR(x, p.x.value(), 1) << "at " << p.x.value();
            EXPECT_NEAR(y, hills_ground_at(p.x), 2) << "at " << p.x.value();
            // The product is positive only when both angles have the same sign, so with the next
            // check the lean lies strictly between upright and the slope's own angle.
            EXPECT_GT(drawn->angle * slope->angle(), 0) << "at " << p.x.value();
            EXPECT_LT(std::abs(drawn->angle), std::abs(slope->angle()));
        } else if (hills_level_at(p.x, 100)) {
            ++on_level;
            // Upright, unscaled and at whole pixels, as cheap to draw as ever.
            EXPECT_EQ(drawn->angle, 0) << "at " << p.x.value();
            EXPECT_EQ(std::abs(drawn->xscale), 1);
            EXPECT_EQ(drawn->yscale, 1);
            EXPECT_EQ(drawn->x, p.x.value());
            EXPECT_EQ(drawn->y, p.y.value());
            EXPECT_EQ(drawn->y, std::floor(drawn->y));
        }
    }
};

TEST(Slopes, PlantTheFeetOfAWalkerOrRunnerAndLeanItWithTheGround) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        for (const bool running : {false, true}) {
            SCOPED_TRACE(running ? "running" : "walking");
            Playtest game(hills);
            HillWatch watch{game.play_as(character)};
            game.hold(right);
            if (running) game.hold(dash);
            watch.run_until_past(39 * 32);
            game.release(right).hold(left);
            watch.run_until_past(3 * 32);
            // A runner covers the same ground in fewer steps, so fewer samples can be asked of it.
            EXPECT_GT(watch.on_slopes, running ? 12 : 30);
            EXPECT_GT(watch.on_level, running ? 8 : 30);
            EXPECT_EQ(watch.effects_leaning > 0, running);
        }
    }
}

}  // namespace
}  // namespace draskel
