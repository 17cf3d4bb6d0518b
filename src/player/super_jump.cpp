// From mach 3 straight up: the charge, the rise and the crash into the ceiling.
#include "core/signals.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/quakes.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr Real rise_speed = 15;

// The sprite itself records the charge: these three poses come only after the wind-up, so no
// separate flag is kept.
bool charged(const obj_player& p) {
    return p.shows(p.spr_superjumppreplight, p.spr_superjumpright, p.spr_superjumpleft);
}

void shuffle(const World& world, obj_player& p) {
    p.hsp = p.steer * 2 + conveyor_push(world, p);
    // Right here means forwards: a player facing left, with xscale -1, who moves at -2 also gets
    // spr_superjumpright. Standing still matches neither facing, so the next line corrects it.
    p.sprite = sign(p.hsp) == p.xscale ? p.spr_superjumpright : p.spr_superjumpleft;
    if (p.hsp == 0) p.sprite = p.spr_superjumppreplight;
}

void launch(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_superjumplaunch);
    world.spawn(Kind::obj_explosioneffect, p.x, p.y);
    p.state = state_Sjump;
    p.sprite = p.spr_superjump;
    p.vsp = -rise_speed;
}

void crash_into_ceiling(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_groundpound);
    shake(world, 10, 30);
    // Unlike quake, this resets the animation of enemies in the air too, throws only the grounded
    // ones and leaves hsp alone.
    for (obj_baddie* enemy : enemies_in_view(world)) {
        enemy->frame = 0;
        if (enemy->grounded) enemy->vsp = -7;
    }
    p.state = state_Sjumpland;
    replace_sprite(p, p.spr_superjump, p.spr_superjumpland);
    p.frame = 0;
}

void break_out_running(World& world, obj_player& p) {
    world.spawn(Kind::obj_jumpdust, p.x, p.y);
    p.state = state_mach3;
    p.movespeed = mach3_speed;
    p.sprite = p.spr_mach4;
    p.flash = true;
}

}  // namespace

void scr_player_Sjumpprep(World& world, obj_player& p) {
    p.mach2 = 0;
    read_steering(p);
    if (p.shows(p.spr_superjumpprep)) {
        run(world, p);
        // The run-up dies away during the wind-up. The test comes before the subtraction, so the
        // speed may end just below 0: 0.4 becomes -0.4 and then stays.
        if (p.movespeed >= 0) p.movespeed -= 0.8;
    }
    if (charged(p)) shuffle(world, p);
    skip_landing_pose(p);
    p.crouchAnim = true;
    chain(p, p.spr_superjumpprep, p.spr_superjumppreplight);

    // Letting go of up launches, but only when charged. Under a low ceiling the charge is kept,
    // and the launch follows as soon as there is room.
    if (!p.key_up && charged(p) && has_head_room(world, p)) launch(world, p);
    // The kept handle lets the sound start again when it has ended, instead of piling up a new one
    // in each step.
    if (!world.audio.playing(p.superjumpholdsnd)) {
        p.superjumpholdsnd = scr_soundeffect(world, sfx_superjumphold);
    }
    p.frame_speed = usual_pace;
}

// The one state that makes its own move.
void scr_player_Sjump(World& world, obj_player& p) {
    p.hsp = p.mach2 = 0;
    skip_landing_pose(p);
    p.crouchAnim = false;
    // Set anew in each step, so gravity never slows the rise.
    if (p.shows(p.spr_superjump)) p.vsp = -rise_speed;

    // A breakable block overhead does not count as a ceiling and so does not end the rise.
    if (blocked(world, p, 0, -1) && !breakable_at(world, p, 0, -1)) crash_into_ceiling(world, p);
    // Comes after the crash, so if both happen in one step the run wins.
    if (p.key_attack2) break_out_running(world, p);
    p.frame_speed = 0.5;
    scr_collide_player(world, p);
}

void scr_player_Sjumpland(World&, obj_player& p) {
    come_to_rest(p);
    skip_landing_pose(p);
    p.crouchAnim = false;
    // The landing pose ends by its frame number and hands over to the jump state, in which the
    // player falls from the ceiling.
    if (p.whole_frame() == 6) {
        p.state = state_jump;
        p.sprite = p.spr_machfreefall;
        p.jumpAnim = false;
    }
}

}  // namespace draskel
