// The steps of steering, speeding up and jumping that the states have in common.
#pragma once

#include "core/world.hpp"

namespace draskel {

inline constexpr Real player_gravity = 0.5;
inline constexpr Real mach2_speed = 8, mach3_speed = 12, top_speed = 24;
inline constexpr int jump_buffer_steps = 8;
inline constexpr int steps_until_smash = 10;  // a body slam that has fallen longer breaks metal

// Steering.
inline void read_steering(obj_player& p) { p.steer = p.move(); }
inline void face_steering(obj_player& p) {
    if (p.steer != 0) p.xscale = p.steer;
}
inline bool steers_ahead(const obj_player& p) { return p.steer == p.xscale; }
inline bool steers_back(const obj_player& p) { return p.steer == -p.xscale; }
// A step after turning round, the player starts again from this speed.
void slow_after_turn(obj_player& p, Real speed);
void face_downhill(const World& world, obj_player& p, int ahead = 0);

// From movespeed to hsp. On foot a conveyor adds its push.
void walk(const World& world, obj_player& p);
void run(const World& world, obj_player& p);
void drift(obj_player& p);
inline void coast(obj_player& p) { p.hsp = p.xscale * p.movespeed; }

// Gains speed while a direction is held, and stops dead when none is.
void speed_up_while_steering(obj_player& p, Real limit, Real gain = 0.5);
// The same, and whatever a run has left above the top speed wears off.
void keep_walking_pace(obj_player& p, Real limit);
// A step on the ground with an enemy in hand, which keeps the player angry.
void stomp_along(const World& world, obj_player& p, Real limit);
// For the forms that run by themselves; it levels at 8.2.
void gather_speed(obj_player& p);
inline void come_to_rest(obj_player& p) { p.hsp = p.vsp = p.movespeed = p.mach2 = 0; }
void brake(obj_player& p, Real by);
void get_winded(obj_player& p, int limit = 2000);

// In the air.
void stop_steering_into_wall(const World& world, obj_player& p);
void lose_momentum(obj_player& p);
// The sluggish control of a player who is busy slamming or punching. It leaves the facing alone.
void steer_heavily(const World& world, obj_player& p);

// Jumping.
inline Real jump_speed(const obj_player& p) { return p.is_draskel() ? -11 : -13; }
inline bool jump_buffered(const obj_player& p) { return p.input_buffer_jump < jump_buffer_steps; }
inline void buffer_jump(obj_player& p) {
    if (p.key_jump) p.input_buffer_jump = 0;
}
// Letting go of jump divides the rise, once in each jump.
void cut_jump(obj_player& p, Real divisor);
void bump_head(const World& world, obj_player& p);
// The cut as a state does it that goes on from the ground to the air and back.
void control_running_jump(obj_player& p);
// The same for the transformations, whose cut is gentler. It buffers the key too.
void control_form_jump(obj_player& p);
// The cut, the head bump and the wait for the next ladder; a stomp's bounce is never cut.
void control_rise(const World& world, obj_player& p, Real divisor);

// A step of being hurt or stunned. The blinking and its protection begin when these stop.
void reel(obj_player& p);
// Recoils from the wall that the player faces.
void bump_off_wall(World& world, obj_player& p, Real push = 2.5, Real hop = 3);

}  // namespace draskel
