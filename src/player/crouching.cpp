// The crouch, its low jump and its slide.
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

constexpr Real crawling_speed = 4;

// Restarts the animation and sets crouchAnim, so the new state opens with its entry pose. It
// leaves movespeed, jumpAnim and the mask alone, so callers set those that matter afterwards.
void change_stance(obj_player& p, State state) {
    p.state = state;
    p.frame = 0;
    p.crouchAnim = true;
}

void stand_up(obj_player& p) {
    change_stance(p, state_normal);
    p.movespeed = 0;
    p.jumpAnim = true;
    p.mask = standing_mask;
}

// While crouchAnim is set, the entry pose plays to its last frame. Steering cuts it short by
// clearing the flag, and the crawl itself appears one step later, since this step has already
// passed the first branch.
void choose_crouch_pose(obj_player& p) {
    if (!p.crouchAnim) {
        p.sprite = p.steer == 0 ? armed_or(p, p.spr_shotgunduck, p.spr_crouch)
                                : armed_or(p, p.spr_shotguncrawl, p.spr_crawl);
    } else if (p.steer == 0) {
        p.sprite = armed_or(p, p.spr_shotgungoduck, p.spr_couchstart);
        if (p.on_last_frame()) p.crouchAnim = false;
    } else {
        p.crouchAnim = false;
    }
}

void jump_low(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_jumpup);
    change_stance(p, state_crouchjump);
    p.vsp = -8;
    p.jumpAnim = true;
}

void tumble_downhill(const World& world, obj_player& p) {
    face_downhill(world, p, p.xscale);
    p.state = state_tumble;
    p.movespeed = 14;
    p.sprite = p.spr_tumblestart;
}

void touch_down(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_softland);
    p.jumpAnim = true;
    p.jumpstop = false;
}

// A slide that has worn down to 4 leaves at 10, and one still at 11 keeps its 11.
void rise_into_run(obj_player& p) {
    if (p.is_draskel()) p.sprite = spr_player_machhit;
    p.state = state_mach2;
    p.mach2 = 35;
    p.movespeed = max(p.movespeed, 10);
}

// A standstill or an obstacle ends the slide only where no slope lies in the path, while running
// out of movespeed ends it anywhere.
bool slide_is_spent(const World& world, const obj_player& p) {
    const bool stopped = p.hsp == 0 || blocked_ahead(world, p);
    return (stopped && !slope_in_path(world, p)) || p.movespeed <= 0;
}

}  // namespace

void scr_player_crouch(World& world, obj_player& p) {
    read_steering(p);
    // This uses the movespeed of the step before, so the first step of a crouch still moves at the
    // speed the player came in with.
    walk(world, p);
    p.movespeed = crawling_speed;
    p.mask = crouch_mask;

    // Off an edge without a jump, jumpAnim is cleared, so the low jump's state shows its falling
    // sprite at once and does not halve vsp.
    if (!p.grounded && !p.key_jump) {
        change_stance(p, state_crouchjump);
        p.jumpAnim = false;
    }
    if (p.grounded && !p.key_down && !p.key_jump && has_head_room(world, p)) stand_up(p);
    choose_crouch_pose(p);
    face_steering(p);
    if (p.grounded && p.key_jump && has_head_room(world, p)) jump_low(world, p);
    // This follows the jump, so on a slope state_tumble replaces the state that jump_low has just
    // set.
    if (scr_slope(world, p)) tumble_downhill(world, p);
    p.frame_speed = 0.45;
}

void scr_player_crouchjump(World& world, obj_player& p) {
    read_steering(p);
    if (++p.fallinganimation >= 40) p.state = state_jump;
    p.mask = crouch_mask;
    p.hsp = p.steer * p.movespeed;
    p.movespeed = crawling_speed;

    // Unlike the other cuts, this one catches the player on the way down too.
    if (!p.key_jump2 && !p.jumpstop && p.jumpAnim) {
        // A rise of -8 becomes -4, and a fall of 6 becomes 3. Setting jumpstop keeps it to one cut
        // until touch_down clears the flag.
        p.vsp /= 2;
        p.jumpstop = true;
    }
    bump_head(world, p);
    if (p.grounded && p.key_down) {
        change_stance(p, state_crouch);
        touch_down(world, p);
    }

    if (p.jumpAnim) p.sprite = p.spr_crouchjump;
    if (finished(p, p.spr_crouchjump)) p.jumpAnim = false;
    if (!p.jumpAnim) p.sprite = p.spr_crouchfall;

    // Standing needs the spot 16 higher to be free, because standing_mask replaces the crouch
    // mask. Under a low ceiling with down released, neither landing applies and the state stays.
    if (p.grounded && !p.key_down && !blocked(world, p, 0, -16)) {
        stand_up(p);
        touch_down(world, p);
        p.landAnim = true;
    }
    face_steering(p);
    p.frame_speed = usual_pace;
}

void scr_player_crouchslide(World& world, obj_player& p) {
    run(world, p);
    if (p.movespeed >= 0) p.movespeed -= 0.2;
    p.mask = crouch_mask;

    // The later tests win: a spent slide goes back to the crouch even after rising, and a wall
    // turns either one into a bump.
    if (p.mach2 >= 35 && !p.key_down && p.key_attack && has_room_to_run(world, p)) rise_into_run(p);
    if (slide_is_spent(world, p)) {
        change_stance(p, state_crouch);
        p.movespeed = p.mach2 = 0;
    }
    if (wall_ahead(world, p)) bump_off_wall(world, p);
    raise_slide_dust(world, p, 5, p.xscale);
    p.frame_speed = usual_pace;
}

}  // namespace draskel
