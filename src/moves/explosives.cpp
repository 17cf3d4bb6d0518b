// The explosion that anything may make, and the goblins' lit bombs.
#include "art/moves.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/forms.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// What it does to blocks and enemies is up to them.
struct obj_bombexplosion : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_bombexplosion;
    static constexpr int last_hot_frame = 9;

    void create(World& world) override { restart_sound(world, sfx_explosion); }
    void room_start(World& world) override { world.remove(*this); }
    void animation_end(World& world) override { world.remove(*this); }

    void step(World&) override {
        // Emptying the mask ends all contact while the rest of the animation plays. The frame
        // grows by 0.5, so 9.5 is the first value to do it.
        if (frame > last_hot_frame) mask = {};
    }

    void touch(World& world, obj_player& p) override {
        // blow_up sets hurted, so an explosion that still overlaps the player on the next step
        // does not start the pose again.
        if (p.hurted || p.cutscene || p.shows(p.spr_bombdrasend)) return;
        if (p.in(state_bombdras, state_Sjump, state_Sjumpprep)) return;
        // This has to come before blow_up, which replaces the knight state being tested.
        if (p.in(state_knightdras)) strip_knight(world, p);
        blow_up(p);
    }

    void strip_knight(World& world, const obj_player& knight) const {
        scr_soundeffect(world, sfx_loseknight);
        shed_armour(world, knight);
        // With no side to be thrown to, the speeds stay as they are instead of being set to 0.
        // Otherwise all players go the knight's way: a knight at 120 and an explosion at 100 give
        // everyone 5 to the right.
        if (knight.x == x) return;
        for (obj_player& p : world.players()) p.hsp = 5 * sign(knight.x - x);
    }
};

// Its thrower gives it its speeds.
struct obj_pizzagoblinbomb : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_pizzagoblinbomb;

    // It loses 0.5 a step, so the fuse lasts 100 steps. Halves are exact in binary, which lets
    // step compare it with 0 and fire just once.
    Real countdown = 50;

    void create(World&) override { grav = 0.5; }
    void room_start(World& world) override { world.remove(*this); }

    // It stays until its own explosion touches it.
    void step(World& world) override {
        countdown -= 0.5;
        sprite = spr_bomblit;
        if (adjoins(world, *this, Kind::obj_bombblock)) explode(world);
        if (scr_solid(world, *this, x, y + 1)) hsp = 0;
        if (vsp < 12) vsp += grav;
        if (countdown == 0) explode(world);
        scr_collide(world, *this);
    }

    // Any explosion sets the bomb off, its own included, and leaves a new one in its place. The
    // active check is needed because touch may already have removed the bomb during the base call.
    void contacts(World& world) override {
        Touchable::contacts(world);
        if (active() && world.meets(*this, Kind::obj_bombexplosion)) {
            world.remove(*this);
            explode(world);
        }
    }

    // A bomb on the ground can be picked up by a grab dash and is harmless to touch otherwise. One
    // in the air bursts on the player, with the explosion at the player's position and not at the
    // bomb's. A picked-up bomb starts on a fresh timer of 100, however much of its fuse had burnt.
    void touch(World& world, obj_player& p) override {
        if (grounded && p.in(state_handstandjump) && !p.cutscene) {
            p.state = state_bombdras;
            p.bombdrastimer = 100;
            p.play(p.spr_bombdrasintro);
            world.remove(*this);
        } else if (!grounded && !p.hurted) {
            world.remove(*this);
            world.spawn(Kind::obj_bombexplosion, p.x, p.y);
        }
    }

    void draw(World&, Canvas& canvas) override {
        // The icon appears only on the ground, where the bomb can be taken.
        if (grounded) canvas.sprite(spr_grabicon, frame, x - 10, y - 30);
        canvas.instance(*this);
    }

    void explode(World& world) const { world.spawn(Kind::obj_bombexplosion, x, y); }
};

}  // namespace

void add_explosives(KindTable& kinds) {
    kinds.add<obj_bombexplosion>({.sprite = spr_bombexplosion, .frame_speed = 0.5, .depth = -8});
    kinds.add<obj_pizzagoblinbomb>({.sprite = spr_goblinbomb, .frame_speed = 0.35, .depth = -1});
}

}  // namespace draskel
