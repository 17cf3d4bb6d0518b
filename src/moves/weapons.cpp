/*
 * Makes and moves the guns' pellets, and runs the pickup and the coin machine. Each shot goes
 * through fire, which places a pellet relative to the shooter, aims it and sets its climb. From
 * then on the pellet moves itself, until a wall or the edge of the room removes it. The pickup and
 * the machine are remembered in saveroom when destroyed, and check it when a room starts.
 */
#include "moves/weapons.hpp"

#include "art/effects.hpp"
#include "art/moves.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/block_breaking.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Flies on through blocks and enemies, as far as the first wall.
struct obj_shotgunbullet : Instance {
    static constexpr Kind own_kind = Kind::obj_shotgunbullet;

    Real spd;
    Real spdh;  // upward

    void create(World& world) override { aim(world.player1().xscale); }
    void aim(int direction) {
        image_xscale = direction;
        spd = 25 * direction;
    }

    void step(World& world) override {
        // Looks one step's travel ahead, 25 pixels to the left for a spd of -25. A block there is
        // removed and the pellet still moves on, because walls are tested only when no block is in
        // reach.
        if (Instance* block = world.meeting(*this, Kind::obj_destructibles, spd)) {
            world.remove(*block);
        } else if (scr_solid(world, *this, x + spd, y)) {
            // It stops short of a solid, so glass would never feel its touch.
            if (Instance* pane = world.meeting(*this, Kind::obj_glassblock, spd)) {
                world.remove(*pane);
            }
            world.remove(*this);
            // Skips the move, so the pellet stays in front of the wall it hit.
            return;
        }
        x += spd;
        // y grows downwards, so a spdh of 4 lifts the pellet 4 pixels a step and -4 lowers it as
        // much.
        y -= spdh;
    }

    void contacts(World& world) override { break_blocks_touched(world, *this); }
    void outside_room(World& world) override { world.remove(*this); }

    void destroy(World& world) override {
        const Real centre = shows(spr_shotgunbullet_down) ? x - 32 * image_xscale : x;
        for (int puff = 0; puff < 6; ++puff) {
            const Point off{world.random.real(-25, 25), world.random.real(-25, 25)};
            world.spawn(Kind::obj_balloonpop, centre + off.x, y + off.y).sprite = spr_shotgunimpact;
        }
    }
};

obj_shotgunbullet& fire(World& world, const obj_player& p, int ahead, int below, Real spdh) {
    auto& pellet = world.spawn<obj_shotgunbullet>(p.x + ahead * p.xscale, p.y + below);
    // create aims by the first player's facing, so this is needed for a shot by anyone else. It
    // also resets spd, so a caller that wants another speed must set it after fire returns.
    pellet.aim(p.xscale);
    pellet.spdh = spdh;
    return pellet;
}

// Once used, it stays gone for the rest of the run.
template <class Base>
struct UsedUp : Base {
    // Removal by whatever cause records it, so the code that takes the item needn't. A derived
    // type with its own room_start or destroy must call this one too, as obj_shotgun does.
    void room_start(World& world) override {
        if (world.global.saveroom.has(*this)) world.remove(*this);
    }
    void destroy(World& world) override { world.global.saveroom.add(*this); }
};

// Taken by a grab dash; a second one becomes the backup.
struct obj_shotgun : UsedUp<Touchable<Body>> {
    static constexpr Kind own_kind = Kind::obj_shotgun;

    void create(World&) override { grav = 0.5; }
    void room_start(World& world) override {
        UsedUp::room_start(world);
        if (!world.player1().is_draskel()) sprite = spr_minigun;
    }
    void step(World& world) override { scr_collide(world, *this); }

    void touch(World& world, obj_player& p) override {
        // With no gun, the player takes this one and draws it. With one, it becomes the backup and
        // the dash goes on. With both, it stays on the ground for later.
        if (!p.in(state_handstandjump) || p.backupweapon) return;
        if (p.shotgunAnim) {
            p.backupweapon = true;
        } else {
            p.shotgunAnim = true;
            p.state = state_shotgun;
            p.play(p.spr_shotgunpullout);
            scr_soundeffect(world, sfx_shotgunget);
        }
        world.remove(*this);
    }

    void draw(World& world, Canvas& canvas) override {
        if (grounded && !world.meets(*this, Kind::obj_solid)) {
            canvas.sprite(spr_grabicon, frame, x + 20, y - 30);
        }
        canvas.instance(*this);
    }
};

// Takes its coins from a player who jumps into it, and shakes itself to bits.
struct obj_weaponmachine : UsedUp<Instance> {
    static constexpr Kind own_kind = Kind::obj_weaponmachine;
    static constexpr int price = 4;

    void step(World& world) override {
        // The animation's pace doubles as the record of payment: it is 0 until the coins are
        // taken, so a second hit can't charge again. Starting the animation also leads to
        // animation_end, which removes the machine.
        const bool paid = frame_speed != 0;
        const bool butted = world.meets(*this, Kind::obj_player, 0, 1) && world.player1().vsp < 0;
        if (paid || !butted || world.global.pizzacoin < price) return;

        scr_soundeffect(world, sfx_weaponmachine);
        world.global.pizzacoin -= price;
        if (world.global.vexochallenge) ++world.global.KAVOshotgunvexonumber;
        frame_speed = 0.35;
    }
    void animation_end(World& world) override { world.remove(*this); }
};

}  // namespace

void start_shotgun_blast(World& world, obj_player& p) {
    p.state = state_shotgun;
    p.play(p.spr_shotgunshoot);
    // Others leave without firing here; their pellets come from scr_player_shotgun as the
    // animation comes round.
    if (!p.is_draskel()) return;
    for (const int spdh : {0, 4, -4}) fire(world, p, 20, 20, spdh);
}

void muzzle_flash(World& world, const obj_player& p) {
    spawn_facing(world, Kind::obj_pistoleffect, p.x, p.y, p.xscale);
}

void fire_downwards(World& world, const obj_player& p) {
    for (const int spd : {0, 5, -5}) {
        obj_shotgunbullet& pellet = fire(world, p, 30, 60, -10);
        pellet.sprite = spr_shotgunbullet_down;
        // Replaces the 25 that aim has just set. With a spdh of -10 each pellet drops 10 pixels a
        // step while drifting 0, 5 or -5 across, which makes a narrow fan.
        pellet.spd = spd;
    }
}

void fire_minigun(World& world, const obj_player& p) {
    // The range leans upwards: a pellet may sink by up to 1 pixel a step or climb by up to 4.
    fire(world, p, 60, 30, world.random.real(-1, 4));
}

void add_weapons(KindTable& kinds) {
    kinds.add<obj_shotgunbullet>({.sprite = spr_shotgunbullet, .frame_speed = 0.5, .depth = -2});
    kinds.add<obj_shotgun>({.sprite = spr_shotgun});
    // The pace has to start at 0, since the machine takes any other value to mean that it has been
    // paid.
    kinds.add<obj_weaponmachine>({.sprite = spr_weaponmachine, .frame_speed = 0, .depth = 2});
}

}  // namespace draskel
