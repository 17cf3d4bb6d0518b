// The run and its three grades: 6 to 8, 8 to 12, and 12 to 24.
#include "art/cast.hpp"
#include "coop/partners.hpp"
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

constexpr Real crazy_speed = 20;

// Leaves mach2 alone. Mach 1 clears it separately after hitting a wall.
void stop_dead(obj_player& p) {
    p.state = state_normal;
    p.movespeed = 0;
}

void leap(World& world, obj_player& p, Sprite pose) {
    scr_soundeffect(world, sfx_jumpup);
    p.play(pose);
    p.vsp = jump_speed(p);
}

// Mach 1.

void turn_dash_round(obj_player& p) {
    p.xscale = -p.xscale;
    p.movespeed = 6;
    p.mach2 = 0;
    // Without momemtum, a jump or fall that drifts from here follows the steering instead of the
    // facing.
    p.momemtum = false;
    p.play(p.spr_mach1);
}

// Gains 0.075 a step, so going from 6 to 8 takes about 27 steps. The caller asks for it only on
// the ground, so a dash in the air does not change grade.
void build_up_to_mach2(World& world, obj_player& p) {
    if (p.movespeed <= mach2_speed) p.movespeed += 0.075;
    if (p.movespeed < mach2_speed) return;
    p.state = state_mach2;
    spawn_faced(world, p, Kind::obj_jumpdust);
}

void dash_jump(World& world, obj_player& p) {
    leap(world, p, p.spr_airdash1);
    // The matching dir keeps slow_after_turn from taking the takeoff for a turn, and momemtum
    // makes the drift in the air follow the facing.
    p.dir = p.xscale;
    p.momemtum = true;
    p.jumpAnim = true;
}

void slam_from_dash(World& world, obj_player& p) {
    start_body_slam(p, 5);
    p.sprite = armed_or(p, spr_player_shotgunjump1, p.spr_bodyslamstart);
    if (p.shotgunAnim) fire_downwards(world, p);
}

// Mach 2 and mach 3.

// The press is buffered later in the step, so the jump follows it by one.
void leap_if_buffered(World& world, obj_player& p, Sprite pose) {
    if (p.grounded && jump_buffered(p) && !steers_back(p)) leap(world, p, pose);
}

void roll_on_request(World& world, obj_player& p) {
    // On a dash pad the down key is ignored, so the run carries on.
    if (!p.key_down || world.meets(p, Kind::obj_dashpad)) return;
    spawn_faced(world, p, Kind::obj_jumpdust);
    p.state = state_machroll;
    p.flash = false;
    // Throws the player downwards, so a roll asked for in the air dives at once.
    p.vsp = 10;
}

// Looks a whole step ahead, by hsp. Breakable blocks and slopes don't count as walls, so a runner
// is not stopped by them here.
bool wall_in_path(const World& world, const obj_player& p) {
    return solid_at(world, p, p.hsp) && !breakable_at(world, p, p.hsp) && !slope_in_path(world, p);
}

// A slope leads a runner straight up the wall at its top.
bool ramp_meets_wall(const World& world, const obj_player& p, int height) {
    // Needs a slope underfoot and something solid in the path, height above the player. Mach 2
    // asks at 64 and mach 3 at 32. Blocks and metal that can be broken are left out.
    return slope_at(world, p, 0, 1) && solid_at(world, p, p.hsp, -height) &&
           !breakable_at(world, p, p.hsp) && !metal_at(world, p, p.hsp);
}

// scr_player_climbwall turns wallspeed into the upward vsp. movespeed is untouched, so the run's
// speed is still there to pick a grade at the top of the wall.
void start_climb(obj_player& p, Real speed) {
    p.state = state_climbwall;
    p.wallspeed = speed;
}

void skid(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_machslide);
    start_slide(p, p.spr_machslidestart);
}

void turn_on_request(World& world, obj_player& p, Sprite pose) {
    if (!p.grounded || !steers_back(p)) return;
    scr_soundeffect(world, sfx_machturn);
    start_slide(p, pose);
}

// Mach 2.

void pose_running_or_punching(obj_player& p) {
    // A punch holds its sprite until frame 4, then flips p.punch so that the next one shows the
    // other sprite. Otherwise the running sprite returns, except over the poses that are left to
    // show for themselves.
    if (p.machpunchAnim) {
        p.sprite = p.punch ? p.spr_machpunch2 : p.spr_machpunch1;
        if (p.whole_frame() != 4) return;
        p.punch = !p.punch;
        p.machpunchAnim = false;
    } else if (!p.shows(p.spr_mach4, spr_player_machhit, p.spr_rollgetup)) {
        p.sprite = p.spr_mach;
    }
}

void pose_mach2_leap(obj_player& p) {
    // These sprites are left alone in the air. Any other one becomes spr_secondjump1, which then
    // chains into spr_secondjump2.
    const bool leaping =
        p.shows(p.spr_secondjump2, p.spr_mach2jump, p.spr_walljumpstart, p.spr_walljumpend);
    if (!p.grounded && !leaping) p.sprite = p.spr_secondjump1;
    chain(p, p.spr_secondjump1, p.spr_secondjump2);
    chain(p, p.spr_walljumpstart, p.spr_walljumpend);
}

void build_up_to_mach3(World& world, obj_player& p) {
    if (p.movespeed < mach3_speed) p.movespeed += 0.1;
    if (p.movespeed < mach3_speed) return;
    p.state = state_mach3;
    // Trims what the last 0.1 added past the threshold, so mach 3 starts at exactly 12. From 8
    // that takes about 40 steps.
    p.movespeed = mach3_speed;
    p.flash = true;
    if (!p.shows(p.spr_rollgetup)) p.sprite = p.spr_mach4;
    spawn_faced(world, p, Kind::obj_jumpdust);
}

// Mach 3.

void build_up_to_top_speed(World& world, obj_player& p) {
    // Holding ahead raises 12 to 24 in about 120 steps. Without it the speed drops back towards
    // 12, but this function doesn't take it out of mach 3.
    if (steers_ahead(p) && p.movespeed < top_speed) {
        p.movespeed += 0.1;
        if (p.grounded) keep_effect(world, p, p.crazyruneffectid, Kind::obj_crazyruneffect);
    } else if (!steers_ahead(p) && p.movespeed > mach3_speed) {
        p.movespeed -= 0.1;
    }
}

void pose_mach3(World& world, obj_player& p) {
    for (const Sprite once : {p.spr_mach3jump, p.spr_rollgetup, p.spr_mach3hit}) {
        chain(p, once, p.spr_mach4);
    }
    if (landed(p)) replace_sprite(p, p.spr_mach2jump, p.spr_mach4);

    if (p.movespeed > crazy_speed) {
        // The flash marks only the step in which the crazy run begins, since from then on its
        // sprite already shows.
        if (!p.shows(p.spr_crazyrun)) p.flash = true;
        show(p, p.spr_crazyrun, 0.75);
        keep_effect(world, p, p.crazyruneffectid, Kind::obj_crazyrunothereffect);
    } else {
        // Brings back the mach 3 sprite when the speed has dropped to 20 or less.
        replace_sprite(p, p.spr_crazyrun, p.spr_mach4);
        if (p.shows(p.spr_mach4, p.spr_rollgetup, p.spr_mach3hit)) p.frame_speed = 0.4;
    }
}

void wind_up_super_jump(obj_player& p) {
    p.state = state_Sjumpprep;
    p.play(p.spr_superjumpprep);
    p.hsp = 0;
}

// Slopes, metal and breakable blocks are let through, so a crash is kept for walls that mach 3
// can't break or climb.
bool meets_unbreakable_wall(const World& world, const obj_player& p) {
    return wall_ahead(world, p) && !scr_slope(world, p) && !metal_at(world, p, sign(p.hsp)) &&
           !breakable_at(world, p, sign(p.hsp));
}

void crash(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_groundpound);
    scr_soundeffect(world, sfx_wallbump);
    quake(world, {.hop = 5, .reaches_air = true, .magnitude = 20, .decay = 40});
    // Set here because bump_off_wall picks no sprite of its own. It does restart the frame.
    p.play(p.spr_hitwall, usual_pace);
    p.flash = false;
    bump_off_wall(world, p);
    break_fight_ball(world, p);
}

}  // namespace

void scr_player_mach1(World& world, obj_player& p) {
    p.dir = p.xscale;
    read_steering(p);
    p.landAnim = false;
    if (faces_wall(world, p)) {
        stop_dead(p);
        p.mach2 = 0;
    }
    // Follows the wall test, so a player just stopped gets only the conveyor's push, and precedes
    // the turn, so a turn shows in hsp one step later.
    run(world, p);
    if (steers_back(p)) turn_dash_round(p);
    if (p.grounded) build_up_to_mach2(world, p);

    if (!p.grounded && !p.shows(p.spr_airdash1)) p.sprite = p.spr_airdash2;
    chain(p, p.spr_airdash1, p.spr_airdash2);
    if (!p.key_attack) {
        p.state = state_normal;
        p.frame = 0;
    }
    control_running_jump(p);
    if (solid_at(world, p, p.xscale) && !slope_in_path(world, p)) stop_dead(p);
    p.frame_speed = 0.5;
    raise_run_dust(world, p);

    if (p.key_slap2 && p.key_down) start_body_slam(p, body_slam_hop(p));
    if (landed(p) && !p.shows(p.spr_mach1)) p.play(p.spr_mach1);
    if (p.grounded && p.key_jump) dash_jump(world, p);
    if (!p.grounded && p.key_down) slam_from_dash(world, p);
    taunt_on_request(world, p);
}

void scr_player_mach2(World& world, obj_player& p) {
    get_winded(p);
    run(world, p);
    read_steering(p);
    control_running_jump(p);
    leap_if_buffered(world, p, p.spr_secondjump1);

    if (landed(p)) pose_running_or_punching(p);
    if (!p.grounded) p.machpunchAnim = false;
    if (p.grounded) build_up_to_mach3(world, p);
    buffer_jump(p);
    roll_on_request(world, p);

    // On the ground only a ramp leads up the wall, while in the air any solid wall in the path
    // will do. The climb starts at the run's own speed, 9 for a run at 9.
    if (p.grounded ? ramp_meets_wall(world, p, 64) : wall_in_path(world, p)) {
        start_climb(p, p.movespeed);
    }
    if (p.grounded && wall_in_path(world, p) && !scr_slope(world, p)) stop_dead(p);
    raise_run_dust(world, p);

    if (p.grounded) chain(p, p.spr_rollgetup, p.spr_mach);
    pose_mach2_leap(p);
    taunt_on_request(world, p);

    // Releasing the dash on the ground while steering ahead drops into state_normal with movespeed
    // kept. With no steering, or steering back, it becomes a skid.
    const bool lets_go = p.grounded && !p.key_attack;
    if (lets_go && !steers_ahead(p)) skid(world, p);
    turn_on_request(world, p, p.spr_machslideboost);
    if (lets_go && steers_ahead(p)) p.state = state_normal;
    p.frame_speed = p.shows(p.spr_rollgetup) ? 0.4 : 0.65;
    // The state may have changed several times above, so the fight ball starts only if the run has
    // survived the whole step.
    if (p.in(state_mach2)) start_fight_ball(world, p);
}

void scr_player_mach3(World& world, obj_player& p) {
    get_winded(p);
    run(world, p);
    // Full mach2 makes skid_dust choose the heaviest cloud if the run ends in a skid.
    p.mach2 = 100;
    p.momemtum = true;
    read_steering(p);
    build_up_to_top_speed(world, p);
    control_running_jump(p);
    leap_if_buffered(world, p, p.spr_mach3jump);
    pose_mach3(world, p);
    roll_fight_ball(world, p);
    buffer_jump(p);

    if (p.key_up) wind_up_super_jump(p);
    if (p.grounded && !p.key_attack) skid(world, p);
    turn_on_request(world, p, p.spr_mach3boost);
    // With up and down held together the roll wins over the super jump, because it sets the state
    // later.
    roll_on_request(world, p);

    // In the air metal is left out here, since mach 3 breaks it. The climb starts at a fixed 10,
    // however fast the run was.
    if (p.grounded ? ramp_meets_wall(world, p, 32)
                   : wall_in_path(world, p) && !metal_at(world, p, p.hsp)) {
        start_climb(p, 10);
    }
    if (p.grounded && meets_unbreakable_wall(world, p)) crash(world, p);
    taunt_on_request(world, p);
    keep_effect(world, p, p.chargeeffectid, Kind::obj_chargeeffect);
}

}  // namespace draskel
