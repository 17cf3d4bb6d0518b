// Drawing the gun and firing it: one blast for Draskel, a stream on the move for Glonk.
#include "moves/weapons.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"

namespace draskel {

namespace {

void walk_with_minigun(const World& world, obj_player& p) {
    read_steering(p);
    p.hsp = p.steer * p.movespeed;
    if (p.movespeed != 4) p.movespeed += p.movespeed < 4 ? 0.25 : -0.25;
    if (p.steer == 0 || p.shows(p.spr_shotgunpullout) || walks_into_wall(world, p)) p.movespeed = 0;
}

bool done_shooting(const obj_player& p) {
    return p.is_draskel() || p.shows(p.spr_shotgunpullout) ? p.on_last_frame() : !p.key_slap;
}

void lower_gun(obj_player& p) {
    p.state = p.grounded ? state_normal : state_jump;
    p.sprite = p.grounded ? p.spr_shotgunidle : p.spr_shotgunfall;
}

}  // namespace

// Draskel slides on at whatever speed he had.
void scr_player_shotgun(World& world, obj_player& p) {
    p.dir = p.xscale;
    if (p.is_draskel()) {
        p.movespeed = 0;
    } else {
        walk_with_minigun(world, p);
    }
    p.landAnim = false;
    p.momemtum = true;

    const bool barrels_come_round = p.frame + p.frame_speed >= p.sprite.frames();
    if (!p.is_draskel() && barrels_come_round) fire_minigun(world, p);
    if (done_shooting(p)) lower_gun(p);
    p.frame_speed = 0.4;
    raise_slide_dust(world, p, 4, unturned);
}

}  // namespace draskel
