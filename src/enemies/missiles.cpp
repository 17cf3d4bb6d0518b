/*
 * Moves the missiles, checks what they have hit and takes them out of the world. The knife and the
 * spike leave the hurting to Hurtbox::contacts and end at a solid, while the two spells change the
 * state of the player they touch and are spent. The peel and the kick also change the player's
 * state, and carry their thrower's id in baddieID, which the kick looks up at each step to stay in
 * place and to know when to end.
 */
#include "enemies/missiles.hpp"

#include "art/cast.hpp"
#include "art/effects.hpp"
#include "art/enemies.hpp"
#include "core/enemy.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "objects/particles.hpp"
#include "player/damage.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

struct obj_robotknife : Hurtbox<Body> {
    static constexpr Kind own_kind = Kind::obj_robotknife;

    // Only hsp counts, so the knife flies level. It goes on out of sight until it meets a solid or
    // leaves the room.
    void step(World&) override { x += hsp; }
    void outside_room(World& world) override { world.remove(*this); }

    void contacts(World& world) override {
        // The player is dealt with before the wall, so someone standing against the wall is still
        // hit in the step in which the knife breaks on it.
        Hurtbox::contacts(world);
        if (!world.meets(*this, Kind::obj_solid)) return;
        world.spawn(Kind::obj_bumpeffect, x, y);
        world.remove(*this);
    }
};

struct obj_spitcheesespike : Hurtbox<Body> {
    static constexpr Kind own_kind = Kind::obj_spitcheesespike;

    obj_spitcheesespike() { grav = 0.4; }

    void step(World&) override { fly(*this); }
    // Lobbed upwards under its own gravity, it is dropped as soon as it leaves the view, not at
    // the edge of the room as the knife is.
    void outside_view(World& world) override { world.remove(*this); }

    void contacts(World& world) override {
        Hurtbox::contacts(world);
        if (!world.meets(*this, Kind::obj_solid)) return;
        spawn_many(world, 3, Kind::obj_slimedebris, x, y);
        world.remove(*this);
    }
};

// Flies level, and is spent on the player whom it transforms.
struct Spell : Touchable<> {
    // The pace comes from the facing alone: 4 a step to the right for an image_xscale of 1, 4 to
    // the left for -1.
    void step(World&) override { x += 4 * image_xscale; }
    void outside_view(World& world) override { world.remove(*this); }

    void transform(World& world, obj_player& p, State form, Sprite intro) {
        // Both speeds are cleared so that the player's run is not carried over into the new form.
        p.hsp = p.movespeed = 0;
        p.state = form;
        p.play(intro);
        world.remove(*this);
    }
};

// It has no test for solids, so it passes through walls and ends at a player or out of view.
struct obj_kentukykenny_projectile : Spell {
    static constexpr Kind own_kind = Kind::obj_kentukykenny_projectile;

    void touch(World& world, obj_player& p) override {
        if (p.hurted || p.in(state_firemouth)) return;
        // Setting `hurted` also closes the guard above, here and in the bolt, so a second spell
        // does nothing while it stays set.
        p.hurted = true;
        p.bombdrastimer = 3;
        transform(world, p, state_firemouth, spr_player_firemouthintro);
    }
};

struct obj_pizzard_bolt : Spell {
    static constexpr Kind own_kind = Kind::obj_pizzard_bolt;

    void step(World& world) override {
        Spell::step(world);
        if (world.meets(*this, Kind::obj_solid) || world.meets(*this, Kind::obj_slope)) {
            world.remove(*this);
        }
    }

    void touch(World& world, obj_player& p) override {
        if (p.hurted || p.in(state_knightdras)) return;
        scr_soundeffect(world, sfx_thunder);
        transform(world, p, state_knightdras, p.spr_knightdrasthunder);
    }

    void destroy(World& world) override {
        // The burst hangs on the removal, so a bolt that hits a wall, finds a player or leaves the
        // view ends the same way.
        for (int pop = 0; pop < 6; ++pop) {
            spawn_near(world, Kind::obj_balloonpop, *this, 25).sprite = spr_shotgunimpact;
        }
    }
};

}  // namespace

// A peel has two lives. Until someone slips it collides with the terrain and loses its sideways
// speed once there is ground one pixel below; afterwards fly() carries it through the floor and
// outside_room() collects it.
void obj_slipnslide::step(World& world) {
    constexpr int most_peels = 3;
    if (drop) {
        fly(*this);
    } else {
        scr_collide(world, *this);
        if (scr_solid(world, *this, x, y + 1)) hsp = 0;
    }
    // A peel counts 1 at its own throw, and 2 and 3 at the next two. The fourth throw makes it 4
    // and it goes, so three per thrower stay.
    if (banana > most_peels) world.remove(*this);
}

void obj_slipnslide::touch(World&, obj_player& p) {
    // A peel trips one player once. The speed is a floor, not a fixed value: a runner at 8 is
    // raised to 12, one at 14 keeps 14.
    if (drop) return;
    drop = true;
    vsp = -5;
    p.state = state_slipnslide;
    p.movespeed = max(p.movespeed, 12);
}

void obj_slipnslide::destroy(World& world) {
    for (int cloud = 0; cloud < 4; ++cloud) spawn_near(world, Kind::obj_cloudeffect, *this, 10);
}

// Checked ahead of the step, so the box goes once its kicker is gone or has left state_enemythrow,
// whether the kick was finished or broken off.
void obj_drasgoblin_kickhitbox::begin_step(World& world) {
    const obj_baddie* kicker = world.find<obj_baddie>(baddieID);
    if (!kicker || !kicker->in(state_enemythrow)) world.remove(*this);
}

void obj_drasgoblin_kickhitbox::step(World& world) {
    const Instance* kicker = world.find(baddieID);
    // If the kicker goes between begin_step() and here, the box stays where it is and is removed
    // at its next begin_step().
    if (!kicker) return;
    image_xscale = kicker->image_xscale;
    x = kicker->x + 50 * image_xscale;
    y = kicker->y;
}

void obj_drasgoblin_kickhitbox::touch(World& world, obj_player& p) {
    const obj_baddie* kicker = world.find<obj_baddie>(baddieID);
    // A player who is tumbling already is left out, or the contact would restart the roll at every
    // step. Armour stands its ground.
    if (!kicker || p.in(state_tumble, state_knightdras, state_knightdrasslopes)) return;
    p.state = state_tumble;
    p.xscale = kicker->facing();
    p.movespeed = 14;
    p.vsp = 0;
    p.sprite = p.spr_tumble;
}

void add_missiles(KindTable& kinds) {
    kinds.add<obj_robotknife>({.parent = Kind::obj_hurtbox, .sprite = spr_robotknife});
    kinds.add<obj_spitcheesespike>(
        {.parent = Kind::obj_hurtbox, .sprite = spr_spitcheesespike, .frame_speed = 0});
    kinds.add<obj_kentukykenny_projectile>({.sprite = spr_kentukykenny_projectile, .depth = -1});
    kinds.add<obj_pizzard_bolt>({.sprite = spr_pizzard_bolt, .depth = -1});
    kinds.add<obj_slipnslide>({.sprite = spr_slipnslide_peel, .frame_speed = 0});
    // There is no sprite to go by, so the box is given in full.
    kinds.add<obj_drasgoblin_kickhitbox>({.mask = Box{-24, 0, 16, feet}, .visible = false});
}

}  // namespace draskel
