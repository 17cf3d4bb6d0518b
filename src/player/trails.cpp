/*
 * Spawns the clouds and sparks of a moving player and, where a limit is wanted, holds back new
 * ones. The limit is either that no instance of the kind exists in the world, or that the one
 * instance named by a kept id is gone. Footsteps are told apart by a flag kept in the player, so
 * the result of one call depends on what the last one stored.
 */
#include "player/trails.hpp"

#include "core/signals.hpp"

namespace draskel {

namespace {

void raise_lone_cloud(World& world, const obj_player& p, Kind kind, int facing) {
    if (p.grounded && !world.exists(kind)) spawn_facing(world, kind, p.x, p.y, facing);
}

}  // namespace

Instance& spawn_faced(World& world, const obj_player& p, Kind kind) {
    return spawn_facing(world, kind, p.x, p.y, p.xscale);
}

void keep_effect(World& world, const obj_player& p, Id& kept, Kind kind) {
    if (!world.exists(kept)) kept = attach(world, kind, p).id;
}

void puff_at_feet(World& world, const obj_player& p) {
    world.spawn(Kind::obj_cloudeffect, p.x, p.y + 43);
}

void strike_wall_spark(World& world, const obj_player& p) {
    world.spawn(Kind::obj_bumpeffect, p.x + 10 * p.xscale, p.y + 10);
}

void keep_puff_at_feet(World& world, const obj_player& p) {
    if (!world.exists(Kind::obj_cloudeffect)) puff_at_feet(world, p);
}

void raise_footstep_dust(World& world, const obj_player& p) {
    // The frame may stay at 4 or 10 for several steps; the check in keep_puff_at_feet then
    // prevents a second cloud.
    const bool foot_down = p.whole_frame() == 4 || p.whole_frame() == 10;
    if (p.grounded && p.steer != 0 && foot_down) keep_puff_at_feet(world, p);
}

// Goes by the id stored in the player, so a cloud of the same kind from elsewhere doesn't hold
// this one back.
void raise_run_dust(World& world, obj_player& p, Kind kind) {
    if (p.grounded && !world.exists(p.dashcloudid)) p.dashcloudid = spawn_faced(world, p, kind).id;
}

void raise_form_run_dust(World& world, const obj_player& p, int facing) {
    raise_lone_cloud(world, p, Kind::obj_dashcloud, facing);
}

void raise_slide_dust(World& world, const obj_player& p, Real above_speed, int facing) {
    if (p.movespeed > above_speed) raise_lone_cloud(world, p, Kind::obj_slidecloud, facing);
}

bool takes_footstep(obj_player& p) {
    if (p.steer == 0) return false;
    // Read before the flag is overwritten: frames 2, 3, 3, 4 give false, true, false, false.
    const bool was_down = p.steppy;
    p.steppy = p.whole_frame() == 3 || p.whole_frame() == 8;
    return p.steppy && !was_down;
}

}  // namespace draskel
