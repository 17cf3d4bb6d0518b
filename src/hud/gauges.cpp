// The boss's health, the style meter and the count of coins.
#include <cstdio>
#include <string>

#include "art/bosses.hpp"
#include "art/collectibles.hpp"
#include "art/fonts.hpp"
#include "core/enemy.hpp"
#include "hud/overlay.hpp"

namespace draskel {

namespace {

// A pizza that loses slices, and over it the rival's face, which is the sprite.
struct obj_bosshealth : Instance {
    static constexpr Kind own_kind = Kind::obj_bosshealth;

    void begin_step(World& world) override {
        if (Instance* boss = world.first(Kind::obj_glonkcrusher)) {
            sprite = next_face(world, boss->as<obj_baddie>());
        }
    }

    void draw(World&, Canvas&) override {}

    void draw_gui(World& world, Canvas& canvas) override {
        if (!world.exists(Kind::obj_glonkcrusher)) return;
        const int health = world.global.bosshealth;
        const int slices = spr_pizzahealthbar.frames();
        // The frame is the number of slices lost: with a picture of 8 frames, health 8 shows frame
        // 0 and health 1 shows frame 7. Health of 0, or above the count, has no frame, so the
        // pizza is left out while the face is still drawn.
        if (health >= 1 && health <= slices) {
            canvas.sprite(spr_pizzahealthbar, slices - health, 862, 80, hud_style(alpha));
        }
        canvas.sprite(sprite, frame, 832, 100, hud_style(alpha));
    }

    // The order is the priority: a hurt player outranks a stunned boss, and both outrank health.
    // At 0 or below the last face is kept; 3 is battered and 4 is smug.
    Sprite next_face(const World& world, const obj_baddie& boss) const {
        if (world.player1().in(state_hurt)) return spr_bossface_gloating;
        if (boss.in(state_stun, state_grabbed)) return spr_bossface_stunned;
        if (world.global.bosshealth <= 0) return sprite;
        return world.global.bosshealth <= 3 ? spr_bossface_battered : spr_bossface_smug;
    }
};

// An oven whose fire rises with the style, a pixel for each point.
struct obj_stylebar : Instance {
    static constexpr Kind own_kind = Kind::obj_stylebar;
    static constexpr int tier_points = 55;
    static constexpr int top_tier = 4;

    void create(World& world) override {
        world.global.style = 0;
        world.global.stylethreshold = 0;
    }

    // Tier and style together make one running total, style being what is left over within the
    // tier. At tier 0 a style of 60 becomes tier 1 with 5, then drains to 4.75 if combotime is 0.
    // One step climbs one tier at most, and exactly 55 doesn't climb.
    void step(World& world) override {
        Real& style = world.global.style;
        int& tier = world.global.stylethreshold;
        if (style > tier_points && tier < top_tier) {
            ++tier;
            style -= tier_points;
        }
        // A tier is given up once the drain has gone below zero: -0.25 at tier 2 becomes 54.75 at
        // tier 1.
        if (style < 0 && tier > 0) {
            --tier;
            style += tier_points;
        }
        if (style >= 0 && world.global.combotime == 0) style -= 0.25;
        // These limits come last, after the drain: the lowest tier has none below to borrow from,
        // and the highest none above to spill into.
        if (tier == 0) style = max(style, 0);
        if (tier == top_tier) style = min(style, tier_points);
        alpha = world.tv().alpha;
    }

    void draw_gui(World& world, Canvas& canvas) override {
        const Real style = world.global.style;
        const int tier = world.global.stylethreshold;
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.*f", style == floor(style) ? 0 : 2, style.value());
        canvas.text(font_text, digits, 100, 200, {.align = Align::centre});

        const Real shown = see_through(world, television_box(), alpha);
        canvas.sprite(spr_stylepizza, tier, 832, 74, {.alpha = shown});
        // The cut row falls as style rises: for a picture 100 high, 30 points cut at row 70 and 40
        // points at row 60.
        const int covered = floor(spr_stylepizzadown.bounds().height() - style);
        canvas.sprite(spr_stylepizzadown, tier, 750, -14, {.alpha = shown, .cut_at_row = covered});
    }
};

struct CoinIndicator : obj_pizzacoinindicator {
    void step(World& world) override {
        // Decided before the count drops, so a `show` of 1 still gives one visible step.
        visible = show > 0 || world.exists(Kind::obj_weaponmachine);
        if (show > 0) --show;
    }

    void draw(World& world, Canvas& canvas) override {
        const obj_player& p = world.player1();
        canvas.sprite(sprite, frame, p.x - 35, p.y - 60);
        canvas.text(font_digits, std::to_string(world.global.pizzacoin), p.x + 15, p.y - 60,
                    {.align = Align::centre});
    }
};

}  // namespace

void add_gauges(KindTable& kinds) {
    kinds.add<obj_bosshealth>({.sprite = spr_bossface_smug, .mask = Box{}});
    kinds.add<obj_stylebar>({.depth = -1});
    kinds.add(Kind::obj_pizzacoinindicator, CoinIndicator{},
              {.sprite = spr_pizzacoin,
               .mask = Box{},
               .frame_speed = 0.35,
               .depth = -100,
               .visible = false,
               .persistent = true});
}

}  // namespace draskel
