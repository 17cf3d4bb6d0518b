// The grab dash, and carrying what it has caught. The held enemy places and launches itself.
#include "core/signals.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/starts.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Each change of direction adds to the swing meter, which runs down by one a step.
constexpr int swing_per_shake = 50;
// With a turn every ten steps the meter gains 40 a time: 49 after the first, 289 after the seventh
// and 329 after the eighth, which starts the swing. Left alone from there, it takes 180 steps to
// drop to 149 and end. The gap between the two limits keeps a swing from flickering on and off.
constexpr int swing_starts_above = 300, swing_ends_below = 150;

// In the air the speed is set to the limit at once, even from above it. On the ground it climbs by
// 0.5 a step, and a higher speed is left alone.
void lunge(obj_player& p) {
    const Real limit = p.is_draskel() ? 10 : 8;
    if (!p.grounded) {
        p.movespeed = limit;
    } else if (p.movespeed < limit) {
        p.movespeed += 0.5;
    }
}

// The dash ends only on the ground, once its animation is over or it has turned into a jump.
// Holding attack runs on into state_mach2; without it, only the step of landing leads back to
// state_normal.
void end_dash_if_spent(obj_player& p) {
    const bool spent =
        p.on_last_frame() || p.shows(p.spr_suplexdashjump, p.spr_suplexdashjumpstart);
    if (!p.grounded || !spent) return;
    if (p.key_attack) {
        p.state = state_mach2;
    } else if (landed(p)) {
        p.state = state_normal;
    }
}

void slide_low(obj_player& p) {
    p.state = state_crouchslide;
    p.sprite = p.spr_crouchslip;
    p.movespeed = 15;
}

void take_off(World& world, obj_player& p, Sprite pose, Real vsp) {
    scr_soundeffect(world, sfx_jumpup);
    world.spawn(Kind::obj_highjumpcloud2, p.x, p.y);
    p.play(pose);
    p.vsp = vsp;
}

void dash_into_wall(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_wallbump);
    bump_off_wall(world, p);
    p.movespeed = 0;
}

bool swinging(const obj_player& p) { return p.shows(p.spr_swingding); }

void haul_through_air(const World& world, obj_player& p) {
    // Not steering ahead drops the speed to 2 at once. From there it takes eight steps of 0.5 to
    // get back to 6.
    if (!steers_ahead(p)) p.movespeed = 2;
    drift(p);
    lose_momentum(p);
    if (p.steer != 0 && p.movespeed < 6) p.movespeed += 0.5;
    if (p.movespeed > 6) p.movespeed -= 0.5;
    stop_steering_into_wall(world, p);
    if (steers_back(p)) {
        p.mach2 = 0;
        p.momemtum = false;
    }
    p.landAnim = true;
    control_rise(world, p, 10);
}

// The order matters: walking or idling off an edge becomes a fall first, and only the fall and
// jump poses can lead to the landing, which also cuts the speed to 2.
void choose_hauling_pose(obj_player& p) {
    stand_or_walk(p, p.spr_haulingidle, p.spr_haulingwalk);
    chain(p, p.spr_haulingstart, p.spr_haulingidle);
    chain(p, p.spr_haulingjump, p.spr_haulingfall);
    if (!p.grounded && p.shows(p.spr_haulingwalk, p.spr_haulingidle)) p.sprite = p.spr_haulingfall;
    if (landed(p) && p.shows(p.spr_haulingfall, p.spr_haulingjump)) {
        p.sprite = p.spr_haulingland;
        p.movespeed = 2;
    }
    chain(p, p.spr_haulingland, p.spr_haulingidle);
}

void wind_swing(World& world, obj_player& p) {
    // Holding one direction adds nothing, as lastmove already matches it. No more is added from
    // 300 up, so the meter never passes 349.
    if (p.steer != 0 && p.steer != p.lastmove && p.swingdingbuffer < swing_starts_above) {
        p.lastmove = p.steer;
        p.swingdingbuffer += swing_per_shake;
    }
    if (p.swingdingbuffer > 0) --p.swingdingbuffer;

    // Letting the swing run down ends the whole grab: holds_on does not count state_normal as
    // holding.
    if (swinging(p) && p.swingdingbuffer < swing_ends_below) p.state = state_normal;
    if (!swinging(p) && p.swingdingbuffer > swing_starts_above) {
        p.sprite = p.spr_swingding;
        p.flash = true;
        // The sprite set above makes swinging true, so one hitbox is attached per swing.
        attach(world, Kind::obj_swingdinghitbox, p);
    }
}

// A swing decides the blow before any key does, and holding up comes next.
Sprite choose_blow(World& world, const obj_player& p) {
    if (swinging(p)) return p.spr_swingdingend;
    return p.key_up ? p.spr_uppercutfinishingblow : any_finishing_blow(world, p);
}

void start_charge(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_tacklecharge);
    spawn_faced(world, p, Kind::obj_jumpdust);
    p.state = state_tacklecharge;
    p.sprite = p.spr_charge;
}

void start_piledriver(obj_player& p) {
    p.state = state_superslam;
    p.play(p.spr_piledriver);
    p.vsp = -6;
}

}  // namespace

void scr_player_handstandjump(World& world, obj_player& p) {
    p.landAnim = false;
    coast(p);
    read_steering(p);
    p.momemtum = true;
    p.dir = p.xscale;
    lunge(p);
    if (!p.stompAnim) cut_jump(p, 10);

    if (steers_back(p)) p.state = state_normal;
    end_dash_if_spent(p);
    chain(p, p.spr_suplexdashjumpstart, p.spr_suplexdashjump);
    if (p.key_down && landed(p)) slide_low(p);
    // Leaving the ground in a dash pose switches to the jump pose, which end_dash_if_spent then
    // accepts as spent on landing.
    if (!p.grounded && p.shows(p.spr_suplexdash, p.spr_shotgunsuplexdash)) {
        p.play(p.spr_suplexdashjumpstart);
    }

    buffer_jump(p);
    if (p.grounded && jump_buffered(p)) {
        take_off(world, p, p.spr_suplexdashjumpstart, jump_speed(p));
    }
    // Something breakable ahead does not stop the dash.
    if (wall_ahead(world, p) && !breakable_at(world, p, p.xscale)) dash_into_wall(world, p);
    raise_slide_dust(world, p, 5, p.xscale);
    p.frame_speed = usual_pace;
}

void scr_player_grab(World& world, obj_player& p) {
    read_steering(p);
    // During a swing the changes of direction feed the meter, so they neither slow the player nor
    // turn it round, and jumping is off as well.
    if (!swinging(p)) slow_after_turn(p, 2);
    if (p.grounded) {
        stomp_along(world, p, 6);
    } else {
        haul_through_air(world, p);
    }
    if (!swinging(p)) face_steering(p);

    buffer_jump(p);
    if (wants_buffered_jump(p) && !swinging(p)) take_off(world, p, p.spr_haulingjump, -11);
    choose_hauling_pose(p);
    wind_swing(world, p);

    // These requests are tested in turn and the last one that applies wins. A charge replaces a
    // blow, and down replaces both, as a piledriver in the air or a crouch on the ground.
    if (p.key_slap2) start_finishing_blow(p, choose_blow(world, p));
    if (p.key_attack2) start_charge(world, p);
    if (p.key_down && !p.grounded) start_piledriver(p);
    raise_footstep_dust(world, p);
    if (p.key_down && p.grounded) start_crouch(p);
    // The spin slows as the meter runs down, from 0.5 at 300 to 0.25 at 150.
    p.frame_speed = swinging(p) ? p.swingdingbuffer / 600.0 : usual_pace;
}

}  // namespace draskel
