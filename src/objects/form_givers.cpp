// What presses a player into another shape: cheese in two ways, and the box crusher. Milk ends one.
#include "art/cast.hpp"
#include "art/hazards.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/forms.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void splatter(World& world, Instance& cheese, Real at_y) {
    spawn_many(world, 8, Kind::obj_slimedebris, cheese.x, at_y);
    world.remove(cheese);
}

struct obj_cheeseball : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_cheeseball;
    static constexpr int movespeed = 8;

    void create(World&) override { grav = 0.7; }

    void step(World& world) override {
        hsp = image_xscale * movespeed;
        if (!scr_slope(world, *this) && scr_solid(world, *this, x + sign(hsp), y)) {
            return splatter(world, *this, y);
        }
        scr_collide(world, *this);
    }

    void contacts(World& world) override {
        if (!world.meets(*this, Kind::obj_spike)) return Touchable::contacts(world);
        if (!world.player1().in(state_cheeseball)) return splatter(world, *this, y);
        for (obj_player& p : Team(world)) unwrap(world, p);
        world.remove(*this);
    }

    void touch(World& world, obj_player& toucher) override {
        if (!toucher.in(state_knightdras, state_knightdrasattack)) {
            for (obj_player& p : Team(world)) swallow(p);
        }
        splatter(world, *this, y);
    }

    void swallow(obj_player& p) const {
        p.xscale = sign(image_xscale);
        p.hsp = hsp;
        p.vsp = vsp;
        p.x = x;
        p.y = y;
        p.state = state_cheeseball;
    }

    void unwrap(World& world, obj_player& p) const {
        scr_sound(world, sound_losetransformation);
        spawn_many(world, 9, Kind::obj_slimedebris, p.x, p.y);
        p.grav = 0.5;
        p.visible = true;
        knock_out_of_form(p, side_of(p, *this));
    }
};

struct obj_cheeseblob : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_cheeseblob;

    void create(World&) override {
        vsp = 5;
        grav = 0.35;
    }

    void step(World& world) override {
        if (grounded || flanked_by(world, *this, Kind::obj_solid)) {
            sound_unless_playing(world, sound_suplex1);
            return splatter(world, *this, y + 20);
        }
        scr_collide(world, *this);
    }

    void touch(World& world, obj_player& p) override {
        scr_sound(world, sound_touchspike);
        p.state = state_cheesedras;
        p.play(spr_cheesedras_intro);
        splatter(world, *this, y);
    }

    void outside_room(World& world) override { world.remove(*this); }
};

struct obj_cheesemaker : Instance {
    static constexpr Kind own_kind = Kind::obj_cheesemaker;

    bool madecheese = false;

    void step(World& world) override {
        if (whole_frame() == 3 && !madecheese) {
            world.spawn(Kind::obj_cheeseblob, x + 32, y + 64);
            madecheese = true;
        }
        if (on_last_frame()) madecheese = false;
    }
};

// Its sprite tells whether it waits or rises, falls, or has landed.
struct obj_boxcrusher : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_boxcrusher;

    void step(World& world) override {
        if (shows(spr_boxcrusher_idle) && y <= ystart) lie_in_wait(world);
        if (shows(spr_boxcrusher_fall) && grounded) land(world);
        if (shows(spr_boxcrusher_land) && on_last_frame()) {
            sprite = spr_boxcrusher_idle;
            grav = 0;
            vsp = -1;
        }
        scr_collide(world, *this);
    }

    void lie_in_wait(World& world) {
        vsp = 0;
        if (!player1_under(world, *this, 50, 200)) return;
        scr_sound(world, sound_enemythrow);
        sprite = spr_boxcrusher_fall;
        grav = 0.35;
        vsp = 10;
    }

    void land(World& world) {
        scr_sound(world, sound_maximumspeedland);
        shake(world, 10, 30);
        vsp = 0;
        play(spr_boxcrusher_land);
    }

    void touch(World& world, obj_player& p) override {
        if (shows(spr_boxcrusher_fall)) pin_under(p, *this);
        if (shows(spr_boxcrusher_land)) box_under(world, p, *this);
    }
};

struct obj_freemilk : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_freemilk;

    void touch(World& world, obj_player&) override {
        for (obj_player& p : Team(world)) {
            if (!p.in(state_firemouth) || !p.shows(spr_player_firemouth)) continue;
            p.play(spr_player_firemouthend);
            play(spr_freemilksurprised);
        }
        if (shows(spr_freemilksurprised) && on_last_frame()) sprite = spr_freemilk;
    }
};

}  // namespace

void add_form_givers(KindTable& kinds) {
    kinds.add<obj_cheeseball>({.sprite = spr_cheeseball, .mask = standing_mask});
    kinds.add<obj_cheeseblob>({.sprite = spr_cheeseblob});
    kinds.add<obj_cheesemaker>({.sprite = spr_cheesemaker, .depth = -1});
    kinds.add<obj_boxcrusher>({.sprite = spr_boxcrusher_idle, .depth = -8});
    kinds.add<obj_freemilk>({.sprite = spr_freemilk, .depth = 1});
}

}  // namespace draskel
