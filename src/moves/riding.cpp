// Carried or guided by the level: rails, skateboards, slippery floors, ladders, hooks and taxis.
#include "art/cast.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"

namespace draskel {

namespace {

void hop_off_into_run(obj_player& p) {
    p.state = state_mach2;
    p.vsp = -6;
}

// It can be landed on again.
void kick_board_ahead(World& world, const obj_player& p) {
    Body& board = world.spawn<Body>(Kind::obj_skateboard, p.x + p.hsp, p.y);
    board.hsp = p.hsp;
    board.vsp = -5;
}

void break_board(World& world, obj_player& p) {
    bump_off_wall(world, p);
    world.spawn(Kind::obj_skateboarddebris1, p.x, p.y + 10);
    world.spawn(Kind::obj_skateboarddebris2, p.x, p.y + 10);
}

// A slope keeps a slide going, unless it is too slow to move at all.
bool slide_is_over(const World& world, const obj_player& p) {
    if (!slope_at(world, p, 0, 1)) return p.movespeed <= 0;
    return round(p.movespeed) <= 0;
}

void climb(obj_player& p) {
    if (p.key_up) {
        show(p, p.spr_laddermove);
        p.vsp = -2;
    } else if (p.key_down) {
        show(p, p.spr_ladderdown, -usual_pace);
        p.vsp = 6;
    } else {
        p.sprite = p.spr_Ladder;
        p.vsp = 0;
    }
}

void step_off_ladder(obj_player& p) {
    p.state = state_normal;
    p.frame = 0;
}

// Ladders ignore the player for a moment after.
void jump_off_ladder(obj_player& p) {
    p.state = state_jump;
    p.vsp = -9;
    p.play(p.spr_jump);
    p.jumpAnim = true;
    p.ladderbuffer = 20;
}

}  // namespace

void scr_player_grind(World& world, obj_player& p) {
    p.vsp = 0;
    coast(p);
    if (!p.grinding) p.state = state_mach2;
    if (p.key_jump) {
        hop_off_into_run(p);
        p.grinding = false;
    }
    show(p, spr_player_grind);
    if (!world.exists(Kind::obj_grindeffect)) world.spawn(Kind::obj_grindeffect, p.x, p.y);
}

void scr_player_skateboard(World& world, obj_player& p) {
    coast(p);
    if (p.key_jump) {
        hop_off_into_run(p);
        kick_board_ahead(world, p);
    }
    if (blocked_ahead(world, p)) break_board(world, p);
    show(p, spr_player_skateboard);
    raise_slide_dust(world, p, 5, unturned);
}

void scr_player_slipnslide(World& world, obj_player& p) {
    p.mach2 = 0;
    skip_landing_pose(p);
    p.crouchAnim = false;
    coast(p);
    if (!slope_at(world, p, 0, 1)) brake(p, 0.25);
    if (slide_is_over(world, p)) {
        p.state = state_normal;
        p.movespeed = 0;
        p.frame = 0;
    }
    // A slope that rises into a wall or a ceiling wedges the slide, which reads no keys to get out.
    if (wall_ahead(world, p) || dead_end_ahead(world, p)) bump_off_wall(world, p, 2);
    show(p, p.spr_slipnslide);
    raise_slide_dust(world, p, 1.5, p.xscale);
}

void scr_player_ladder(World& world, obj_player& p) {
    skip_landing_pose(p);
    p.crouchAnim = true;
    p.jumpstop = false;
    come_to_rest(p);
    climb(p);
    if (!world.meets(p, Kind::obj_ladder)) {
        step_off_ladder(p);
        p.jumpAnim = false;
        p.vsp = 0;
    }
    if (p.key_jump) jump_off_ladder(p);
    if (p.key_down && p.grounded && !world.meets(p, Kind::obj_platform)) step_off_ladder(p);
}

// The hook does the rest.
void scr_player_hang(World&, obj_player& p) {
    p.hsp = p.vsp = 0;
    skip_landing_pose(p);
    p.crouchAnim = true;
    p.frame_speed = usual_pace;
}

void scr_player_taxi(World&, obj_player& p) { p.hsp = p.vsp = 0; }

}  // namespace draskel
