// From the air straight down: the wind-up, the fall and the landing.
#include "core/signals.hpp"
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

void steer_slam(const World& world, obj_player& p) {
    read_steering(p);
    if (p.grounded) return;
    p.hsp = p.steer * p.movespeed;
    steer_heavily(world, p);
    face_steering(p);
}

void hit_ground(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_groundpound);
    quake(world, {.hop = 11});
    world.spawn(Kind::obj_landcloud, p.x, p.y);
    land_body_slam(p);
    p.freefallsmash = 0;
    p.jumpAnim = true;
    p.jumpstop = false;
}

}  // namespace

void scr_player_freefallprep(World& world, obj_player& p) {
    steer_slam(world, p);
    p.frame_speed = 0.5;
    if (p.on_last_frame()) {
        plunge(p);
        p.vsp += 14;
    }
}

void scr_player_freefall(World& world, obj_player& p) {
    p.landAnim = true;
    p.vsp = 15;
    steer_slam(world, p);
    if (++p.freefallsmash > steps_until_smash) {
        keep_effect(world, p, p.superslameffectid, Kind::obj_superslameffect);
    }
    if (p.grounded && !jump_buffered(p) && !breakable_at(world, p, 0, 1)) hit_ground(world, p);
    p.frame_speed = usual_pace;
}

void scr_player_freefallland(World&, obj_player& p) {
    come_to_rest(p);
    skip_landing_pose(p);
    p.crouchAnim = false;
    p.facehurt = true;
    if (p.on_last_frame()) p.state = state_normal;
    p.frame_speed = usual_pace;
}

}  // namespace draskel
