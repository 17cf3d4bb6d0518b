// Every ordinary rise and fall.
#include "core/signals.hpp"
#include "moves/weapons.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/quakes.hpp"
#include "player/routines.hpp"
#include "player/starts.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr int steps_until_face_first = 40;
constexpr int steps_until_plummet = 80;

// Goes by the sprite, which choose_pose sets from the length of the fall. It rules out a buffered
// jump and calls for the hard landing.
bool falls_face_first(const obj_player& p) { return p.shows(p.spr_facestomp, p.spr_freefall); }

// The move itself follows the steering of the step before.
void steer_in_air(const World& world, obj_player& p) {
    drift(p);
    slow_after_turn(p, 2);
    if (!steers_ahead(p)) p.movespeed = 2;

    read_steering(p);
    if (p.movespeed == 0) p.momemtum = false;
    if (blocked(world, p, p.hsp)) p.movespeed = p.mach2 = 0;
    // Speed in the air settles at 6. A steered 5.8 rises to 6.3 and then loses 0.1 a step, as does
    // anything faster that was brought into the jump.
    if (p.steer != 0 && p.movespeed < 6) p.movespeed += 0.5;
    if (p.movespeed > 6) p.movespeed -= 0.1;
    stop_steering_into_wall(world, p);
}

void land_softly(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_softland);
    p.state = state_normal;
    p.movespeed = 2;
    p.frame = 0;
    p.jumpAnim = true;
    p.jumpstop = false;
}

void land_face_first(World& world, obj_player& p) {
    quake(world, {.hop = 7, .reaches_air = true});
    scr_soundeffect(world, sfx_groundpound);
    p.state = state_freefallland;
    p.play(p.spr_bodyslamland);
}

void choose_pose(obj_player& p) {
    // Only steps that fall faster than 5 count, so a rise or a slow drop does not bring the
    // face-first pose nearer.
    if (p.vsp > 5) ++p.fallinganimation;
    if (p.fallinganimation >= steps_until_face_first) p.sprite = p.spr_facestomp;
    if (p.fallinganimation >= steps_until_plummet) p.sprite = p.spr_freefall;

    if (p.stompAnim) {
        chain(p, p.spr_stompprep, p.spr_stomp);
        return;
    }
    // Once the rising animation has run out, each rising sprite gives way to its falling partner.
    // Other sprites stay.
    if (p.on_last_frame()) p.jumpAnim = false;
    if (p.jumpAnim) return;
    replace_sprite(p, p.spr_airdash1, p.spr_airdash2);
    replace_sprite(p, p.spr_shotgunjump, p.spr_shotgunfall);
    replace_sprite(p, p.spr_jump, p.spr_fall);
}

void slam(World& world, obj_player& p) {
    p.sprite = armed_or(p, p.spr_shotgunjump1, p.spr_bodyslamstart);
    start_body_slam(p, p.shotgunAnim ? 5 : body_slam_hop(p));
    if (!p.shotgunAnim) return;
    scr_soundeffect(world, sfx_shotgunshot);
    if (p.is_draskel()) fire_downwards(world, p);
}

}  // namespace

void scr_player_jump(World& world, obj_player& p) {
    steer_in_air(world, p);
    p.landAnim = true;
    control_rise(world, p, 10);

    // This comes before buffer_jump, so a key pressed in this step can serve from the next one on.
    if (wants_buffered_jump(p) && !falls_face_first(p)) {
        start_buffered_jump(world, p, unturned);
        p.movespeed = 2;
    }
    // With key_attack held the soft landing is skipped, and the state is left for start_dash
    // further down.
    if (landed(p) && !p.key_attack) land_softly(world, p);
    buffer_jump(p);

    choose_pose(p);
    if (p.key_down) slam(world, p);
    face_steering(p);
    p.frame_speed = usual_pace;
    // land_softly leaves the sprite alone, so a long fall is still recognised here and
    // state_freefallland replaces the state_normal it set. choose_pose has to run first, because
    // it may only now have switched to the face-first sprite.
    if (p.grounded && falls_face_first(p)) land_face_first(world, p);

    if (p.key_slap2 && !p.suplexmove && !aims_gun(p)) start_grab_dash(world, p, /*in_air=*/true);
    shoot_on_request(world, p);
    // Letting go of the dash or not steering ahead throws away the built-up mach2.
    if (!p.key_attack || !steers_ahead(p)) p.mach2 = 0;
    if (p.key_attack && p.grounded && p.fallinganimation < steps_until_face_first) start_dash(p);
    taunt_on_request(world, p);
}

}  // namespace draskel
