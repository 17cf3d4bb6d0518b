// What a room does by itself: ceilings drip, and crumble in the escape; night follows day.
#include <string>

#include "art/effects.hpp"
#include "core/background_layers.hpp"
#include "core/world.hpp"

namespace draskel {

namespace {

// Objects that act without looking at a player: drips that fall, debris that rains while
// `global.panic` holds, and a sky that fades by a step counter. The drip and debris timers are
// started again from their own `on_timer`, which keeps them going. The objects share nothing with
// each other and work through the world's globals, layers and random numbers.
struct obj_dripspawner : Instance {
    static constexpr Kind own_kind = Kind::obj_dripspawner;
    static constexpr Timer drip_timer{0};

    void create(World& world) override { wait(world); }

    void on_timer(World& world, Timer) override {
        // With one chance in four and about 450 steps between tries, a drip falls about every 1800
        // steps.
        if (world.random.chance(1, 4)) world.spawn(Kind::obj_drip, x, y);
        wait(world);
    }

    void wait(World& world) { timers.start(drip_timer, world.random.whole(300, 600)); }
};

// Swells on the ceiling, then falls.
struct obj_drip : Instance {
    static constexpr Kind own_kind = Kind::obj_drip;

    void step(World& world) override {
        // Tested only while falling, since a drip still swelling may already touch the ceiling's
        // solid and would vanish there.
        if (vspeed > 0 && world.meets(*this, Kind::obj_solid, 0, 1)) return world.remove(*this);
        if (on_last_frame()) {
            frame_speed = 0;
            vspeed = 10;
        }
    }
    void outside_room(World& world) override { world.remove(*this); }
};

// A picture's escape version is the sprite of the same name with "_escape" after it.
void show_escape_backgrounds(World& world) {
    for (const BackgroundLayer& background : background_layers) {
        Layer* layer = world.layer(background.name);
        if (!layer) continue;
        for (Picture& picture : layer->pictures) {
            // A picture called `hills` looks for `hills_escape`; if there is no such sprite, it
            // keeps the one it has.
            const Sprite twin = find_sprite(std::string(picture.sprite.name()) + "_escape");
            if (twin) picture.sprite = twin;
        }
    }
}

struct obj_panicdebris : Instance {
    static constexpr Kind own_kind = Kind::obj_panicdebris;
    static constexpr Timer rain_timer{0};
    static constexpr int interval = 5;

    bool start = false;  // it rains for one escape only

    void room_start(World& world) override {
        if (world.global.panic) show_escape_backgrounds(world);
    }

    void on_timer(World& world, Timer) override {
        world.spawn(Kind::obj_debris, world.random.real(0, world.room_width()), 10);
        timers.start(rain_timer, interval);
    }

    void step(World& world) override {
        if (!world.global.panic) return timers.stop(rain_timer);
        // Without `start` the timer would be set back to 5 on every step and never run out.
        if (!start) timers.start(rain_timer, interval);
        start = true;
    }
};

// Fades the day's sky out and in again, over the night's that lies behind it.
struct obj_daynight : Instance {
    static constexpr Kind own_kind = Kind::obj_daynight;
    static constexpr int phase_steps = 200;
    using DayMode = Globals::DayMode;

    Real dayalpha = 1;

    void create(World& world) override {
        world.global.daytime = 0;
        world.global.daymode = DayMode::day;
    }

    void step(World& world) override {
        Globals& global = world.global;
        if (++global.daytime == phase_steps) {
            global.daymode = global.daymode == DayMode::day ? DayMode::night : DayMode::day;
            global.daytime = 0;
        }
        // Each phase holds the sky for its first 100 steps. By day, alpha then goes from 1 to 0
        // over steps 101 to 110, and it comes back at the same point of the night.
        if (global.daytime <= phase_steps / 2) return;
        dayalpha = approach(dayalpha, global.daymode == DayMode::day ? 0 : 1, 0.1);
        if (Layer* sky = world.layer("Backgrounds_1")) sky->alpha = dayalpha;
    }
};

}  // namespace

void add_ambience(KindTable& kinds) {
    kinds.add<obj_dripspawner>({.mask = Box{-8, 0, 8, 16}});
    kinds.add<obj_drip>({.sprite = spr_drip, .depth = -1});
    kinds.add<obj_panicdebris>();
    kinds.add<obj_daynight>();
}

}  // namespace draskel
