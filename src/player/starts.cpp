/*
 * Switches a player into a new move by setting its state together with the first sprite and
 * speeds, after which the routine of that state carries it on. Most starters act without asking,
 * so the caller has to know that the move is allowed; the ones named on request check the keys
 * themselves. Speeds that a starter does not set carry over from the move before.
 */
#include "player/starts.hpp"

#include "core/signals.hpp"
#include "moves/weapons.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/surroundings.hpp"
#include "sounds.hpp"

namespace draskel {

void start_ground_jump(World& world, obj_player& p, int cloud_facing) {
    scr_soundeffect(world, sfx_jumpup);
    spawn_facing(world, Kind::obj_highjumpcloud2, p.x, p.y, cloud_facing);
    p.state = state_jump;
    p.vsp = jump_speed(p);
    p.play(armed_or(p, p.spr_shotgunjump, p.spr_jump));
    p.jumpAnim = true;
}

bool wants_buffered_jump(const obj_player& p) {
    // Holding down or attack leaves the buffered jump unused, so that those keys can lead to their
    // own moves on landing.
    return landed(p) && jump_buffered(p) && !p.key_down && !p.key_attack;
}

void start_buffered_jump(World& world, obj_player& p, int cloud_facing) {
    // The flags are cleared after the common take-off, which does not touch them: a jump from the
    // buffer may follow a stomp or a jump that was cut short.
    start_ground_jump(world, p, cloud_facing);
    p.stompAnim = false;
    p.jumpstop = false;
}

void start_crouch(obj_player& p) {
    p.state = state_crouch;
    p.frame = 0;
    p.landAnim = false;
    p.crouchAnim = true;
    p.idle = 0;
}

void start_dash(obj_player& p) {
    p.state = state_mach1;
    p.movespeed = 6;
    p.play(p.spr_mach1);
    p.jumpAnim = true;
}

void start_slide(obj_player& p, Sprite pose) {
    p.state = state_machslide;
    p.play(pose);
}

void start_body_slam(obj_player& p, Real hop) {
    p.state = state_freefallprep;
    p.frame = 0;
    p.vsp = -hop;
}

void plunge(obj_player& p) {
    p.state = state_freefall;
    // Assigned without play, and vsp is not set either; a caller that wants a certain falling
    // speed sets it afterwards.
    p.sprite = armed_or(p, p.spr_shotgunjump3, p.spr_bodyslamfall);
}

void land_body_slam(obj_player& p) {
    p.state = state_freefallland;
    p.play(armed_or(p, p.spr_shotgunjump2, p.spr_bodyslamland));
}

void start_grab_dash(World& world, obj_player& p, bool in_air) {
    p.suplexdashsnd = scr_soundeffect(world, sfx_suplexdash);
    p.state = state_handstandjump;
    // Stays set through the dash, and forget_finished_moves clears it once the player is on the
    // ground in another state.
    p.suplexmove = true;
    p.movespeed = p.is_draskel() ? 6 : 4;
    if (in_air) {
        p.play(p.spr_suplexdashjumpstart);
        p.vsp = -4;
    } else {
        p.play(armed_or(p, p.spr_shotgunsuplexdash, p.spr_suplexdash));
    }
}

void shoot_on_request(World& world, obj_player& p) {
    // Without up held or a gun in hand the key does nothing here, and the caller is free to start
    // the grab dash.
    if (!p.key_slap2 || !aims_gun(p)) return;
    scr_soundeffect(world, sfx_shotgunshot);
    muzzle_flash(world, p);
    start_shotgun_blast(world, p);
}

Sprite any_finishing_blow(World& world, const obj_player& p) {
    return world.random.pick({p.spr_finishingblow1, p.spr_finishingblow2, p.spr_finishingblow3,
                              p.spr_finishingblow4, p.spr_finishingblow5});
}

void start_finishing_blow(obj_player& p, Sprite blow) {
    p.state = state_finishingblow;
    p.play(blow);
    p.hsp = p.movespeed = 0;
}

void start_recoil(World& world, obj_player& p) {
    p.state = state_tackle;
    p.play(world.random.pick(
        {p.spr_suplexmash1, p.spr_suplexmash2, p.spr_suplexmash3, p.spr_suplexmash4, p.spr_punch}));
    p.movespeed = 3;
    p.vsp = -3;
}

void start_taunt(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_taunt);
    p.taunttimer = 20;
    // Speed, sprite and state are stored before the lines below overwrite them; stored any later,
    // the player would return to the taunt itself.
    p.tauntstoredmovespeed = p.movespeed;
    p.tauntstoredsprite = p.sprite;
    p.tauntstoredstate = p.state;
    p.state = state_backbreaker;
    p.sprite = p.spr_taunt;
    // Each taunt shows a random pose: with 10 frames the draw runs from 0 to 9, which never passes
    // the last one.
    p.frame = world.random.real(0, p.spr_taunt.frames() - 1);
    world.spawn(Kind::obj_taunteffect, p.x, p.y);
}

}  // namespace draskel
