// Standing and walking, where most other states end.
#include <algorithm>
#include <array>

#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/starts.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"

namespace draskel {

namespace {

constexpr int steps_until_bored = 150;
constexpr int out_of_breath = 1800;

void fidget(World& world, obj_player& p) {
    const std::array fidgets{p.spr_idle1, p.spr_idle2, p.spr_idle3,
                             p.spr_idle4, p.spr_idle5, p.spr_idle6};
    // A fidget that is already showing is kept, so the random draw is made once and not on every
    // step.
    if (std::ranges::count(fidgets, p.sprite) > 0) return;
    p.idleanim = world.random.real(0, 100);
    // A draw of 40 gives 2.5 and so index 2. Draws from 96 up would give 6, past the end, and are
    // held to 5.
    p.play(fidgets[std::min(floor(p.idleanim / 16), 5)]);
}

void nurse_face(obj_player& p) {
    p.windingAnim = 0;
    // Set without this check, the first sprite would replace spr_facehurt again on every step.
    if (!p.shows(p.spr_facehurt)) p.sprite = p.spr_facehurtup;
    chain(p, p.spr_facehurtup, p.spr_facehurt);
}

void catch_breath(obj_player& p) {
    p.idle = 0;
    // If nothing else changes it, a windingAnim of 2000 holds this pose for 201 steps, until it
    // falls to 1799.
    --p.windingAnim;
    p.sprite = p.spr_winding;
}

// The first match wins: a clock at zero hides panic, and panic hides anger.
Sprite standing_sprite(const Globals& global, const obj_player& p) {
    if (global.clock_seconds() == 0) return p.spr_hurtidle;
    if (global.panic) return p.spr_panic;
    return p.angry ? p.spr_3hpidle : p.spr_idle;
}

void pose_standing(World& world, obj_player& p) {
    if (p.idle < 400) ++p.idle;
    // From 150 on, the last frame of the sprite starts the count over. As idle is then 0, this
    // same step already picks one of the other poses below instead of a fidget.
    if (p.idle >= steps_until_bored && p.on_last_frame()) {
        p.facehurt = false;
        p.idle = 0;
        p.frame = 0;
    }

    if (p.idle >= steps_until_bored) {
        fidget(world, p);
    } else if (p.facehurt) {
        nurse_face(p);
    } else if (p.windingAnim >= out_of_breath && !p.angry && world.global.playerhealth != 1) {
        catch_breath(p);
    } else {
        p.movespeed = 0;
        p.sprite = standing_sprite(world.global, p);
    }
}

void pose_walking(const Globals& global, obj_player& p) {
    p.idle = 0;
    p.facehurt = false;
    p.sprite = p.angry ? p.spr_3hpwalk : p.spr_move;
    // Comes after the choice above, so that a clock at zero overrides the angry walk too.
    if (global.clock_seconds() == 0) p.sprite = p.spr_hurtwalk;
    face_steering(p);
}

// Only a landing without steering and without the gun stops the player. With shotgunAnim set,
// spr_move doesn't last: landAnim is false by then, so pose_armed puts an armed sprite in its
// place within the same step.
void pose_landing(obj_player& p) {
    const bool on_the_spot = p.steer == 0 && !p.shotgunAnim;
    if (on_the_spot) p.movespeed = 0;
    p.sprite = on_the_spot ? p.spr_land : armed_or(p, p.spr_shotgunland, p.spr_land2);
    if (!p.on_last_frame()) return;
    p.landAnim = false;
    if (!on_the_spot) p.play(p.spr_move);
}

void pose_skid_end(obj_player& p) {
    p.sprite = p.spr_machslideend;
    if (p.on_last_frame()) p.machslideAnim = false;
}

void pose_armed(obj_player& p) {
    chain(p, p.spr_shotgunshoot, p.spr_shotgunidle);
    if (p.shotgunAnim && !p.landAnim && !p.shows(p.spr_shotgunshoot)) {
        p.sprite = p.steer == 0 ? p.spr_shotgunidle : p.spr_shotgunwalk;
    }
}

void choose_pose(World& world, obj_player& p) {
    // Taken before any pose runs, so a landing or skid that ends in this step leads to standing or
    // walking only in the next. If both flags are set, the skid's sprite replaces the landing's.
    const bool at_ease = !p.machslideAnim && !p.landAnim && !p.shotgunAnim;
    if (at_ease && p.steer == 0) pose_standing(world, p);
    if (at_ease && p.steer != 0) pose_walking(world.global, p);
    if (p.landAnim) pose_landing(p);
    if (p.machslideAnim) pose_skid_end(p);
    pose_armed(p);
}

void walk_off_ledge(obj_player& p) {
    p.state = state_jump;
    p.play(armed_or(p, p.spr_shotgunfall, p.spr_fall));
    p.jumpAnim = false;
}

}  // namespace

// Steering is read first, since the poses and the checks after them depend on it. None of the
// checks returns early, so one step can pass through several of them, and a later one acts on what
// an earlier one has left.
void scr_player_normal(World& world, obj_player& p) {
    slow_after_turn(p, 2);
    p.mach2 = 0;
    read_steering(p);
    walk(world, p);
    choose_pose(world, p);
    // Comes after walk and the poses, so that their speed doesn't outlast the step. A slope ahead
    // is exempt, or it could not be climbed.
    if (walks_into_wall(world, p)) p.movespeed = 0;

    p.jumpstop = false;
    if (!p.grounded && !p.key_jump) walk_off_ledge(p);
    if (p.grounded && p.key_jump && !p.key_down) start_ground_jump(world, p, p.xscale);
    if (wants_buffered_jump(p)) start_buffered_jump(world, p, p.xscale);
    // Something solid within three pixels overhead forces a crouch even when the key isn't held.
    if (p.grounded && (p.key_down || blocked(world, p, 0, -3))) start_crouch(p);

    keep_walking_pace(p, 6);
    p.momemtum = false;
    face_steering(p);
    p.frame_speed = p.steer != 0 ? walking_gait.pace(p.movespeed) : usual_pace;

    if (p.key_slap2 && !aims_gun(p)) start_grab_dash(world, p, /*in_air=*/!p.grounded);
    shoot_on_request(world, p);
    if (p.key_attack && !solid_at(world, p, p.xscale)) start_dash(p);
    if (takes_footstep(p)) puff_at_feet(world, p);
    taunt_on_request(world, p);
}

}  // namespace draskel
