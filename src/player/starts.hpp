// How the moves begin that more than one state leads to.
#pragma once

#include "core/world.hpp"

namespace draskel {

void start_ground_jump(World& world, obj_player& p, int cloud_facing);
// Whether a jump that was pressed just before landing takes off now, and that take-off.
bool wants_buffered_jump(const obj_player& p);
void start_buffered_jump(World& world, obj_player& p, int cloud_facing);

void start_crouch(obj_player& p);
void start_dash(obj_player& p);
// The skid, or one of the two turns.
void start_slide(obj_player& p, Sprite pose);
// `p` hops up by `hop` as it winds up.
void start_body_slam(obj_player& p, Real hop);
inline Real body_slam_hop(const obj_player& p) { return p.is_draskel() ? 5 : 7; }
void plunge(obj_player& p);
void land_body_slam(obj_player& p);

// The grab key fires a carried gun if up is held, and otherwise starts the grab dash.
inline bool aims_gun(const obj_player& p) { return p.shotgunAnim && p.key_up; }
void start_grab_dash(World& world, obj_player& p, bool in_air);
void shoot_on_request(World& world, obj_player& p);

Sprite any_finishing_blow(World& world, const obj_player& p);
void start_finishing_blow(obj_player& p, Sprite blow);
// The grab dash has struck something too big to pick up.
void start_recoil(World& world, obj_player& p);

// Freezes the player in a pose; afterwards it goes on as it is now.
void start_taunt(World& world, obj_player& p);
inline void taunt_on_request(World& world, obj_player& p) {
    if (p.key_taunt2) start_taunt(world, p);
}

}  // namespace draskel
