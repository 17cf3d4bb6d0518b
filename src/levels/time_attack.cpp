// Time attack: the stopwatch that starts it, the clock that counts up, and the time's-up banner.
#include "art/escape.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "hud/overlay.hpp"
#include "levels/escape.hpp"
#include "player/run_reset.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Counts the time in Globals, driven by a timer that fires once a second. obj_timeattackclock
// switches the counting on, and `stop` holds it.
struct TimeAttack : obj_timeattack {
    static constexpr Timer second_timer{1};

    void on_timer(World& world, Timer) override {
        Globals& global = world.global;
        // Restarted before the test, so the timer goes on ticking while the count is off or held.
        timers.start(second_timer, steps_per_second);
        if (!global.timeattack || stop) return;
        // The 60th second carries over: 1:59 becomes 2:00.
        if (++global.taseconds > 59) {
            global.taseconds = 0;
            ++global.taminutes;
        }
        charge_for_a_second(global);
    }

    void draw_gui(World& world, Canvas& canvas) override {
        const Globals& global = world.global;
        if (!global.timeattack) return;
        draw_clock(world, canvas, global.taminutes, global.taseconds, 450, Colour::hex(0xffff00));
    }
};

// Offered only to a player who has finished the cold level before.
struct obj_timeattackclock : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_timeattackclock;

    void room_start(World& world) override {
        Globals& global = world.global;
        // Once used, the stopwatch is listed in baddieroom by touch, so it doesn't come back with
        // the room.
        if (global.baddieroom.has(*this) || global.panic ||
            global.record(Level::strongcold).rank == Rank::none) {
            world.remove(*this);
        }
    }

    void touch(World& world, obj_player&) override {
        if (world.global.timeattack) return;
        // Restarts a tick that may be half over, so that the first second counted is a whole one.
        world.timeattack().timers.start(TimeAttack::second_timer, steps_per_second);
        world.global.timeattack = true;
        // Replaces whatever had been collected so far.
        world.global.collect = 12000;
        scr_soundeffect(world, sfx_shotgunshot);
        world.global.baddieroom.add(*this);
        world.remove(*this);
    }
};

// A banner that ends the run: after 40 steps it is given its gravity, and after 500 the player is
// reset and sent to the hub.
struct obj_timesup : Body {
    static constexpr Kind own_kind = Kind::obj_timesup;
    static constexpr Timer drop_timer{0}, reset_timer{1};

    void create(World& world) override {
        world.global.panic = false;
        timers.start(drop_timer, 40);
        timers.start(reset_timer, 500);
    }

    void on_timer(World& world, Timer timer) override {
        if (timer == drop_timer) grav = 0.5;
        if (timer != reset_timer) return;
        // As after a game over, so that nobody is left in a room with no way out.
        scr_playerreset(world);
        world.player1().targetDoor = Marker::none;
        world.go_to(Room::hub_room1);
    }

    void step(World& world) override {
        // The animation waits for the landing, then plays up to frame 8 and holds there.
        frame_speed = grounded && whole_frame() < 8 ? 0.35 : 0;
        scr_collide(world, *this);
    }
};

}  // namespace

void add_time_attack(KindTable& kinds) {
    // Registered under the base type's kind, which lets world.timeattack() serve callers that
    // don't know TimeAttack. Persistent, so the clock runs on from room to room.
    kinds.add(Kind::obj_timeattack, TimeAttack{}, {.persistent = true});
    kinds.add<obj_timeattackclock>({.sprite = spr_timeattackclock});
    kinds.add<obj_timesup>({.sprite = spr_timesup, .frame_speed = 0});
}

}  // namespace draskel
