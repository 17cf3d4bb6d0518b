// Thrown back by a hurt, by a wall or by something that was hit.
#include "art/cast.hpp"
#include "moves/hooks.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"

namespace draskel {

// Only the recovery timer ends it.
void scr_player_hurt(World& world, obj_player& p) {
    if (p.shows(p.spr_hurtjump)) p.hsp = p.xscale * p.movespeed;
    if (p.shows(p.spr_hurt)) p.hsp = -p.xscale * p.movespeed;
    brake(p, 0.1);
    reel(p);
    let_go_of_hooks(world);
    if (p.grounded) p.vsp = -4;
    if (blocked(world, p, p.hsp)) p.xscale = -p.xscale;
    p.frame_speed = usual_pace;
}

void scr_player_bump(World&, obj_player& p) {
    p.movespeed = p.mach2 = 0;
    if (landed(p)) p.hsp = 0;
    if (p.on_last_frame()) p.state = state_normal;
    if (!p.shows(spr_player_caught, p.spr_tumbleend, p.spr_hitwall)) p.sprite = p.spr_bump;
    p.frame_speed = usual_pace;
}

void scr_player_tackle(World&, obj_player& p) {
    p.mach2 = 0;
    p.hsp = -p.xscale * p.movespeed;
    brake(p, 0.5);
    skip_landing_pose(p);
    p.crouchAnim = true;
    if (p.on_last_frame()) p.state = state_normal;
    p.frame_speed = usual_pace;
}

}  // namespace draskel
