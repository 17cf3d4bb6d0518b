// Things too heavy to pick up, which only rest on the floor.
#include "art/cast.hpp"
#include "art/effects.hpp"
#include "art/enemies.hpp"
#include "core/terrain.hpp"
#include "player/starts.hpp"

namespace draskel {

namespace {

// The motocycle is registered as a plain HeavyProp, so this has to work by itself and not just as
// a base.
struct HeavyProp : Body {
    HeavyProp() {
        grav = 0.5;
        grounded = true;
    }

    void step(World& world) override {
        // Reads what the last collision left behind, and stops any sideways slide before the prop
        // is moved again.
        if (grounded && vsp > 0) hsp = 0;
        scr_collide(world, *this);
    }
};

// A runner stops to smash it, or at top speed breaks it and bounces off.
struct obj_breakabletv : HeavyProp {
    static constexpr Kind own_kind = Kind::obj_breakabletv;

    void room_start(World& world) override {
        // One smashed earlier is in saveroom and goes again as soon as the room starts.
        if (world.global.saveroom.has(*this)) world.remove(*this);
    }

    void step(World& world) override {
        if (world.meets(*this, Kind::obj_player)) {
            for (obj_player& p : world.players()) stop(world, p);
        }
        HeavyProp::step(world);
    }

    void contacts(World& world) override {
        if (world.meets(*this, Kind::obj_swordhitbox)) world.remove(*this);
    }

    void destroy(World& world) override {
        // Add refuses a tv that is in saveroom already, so the slices and debris come out once and
        // not on each return to the room.
        if (!world.global.saveroom.add(*this)) return;
        world.spawn(Kind::obj_bangeffect, x, y);
        for (const int hsp : {2, -2}) world.spawn<Body>(Kind::obj_pizzaslice, x, y).hsp = hsp;
        for (int piece = 0; piece < 6; ++piece) {
            Body& debris = world.spawn<Body>(Kind::obj_debris, x, y);
            debris.sprite = spr_tvdebris;
            debris.vsp = -5;
        }
    }

    void stop(World& world, obj_player& p) {
        // The slower runner only starts the blow. The tv stays whole until a sword hitbox meets it
        // in contacts.
        if (p.in(state_mach1, state_mach2)) {
            start_finishing_blow(p, spr_player_finishingblow1);
        } else if (p.in(state_mach3)) {
            // At full speed there is no blow to wait for: the tv goes at once, and a runner with
            // xscale 1 is thrown back at hsp -3, vsp -5 with mach2 cleared.
            p.state = state_bump;
            p.hsp = -p.xscale * 3;
            p.vsp = -5;
            p.mach2 = 0;
            p.frame = 0;
            world.remove(*this);
        }
    }
};

}  // namespace

void add_heavy_props(KindTable& kinds) {
    kinds.add<obj_breakabletv>(
        {.sprite = spr_breakabletv, .mask = standing_mask, .frame_speed = 0.4, .depth = 1});
    kinds.add(Kind::obj_motocycle, HeavyProp{}, {.sprite = spr_motocycle});
}

}  // namespace draskel
