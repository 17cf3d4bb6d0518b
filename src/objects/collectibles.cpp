#include "objects/collectibles.hpp"

#include <algorithm>
#include <functional>
#include <vector>

#include "art/fonts.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "objects/particles.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr int popup_rise = -3;

Sprite any_topping(World& world) {
    return guest_plays(world) ? spr_vexocollectible1 : world.random.pick(draskel_toppings);
}

struct PlacedPrize : Touchable<> {
    void room_start(World& world) override { withdraw_unless_offered(world, *this); }
    void destroy(World& world) override { world.global.saveroom.add(*this); }
};

struct obj_collect : PlacedPrize {
    static constexpr Kind own_kind = Kind::obj_collect;

    void create(World& world) override { sprite = any_topping(world); }

    void step(World& world) override {
        if (world.global.timeattack) world.remove(*this);
    }

    void touch(World& world, obj_player& p) override {
        restart_sound(world, sfx_collecttopping);
        pay(world, p, 10, x + 16, y);
        world.remove(*this);
    }
};

struct obj_bigcollect : PlacedPrize {
    static constexpr Kind own_kind = Kind::obj_bigcollect;

    void create(World& world) override {
        sprite = guest_plays(world) ? spr_vexocollectible2 : world.random.pick(draskel_dishes);
    }

    void touch(World& world, obj_player& p) override {
        pay(world, p, 100, x, y);
        scr_soundeffect(world, sfx_collectbig);
        world.remove(*this);
    }
};

struct obj_giantcollect : PlacedPrize {
    static constexpr Kind own_kind = Kind::obj_giantcollect;

    void create(World& world) override {
        const Character leader = world.leader().character;
        if (leader == Character::glonk) sprite = spr_giantpizzahalloween;
        if (leader == Character::vexo && guest_plays(world)) sprite = spr_vexocollectible3;
    }

    void touch(World& world, obj_player& p) override {
        pay(world, p, 1000, x, y);
        scr_soundeffect(world, sfx_collectgiant);
        world.remove(*this);
    }
};

// Hops out of whatever held it, and slides from wall to wall until it is taken.
struct LoosePrize : Touchable<Body> {
    void create(World& world) override {
        vsp = world.random.real(-4, -2);
        grav = 0.5;
    }

    void step(World& world) override {
        if (world.meets(*this, Kind::obj_solid, hsp)) hsp = -hsp;
        scr_collide(world, *this);
    }
};

struct obj_pizzaslice : LoosePrize {
    static constexpr Kind own_kind = Kind::obj_pizzaslice;

    void create(World& world) override {
        LoosePrize::create(world);
        if (guest_plays(world)) sprite = spr_vexocollectible2;
    }

    void step(World& world) override {
        if (world.global.timeattack) return world.remove(*this);
        LoosePrize::step(world);
    }

    void touch(World& world, obj_player& p) override {
        restart_sound(world, sfx_collecttopping);
        pay(world, p, 25, x, y);
        world.remove(*this);
    }
};

struct obj_pizzacoin : LoosePrize {
    static constexpr Kind own_kind = Kind::obj_pizzacoin;

    void create(World& world) override {
        LoosePrize::create(world);
        if (guest_plays(world)) world.remove(*this);
    }

    void step(World& world) override {
        LoosePrize::step(world);
        if (world.meets(*this, Kind::obj_boilingsauce)) world.remove(*this);
    }

    void touch(World& world, obj_player&) override {
        ++world.global.pizzacoin;
        world.coin_indicator().show = 50;
        restart_sound(world, sfx_pizzacoin);
        world.remove(*this);
    }
};

// Points that a player has lost; nobody can pick them up again.
struct obj_pizzaloss : obj_parentparticle {
    static constexpr Kind own_kind = Kind::obj_pizzaloss;

    void create(World& world) override {
        sprite = any_topping(world);
        hsp = world.random.real(-10, 10);
        vsp = world.random.real(-5, 0);
        grav = 0.5;
    }
};

constexpr std::pair<Kind, Sprite> drawn_numbers[] = {
    {Kind::obj_10, spr_10}, {Kind::obj_20, spr_20},   {Kind::obj_40, spr_40},
    {Kind::obj_80, spr_80}, {Kind::obj_100, spr_100},
};

// Where a score would be drawn at the place that the rules give it. One that has only just
// appeared takes up room from the bottom, over its first few steps, so that what it lifts rises
// smoothly out of its way.
Box popup_box(const Instance& popup) {
    constexpr int growth = 9;  // pixels risen until it takes all its room
    Box box = popup.sprite.mask();
    if (const auto* number = dynamic_cast<const obj_smallnumber*>(&popup)) {
        const int half = text_width(font_digits, number->number) / 2;
        box = {-half, font_digits.mask().top, half, font_digits.mask().bottom};
    }
    box = box.moved(round(popup.x), round(popup.y));
    const Real risen = popup.ystart - popup.y;
    box.top = box.bottom - round(box.height() * clamp(risen / growth, 0, 1));
    return box;
}

// How far above its place a score is drawn: clear of the scores that came after it, each of which
// is drawn clear of those after it in turn, above one that it would cover from above and below
// one that it would cover from below. The newest keeps its place, so that a run of kills stacks
// up as a column, and nothing moves when the oldest goes.
int popup_lift(const World& world, const Instance& popup) {
    constexpr int gap = 2;
    std::vector<const Instance*> newer;
    const auto gather = [&](Kind kind) {
        for (const Instance& other : world.all(kind)) {
            if (other.id > popup.id) newer.push_back(&other);
        }
    };
    gather(Kind::obj_smallnumber);
    for (const auto& [kind, sprite] : drawn_numbers) gather(kind);
    if (newer.empty()) return 0;
    std::ranges::sort(newer, std::greater{}, &Instance::id);
    newer.push_back(&popup);

    std::vector<Box> drawn;
    for (const Instance* one : newer) {
        Box box = popup_box(*one);
        for (std::size_t tries = 0; tries < 2 * newer.size(); ++tries) {
            const auto in_the_way = std::ranges::find_if(
                drawn, [&](const Box& other) { return box.grown(gap).overlaps(other); });
            if (in_the_way == drawn.end()) break;
            const bool below = box.bottom > in_the_way->bottom;
            box = box.moved(
                0, below ? in_the_way->bottom + gap - box.top : in_the_way->top - gap - box.bottom);
        }
        drawn.push_back(box);
    }
    return popup_box(popup).bottom - drawn.back().bottom;
}

struct DrawnNumber : Instance {
    void create(World&) override { vspeed = popup_rise; }
    void animation_end(World& world) override { world.remove(*this); }

    void draw(World& world, Canvas& canvas) override {
        canvas.sprite(sprite, frame, x, y - popup_lift(world, *this), style_of(*this));
    }
};

}  // namespace

void obj_smallnumber::create(World&) {
    vspeed = popup_rise;
    timers.start(life_timer, life);
}

// It fades out over its last steps, so that the scores of a long combo don't all hang about.
void obj_smallnumber::draw(World& world, Canvas& canvas) {
    constexpr int fading = 12;
    const Real shown = clamp(Real(timers.steps_left(life_timer)) / fading, 0, 1);
    canvas.text(font_digits, number, x, y - popup_lift(world, *this),
                {.align = Align::centre, .alpha = shown});
}

void show_number(World& world, int number, Real x, Real y) {
    world.spawn<obj_smallnumber>(x, y).number = std::to_string(number);
}

void pay(World& world, const obj_player& p, int points, Real x, Real y) {
    world.global.score_of(p.number()) += points;
    show_number(world, points, x, y);
}

void withdraw_unless_offered(World& world, Instance& prize) {
    if (!prizes_offered(world.global) || world.global.saveroom.has(prize)) world.remove(prize);
}

void add_collectibles(KindTable& kinds) {
    constexpr int popup_depth = -20;
    kinds.add<obj_collect>({.sprite = spr_basilcollect, .depth = 4});
    kinds.add<obj_bigcollect>({.sprite = spr_pretzelcollect, .depth = 4});
    kinds.add<obj_giantcollect>({.sprite = spr_giantpizza, .depth = 4});
    kinds.add<obj_pizzaslice>({.sprite = spr_pizzaslice});
    kinds.add<obj_pizzacoin>({.sprite = spr_pizzacoin});
    kinds.add<obj_pizzaloss>({.parent = Kind::obj_parentparticle, .depth = -1});
    kinds.add<obj_smallnumber>({.depth = popup_depth});
    for (const auto& [kind, sprite] : drawn_numbers) {
        kinds.add(kind, DrawnNumber{}, {.sprite = sprite, .depth = popup_depth});
    }
}

}  // namespace draskel
