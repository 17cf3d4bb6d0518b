/*
 * Supplies the small steps that the movement states string together: steering and facing shape
 * movespeed, movespeed becomes hsp, and the jump helpers bend vsp. All of their memory is in the
 * player, so order counts, and steer has to be read before a helper uses it. dir holds the last
 * facing dealt with, which is how a turn is noticed, and jumpstop is shared by the jump cut and
 * the head bump, so whichever comes first rules out the other.
 */
#include "player/footwork.hpp"

#include "core/signals.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"

namespace draskel {

void slow_after_turn(obj_player& p, Real speed) {
    if (p.dir == p.xscale) return;
    p.dir = p.xscale;
    p.movespeed = speed;
    p.facehurt = false;
}

// Looks for a slope one below the player, shifted by ahead. Without one the facing stays as it is.
void face_downhill(const World& world, obj_player& p, int ahead) {
    if (const Instance* slope = world.meeting(p, Kind::obj_slope, ahead, 1)) {
        p.xscale = -sign(slope->image_xscale);
    }
}

void walk(const World& world, obj_player& p) {
    p.hsp = p.steer * p.movespeed + conveyor_push(world, p);
}

void run(const World& world, obj_player& p) {
    p.hsp = p.xscale * p.movespeed + conveyor_push(world, p);
}

// With momemtum the player keeps moving the way they face, even with no key held. Without it,
// letting go gives an hsp of 0.
void drift(obj_player& p) { p.hsp = (p.momemtum ? p.xscale : p.steer) * p.movespeed; }

void speed_up_while_steering(obj_player& p, Real limit, Real gain) {
    if (p.steer == 0) {
        p.movespeed = 0;
    } else if (p.movespeed < limit) {
        p.movespeed += gain;
    }
}

void keep_walking_pace(obj_player& p, Real limit) {
    // Takes off what the last gain put above the limit. With a limit of 8, 7.8 grows to 8.3 and
    // wears to 8.2, then the next step snaps it to 8. A leftover 12 loses 0.1 a step until it
    // drops below 9.
    if (floor(p.movespeed) == limit) p.movespeed = limit;
    speed_up_while_steering(p, limit);
    if (p.movespeed > limit) p.movespeed -= 0.1;
}

void stomp_along(const World& world, obj_player& p, Real limit) {
    p.jumpstop = false;
    p.anger = 100;
    walk(world, p);
    keep_walking_pace(p, limit);
}

void gather_speed(obj_player& p) {
    if (p.movespeed <= 8) p.movespeed += 0.2;
}

void brake(obj_player& p, Real by) {
    if (p.movespeed > 0) p.movespeed -= by;
}

void get_winded(obj_player& p, int limit) {
    if (p.windingAnim < limit) ++p.windingAnim;
}

void stop_steering_into_wall(const World& world, obj_player& p) {
    if (p.steer != 0 && blocked(world, p, p.steer)) p.movespeed = 0;
}

void lose_momentum(obj_player& p) {
    if (!steers_ahead(p) && p.momemtum && p.movespeed != 0) p.movespeed -= 0.05;
    if (p.movespeed == 0) p.momemtum = false;
}

void steer_heavily(const World& world, obj_player& p) {
    constexpr Real limit = 7;
    const auto stall = [&] { p.movespeed = p.mach2 = 0; };

    lose_momentum(p);
    if ((p.steer == 0 && !p.momemtum) || blocked(world, p, p.hsp)) stall();
    // The gain follows the stall, so a player who was stopped with a direction held starts again
    // at 0.25, unless a wall or a turn below stalls them again.
    if (p.steer != 0 && p.movespeed < limit) p.movespeed += 0.25;
    if (p.movespeed > limit) p.movespeed -= 0.05;
    stop_steering_into_wall(world, p);
    if (p.dir != p.xscale) {
        p.dir = p.xscale;
        stall();
    }
    if (steers_back(p)) {
        p.momemtum = false;
        stall();
    }
}

void cut_jump(obj_player& p, Real divisor) {
    // A fall is left alone. A rise of -11 becomes -1.1 with a divisor of 10 and -5.5 with 2.
    if (p.key_jump2 || p.jumpstop || p.vsp >= 0.5) return;
    p.vsp /= divisor;
    p.jumpstop = true;
}

void bump_head(const World& world, obj_player& p) {
    if (p.jumpstop || !p.jumpAnim || !blocked(world, p, 0, -1)) return;
    // Starts the fall at once, so the player does not hang under the ceiling until the rise wears
    // off.
    p.vsp = p.grav;
    p.jumpstop = true;
}

void control_running_jump(obj_player& p) {
    cut_jump(p, 10);
    if (landed(p)) p.jumpstop = false;
}

void control_form_jump(obj_player& p) {
    buffer_jump(p);
    if (!p.stompAnim) cut_jump(p, 2);
    if (landed(p)) p.jumpstop = false;
}

void control_rise(const World& world, obj_player& p, Real divisor) {
    if (!p.stompAnim) cut_jump(p, divisor);
    if (p.ladderbuffer > 0) --p.ladderbuffer;
    bump_head(world, p);
}

void reel(obj_player& p) {
    p.mach2 = 0;
    p.jumpAnim = true;
    p.landAnim = !p.grounded;
    p.jumpstop = p.crouchAnim = false;
    blink_and_protect(p);
}

// Leaves movespeed and the sprite as they are, so a caller that wants its own picture, such as
// crash, sets it itself.
void bump_off_wall(World& world, obj_player& p, Real push, Real hop) {
    p.state = state_bump;
    p.hsp = -p.xscale * push;
    p.vsp = -hop;
    p.mach2 = 0;
    p.frame = 0;
    strike_wall_spark(world, p);
}

}  // namespace draskel
