// In a barrel: it can't jump, but it floats, and its run turns into a roll that only a wall ends.
#include "art/cast.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"

namespace draskel {

namespace {

constexpr Real waddling_speed = 2.5;
// Counted in mach2, one for each step run on the ground.
constexpr int steps_until_roll = 35;

// Starts the new state's animation from its first frame, on which the tests of whole_frame()
// depend.
void become(obj_player& p, State state) {
    p.state = state;
    p.frame = 0;
}

// On top of the gravity of the move.
void fall_heavily(obj_player& p) {
    // The limit is tested before the pull is added, so the speed can end a little above it: with a
    // grav of 0.5, 11.8 becomes 12.3.
    if (p.vsp < 12) p.vsp += p.grav;
}

bool in_water(const World& world, const obj_player& p) { return world.meets(p, Kind::obj_water2); }

void bob_up(const World& world, obj_player& p) {
    if (in_water(world, p)) p.vsp -= 1;
}

void waddle(obj_player& p) {
    read_steering(p);
    // Uses the speed left by the step before, as the callers set movespeed after this.
    p.hsp = p.steer * p.movespeed;
}

void trundle(obj_player& p) {
    coast(p);
    gather_speed(p);
    fall_heavily(p);
}

void start_fall(obj_player& p) {
    become(p, state_barrelfall);
    p.hsp = 0;
}

void build_up_to_roll(obj_player& p) {
    if (p.mach2 < steps_until_roll) p.mach2 += 1;
    // Tested after the count, so the step that takes mach2 from 34 to 35 already starts the slide.
    if (p.mach2 < steps_until_roll) return;
    become(p, state_barrelslipnslide);
    p.flash = true;
}

// Knocks the player back from the wall and scatters ten pieces of wood, each up to 15 pixels away
// on either axis.
void splinter(World& world, obj_player& p) {
    bump_off_wall(world, p, 2, 2);
    for (int piece = 0; piece < 10; ++piece) {
        const Point offset{world.random.real(-15, 15), world.random.real(-15, 15)};
        world.spawn(Kind::obj_wooddebris, p.x + offset.x, p.y + offset.y);
    }
}

// Leaves the barrel behind as an object of its own and returns the player to the ordinary jump.
void jump_out(World& world, obj_player& p) {
    spawn_faced(world, p, Kind::obj_barrelfloat);
    become(p, state_jump);
    p.vsp = -7;
    p.jumpstop = true;
    skip_landing_pose(p);
}

}  // namespace

void scr_player_barrelcrouch(World&, obj_player& p) {
    constexpr int ducked = 5;
    p.hsp = 0;
    fall_heavily(p);
    // frame_speed is 0 just when the last step's show() held the ducked frame, so the player can't
    // rise before it has ducked fully.
    if (p.grounded && !p.key_down && p.frame_speed == 0) {
        become(p, state_barrelnormal);
        p.movespeed = 2;
    }
    show(p, spr_player_barrelcrouch, p.whole_frame() == ducked ? 0 : usual_pace);
}

void scr_player_barrelnormal(World& world, obj_player& p) {
    waddle(p);
    fall_heavily(p);
    if (!p.grounded && !p.key_jump) start_fall(p);
    // Later tests win: something 3 pixels overhead turns a fall into a crouch, and attack held on
    // the ground turns a crouch into a run.
    if ((p.grounded && p.key_down) || blocked(world, p, 0, -3)) become(p, state_barrelcrouch);
    // Before the test for a run, so that a run sets off from a standstill.
    p.movespeed = waddling_speed;
    if (p.grounded && p.key_attack) {
        p.state = state_barrelmach1;
        p.movespeed = 0;
        p.landAnim = false;
    }
    bob_up(world, p);
    face_steering(p);
    show(p, p.steer == 0 ? spr_player_barrelidle : spr_player_barrelwalk);
}

void scr_player_barrelmach1(World& world, obj_player& p) {
    trundle(p);
    if (p.grounded) {
        build_up_to_roll(p);
    } else {
        start_fall(p);
    }
    // Comes after the build-up, so letting go of attack cancels even a slide that began in this
    // step.
    if (p.grounded && !p.key_attack) {
        become(p, state_barrelnormal);
        p.movespeed = p.mach2 = 0;
    }
    // Last of the tests, so a wall knocks the barrel into a fall whatever was decided above.
    if (blocked_ahead(world, p)) {
        bump_off_wall(world, p, 2, 2);
        p.state = state_barrelfall;
    }
    show(p, spr_player_barrelrun);
    raise_form_run_dust(world, p, unturned);
}

void scr_player_barrelslipnslide(World&, obj_player& p) {
    constexpr int tipped_over = 6;
    trundle(p);
    show(p, spr_player_barrelslide);
    // The slide lasts until its animation reaches this frame, and then becomes the roll.
    if (p.whole_frame() == tipped_over) {
        p.state = state_barrelroll;
        p.flash = true;
    }
}

void scr_player_barrelroll(World& world, obj_player& p) {
    coast(p);
    // Set afresh each step, so the roll neither gains nor loses speed of its own. coast has
    // already run, so it takes effect from the next step.
    p.movespeed = 10;
    p.mach2 = steps_until_roll;
    fall_heavily(p);
    // A buffered jump gives a small hop that keeps the player in the barrel.
    if (p.grounded && p.input_buffer_jump < 5) p.vsp = -5;
    buffer_jump(p);
    // With the standing mask it rolls by, or a gap only a crouch fits would hold it for ever.
    if (blocked_ahead(world, p)) splinter(world, p);
    world.spawn(Kind::obj_mach2effect, p.x, p.y);
    show(p, spr_player_barrelroll, 0.45);
}

void scr_player_barrelfall(World& world, obj_player& p) {
    fall_heavily(p);
    bob_up(world, p);
    if (p.grounded) become(p, state_barrelcrouch);
    // After the landing test, so that water wins over ground when both are met.
    if (in_water(world, p)) become(p, state_barrelfloat);
    show(p, spr_player_barrelfall);
}

void scr_player_barrelfloat(World& world, obj_player& p) {
    waddle(p);
    // Cleared before the jump and the bobbing, which both build on it. In water the barrel ends
    // the step at -1 and rises, out of water it stays at 0, and a jump from water leaves at -7 - 1
    // = -8.
    p.vsp = 0;
    if (p.key_jump) jump_out(world, p);
    p.movespeed = waddling_speed;
    face_steering(p);
    // jump_out may have changed the state in this very step, and the jump's sprite must then not
    // be replaced.
    show(p, p.in(state_jump) ? p.spr_jump : spr_player_barrelfloat);
    bob_up(world, p);
}

}  // namespace draskel
