// What a run leads into: the skid and the turns, the roll, and the run up a wall.
#include "art/cast.hpp"
#include "core/signals.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void end_skid(obj_player& p) {
    // scr_player_machslide also ends the crouch slide's sprite through here, and that one leaves
    // machslideAnim alone.
    if (p.shows(p.spr_machslide)) p.machslideAnim = true;
    p.state = state_normal;
    p.movespeed = 0;
    p.frame = 0;
}

// Unlike bump_off_wall, this skips to frame 4, hops a little higher, strikes no spark and leaves
// mach2 alone.
void skid_into_wall(obj_player& p) {
    p.state = state_bump;
    p.hsp = -p.xscale * 2.5;
    p.vsp = -4;
    p.frame = 4;
}

// The facing flips only now, at the end of the turning animation. Clearing hsp keeps the old
// direction from carrying over into the new run.
void finish_turn(obj_player& p, State grade, Real speed) {
    p.state = grade;
    p.xscale = -p.xscale;
    p.movespeed = speed;
    p.hsp = 0;
    p.frame = 0;
}

// How the fall into the title scene ends.
void get_up_from_belly(obj_player& p) {
    p.state = state_normal;
    p.facehurt = true;
    p.sprite = p.spr_facehurtup;
}

Kind skid_dust(const obj_player& p) {
    if (p.mach2 >= 100) return Kind::obj_dashcloud2;
    return p.mach2 >= 35 ? Kind::obj_dashcloud : Kind::obj_slidecloud;
}

void get_up_from_roll(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_rollgetup);
    p.state = state_mach2;
    p.play(p.spr_rollgetup);
}

bool climbs_into_ceiling(const World& world, const obj_player& p) {
    return blocked(world, p, 0, -1) && !breakable_at(world, p, 0, -1) && !slope_in_path(world, p) &&
           !slope_at(world, p, -sign(p.hsp));
}

void hit_ceiling(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_groundpound);
    p.state = state_Sjumpland;
    p.play(p.spr_superjumpland);
}

// Picks the grade from the movespeed kept since before the climb: 13 goes on as mach 3 and 9 as
// mach 2. Below 8 the state is left as it is, which also preserves the state_normal set when the
// dash key was let go.
void run_over_top(World& world, obj_player& p) {
    world.spawn(Kind::obj_jumpdust, p.x, p.y);
    p.vsp = 0;
    if (p.movespeed >= mach3_speed) {
        p.state = state_mach3;
        p.sprite = p.spr_mach4;
    } else if (p.movespeed >= mach2_speed) {
        p.state = state_mach2;
    }
}

void wall_jump(obj_player& p) {
    p.state = state_mach2;
    p.xscale = -p.xscale;
    p.movespeed = mach2_speed;
    p.vsp = jump_speed(p);
    // Clears the mark of an earlier cut, so letting go of jump can shorten this one too.
    p.jumpstop = false;
    p.play(p.spr_walljumpstart);
}

}  // namespace

// The sprite tells a skid from a turn.
void scr_player_machslide(World& world, obj_player& p) {
    run(world, p);
    read_steering(p);
    // From 12, the skid lasts about 30 steps for Draskel and 60 for the other character.
    if (p.movespeed >= 0) p.movespeed -= p.is_draskel() ? 0.4 : 0.2;
    chain(p, p.spr_machslidestart, p.spr_machslide);
    p.frame_speed = usual_pace;
    p.landAnim = false;

    if (p.movespeed < 1 && p.shows(p.spr_machslide, p.spr_crouchslide)) end_skid(p);
    // end_skid does not touch the sprite, so a wall met in the same step still turns the finished
    // skid into a bump.
    if (p.shows(p.spr_machslide, p.spr_machslidestart) && solid_at(world, p, p.xscale)) {
        skid_into_wall(p);
    }
    // A turn out of mach 2 comes back at 8 and one out of mach 3 at 12, whatever speed was left
    // during the turn.
    if (finished(p, p.spr_machslideboost)) finish_turn(p, state_mach2, mach2_speed);
    if (finished(p, p.spr_mach3boost)) {
        finish_turn(p, state_mach3, mach3_speed);
        p.sprite = p.spr_mach4;
    }
    if (p.shows(spr_player_crouchslide) && p.movespeed <= 0 && p.grounded) get_up_from_belly(p);
    raise_run_dust(world, p, skid_dust(p));
}

void scr_player_machroll(World& world, obj_player& p) {
    run(world, p);
    p.mach2 = 100;
    read_steering(p);
    // A slope that rises into a wall or a low ceiling wedges the roll as surely as a wall.
    const bool stopped = wall_ahead(world, p) || dead_end_ahead(world, p);
    // A wall that can be broken doesn't stop the roll.
    if (stopped && !breakable_at(world, p, sign(p.hsp))) {
        scr_soundeffect(world, sfx_wallbump);
        p.flash = false;
        bump_off_wall(world, p);
    }

    if (p.grounded) {
        keep_puff_at_feet(world, p);
        p.sprite = p.spr_machroll;
    } else if (!p.shows(p.spr_dive)) {
        // Only the first step off the ground sets vsp to 10. From then on spr_dive shows and the
        // fall goes its own way.
        p.sprite = p.spr_dive;
        p.vsp = 10;
    }
    p.frame_speed = 0.8;
    if (!p.key_down && has_room_to_run(world, p)) get_up_from_roll(world, p);
}

void scr_player_climbwall(World& world, obj_player& p) {
    get_winded(p, 200);
    read_steering(p);
    // scr_player_jump refuses a grab dash while this is set, so touching a wall gives the move
    // back.
    p.suplexmove = false;
    p.vsp = -p.wallspeed;
    if (steers_ahead(p) && p.wallspeed < top_speed) p.wallspeed += 0.05;
    p.sprite = p.spr_machclimbwall;

    if (!p.key_attack) {
        p.state = state_normal;
        p.movespeed = 0;
    }
    if (climbs_into_ceiling(world, p)) hit_ceiling(world, p);
    if (!blocked_ahead(world, p)) run_over_top(world, p);
    // Comes after run_over_top, so a jump pressed right at the top still leaps away from the wall.
    if (p.key_jump) wall_jump(p);
    if (p.wallspeed <= 0) {
        p.state = state_jump;
        p.sprite = p.spr_fall;
    }
    p.frame_speed = 0.6;
    keep_puff_at_feet(world, p);
}

}  // namespace draskel
