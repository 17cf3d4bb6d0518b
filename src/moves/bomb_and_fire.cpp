// Three panics: a lit bomb in hand, a mouth on fire and a tail on fire.
#include "art/cast.hpp"
#include "art/effects.hpp"
#include "art/moves.hpp"
#include "core/signals.hpp"
#include "moves/block_breaking.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// burn_fuse takes off 0.5 a step, so the warning lasts about 40 steps.
constexpr Real fuse_nearly_out = 20;

// Called on each step of a panic, which keeps the short blink timer from running out and the run
// from building up mach2.
void keep_panicking(obj_player& p) {
    control_form_jump(p);
    p.mach2 = 0;
    p.landAnim = false;
    p.timers.start(obj_player::blink_timer, 2);
}

// Rounding down makes it a pixel faster to the left.
void run_blindly(obj_player& p, bool running) {
    if (running) {
        gather_speed(p);
    } else {
        p.movespeed = 0;
    }
    // At a speed of 7.5 this gives 7 to the right and -8 to the left.
    p.hsp = floor(p.xscale * p.movespeed);
}

void turn_at_walls(World& world, obj_player& p) {
    // A player standing against a wall has an hsp of 0 and isn't turned, or it would flip on every
    // step.
    if (p.hsp == 0 || !wall_ahead(world, p)) return;
    strike_wall_spark(world, p);
    p.xscale = -p.xscale;
}

void hop_if_buffered(obj_player& p, Real speed) {
    // Just for a player on the move: standing still, a buffered jump does nothing.
    if (p.grounded && jump_buffered(p) && p.hsp != 0) p.vsp = -speed;
}

void recover(obj_player& p, Sprite standing) {
    blink_and_protect(p);
    p.state = state_normal;
    p.play(standing);
}

void burn_fuse(World& world, obj_player& p) {
    // The new sprite set here fails this test from the next step on, so the bomb goes off once.
    if (p.bombdrastimer == 0 && p.shows(p.spr_bombdrasrunabouttoexplode)) {
        scr_soundeffect(world, sfx_bombexplode);
        world.spawn(Kind::obj_bombexplosion, p.x, p.y);
        p.sprite = p.spr_bombdrasend;
    }
    // The test above asks for exactly 0, so a fuse has to start at a multiple of 0.5: one of 0.3
    // would go to -0.2 and miss it.
    if (p.bombdrastimer > 0) p.bombdrastimer -= 0.5;
}

// One fireball at a time.
void breathe_fire(World& world, obj_player& p) {
    // Frame 3 can last several steps, and the fireball spawned on the first of them blocks the
    // rest.
    if (!world.exists(Kind::obj_firemouth_projectile)) {
        if (p.key_slap2 && p.shows(spr_player_firemouth)) {
            p.play(spr_player_firemouthshoot);
            p.movespeed = 0;
        }
        if (p.shows(spr_player_firemouthshoot) && p.whole_frame() == 3) {
            spawn_faced(world, p, Kind::obj_firemouth_projectile);
        }
    }
    if (finished(p, spr_player_firemouthshoot)) p.play(spr_player_firemouth);
}

void fly_burning(World& world, obj_player& p) {
    // A puff of smoke each time the animation comes round.
    if (p.on_last_frame()) {
        world.spawn(Kind::obj_balloonpop, p.x, p.y + 25).sprite = spr_shotgunimpact;
    }
    read_steering(p);
    face_steering(p);
    p.hsp = p.steer * p.movespeed;
    p.movespeed = 4;

    // Tested before the landing, so a haystack throws the player up again and the flight goes on.
    if (world.meets(p, Kind::obj_haystack, 0, 1)) {
        p.vsp = -20;
    } else if (landed(p)) {
        // This sprite hands over to scoot_fire_out, which scr_player_fireass tries next in the
        // same step.
        p.play(p.spr_fireassground);
        p.movespeed = 6;
    }
}

void scoot_fire_out(obj_player& p) {
    coast(p);
    // The slide ends with the animation, not at a standstill, so speed may be left and is cleared
    // below.
    brake(p, 0.25);
    if (!p.on_last_frame()) return;
    p.movespeed = 0;
    p.landAnim = false;
    recover(p, p.spr_idle);
}

// Burns through blocks and walls alike.
struct obj_firemouth_projectile : Instance {
    static constexpr Kind own_kind = Kind::obj_firemouth_projectile;

    // Moves x directly with no collision test, so walls don't stop it.
    void step(World&) override { x += 15 * image_xscale; }
    void contacts(World& world) override { break_blocks_touched(world, *this); }
    // Also lets the player fire again, since breathe_fire waits until no fireball exists.
    void outside_view(World& world) override { world.remove(*this); }
};

}  // namespace

// With no fuse left this is also the pose of anyone caught by an explosion.
void scr_player_bombdras(World& world, obj_player& p) {
    // Restarted on each step, so the protection can't run out while the panic lasts.
    p.timers.start(obj_player::protection_timer, 120);
    p.hurted = true;
    keep_panicking(p);
    chain(p, p.spr_bombdrasintro, p.spr_bombdrasrun);

    // Read after chain, so the step that ends the intro already steers and runs.
    const bool running = p.shows(p.spr_bombdrasrun, p.spr_bombdrasrunabouttoexplode);
    if (running) read_steering(p);
    // The spark of a wall turn stops the keys from turning the player straight back.
    if (running && p.grounded && !world.exists(Kind::obj_bumpeffect)) face_steering(p);
    run_blindly(p, running);

    // At exactly 0 the sprite is left alone, or the pose after the explosion would be turned back
    // into the warning and the bomb would go off again.
    if (p.bombdrastimer < fuse_nearly_out && p.bombdrastimer != 0) {
        p.sprite = p.spr_bombdrasrunabouttoexplode;
    }
    if (finished(p, p.spr_bombdrasend)) recover(p, p.spr_idle);
    burn_fuse(world, p);

    turn_at_walls(world, p);
    hop_if_buffered(p, 9);
    p.frame_speed = frantic_gait.pace(p.movespeed);
    if (p.hsp != 0) raise_form_run_dust(world, p, p.xscale);
}

void scr_player_firemouth(World& world, obj_player& p) {
    read_steering(p);
    // In the air the player keeps its facing, and with it its direction, since run_blindly goes by
    // xscale.
    if (p.grounded) face_steering(p);
    keep_panicking(p);
    chain(p, spr_player_firemouthintro, spr_player_firemouth);
    // Runs just in this pose, so the intro, the shot and the ending hold the player still.
    run_blindly(p, p.shows(spr_player_firemouth));
    if (finished(p, spr_player_firemouthend)) recover(p, spr_player_idle);
    breathe_fire(world, p);

    turn_at_walls(world, p);
    hop_if_buffered(p, 11);
    p.frame_speed = p.shows(spr_player_firemouth) ? frantic_gait.pace(p.movespeed) : usual_pace;
    if (p.hsp != 0) raise_form_run_dust(world, p, unturned);
}

void scr_player_fireass(World& world, obj_player& p) {
    p.frame_speed = usual_pace;
    if (solid_at(world, p, p.hsp)) p.image_xscale = -p.image_xscale;
    // The sprite tells the two phases apart: flying until it lands, then sliding until the fire is
    // out.
    if (p.shows(p.spr_fireass)) fly_burning(world, p);
    if (p.shows(p.spr_fireassground)) scoot_fire_out(p);
}

void add_fireballs(KindTable& kinds) {
    kinds.add<obj_firemouth_projectile>({.sprite = spr_firemouth_projectile, .depth = -1});
}

}  // namespace draskel
