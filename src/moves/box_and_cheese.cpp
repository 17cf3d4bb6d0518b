// Shut in a box, or covered in cheese that sticks to rails. Neither can be hurt or ends by itself.
#include "art/cast.hpp"
#include "core/signals.hpp"
#include "moves/plodding.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// The six poses are passed by position: idle, walk, jump start, jump, fall and landing.
constexpr Plodder cheese{spr_cheesedras_idle, spr_cheesedras_walk, spr_cheesedras_jumpstart,
                         spr_cheesedras_jump, spr_cheesedras_fall, spr_cheesedras_land};

// Both forms call this at the start of every step, so key_particles is held false for as long as
// either lasts. The stick state calls only blink_and_protect and leaves that flag as it is.
void stay_protected(obj_player& p) {
    blink_and_protect(p);
    p.key_particles = false;
}

void sound_footsteps(World& world, obj_player& p) {
    if (takes_footstep(p)) scr_sound(world, sound_step);
}

// The early return lets the intro play out before the box can turn or change pose. The air pose is
// set last, so it wins over walking and idling.
void choose_boxed_pose(obj_player& p) {
    chain(p, spr_boxxeddras_intro, spr_boxxeddras_idle);
    if (p.shows(spr_boxxeddras_intro)) return;
    face_steering(p);
    p.sprite = p.steer != 0 ? spr_boxxeddras_walk : spr_boxxeddras_idle;
    if (!p.grounded) p.sprite = spr_boxxeddras_air;
}

// When the cheese may not be steered it still rides a conveyor on the ground. In the air neither
// branch runs, so hsp carries on unchanged.
void ooze_along(const World& world, obj_player& p) {
    if (cheese.steerable(p)) {
        read_steering(p);
        walk(world, p);
    } else if (p.grounded) {
        p.hsp = conveyor_push(world, p);
        // A pushed player must not count as steering, or the facing, speed and animation code
        // later in the same step would act on an old direction.
        if (p.hsp != 0) p.steer = 0;
    }
}

bool under_conveyor(const World& world, const obj_player& p) {
    return world.meets(p, Kind::obj_railh, 0, -1);
}

bool upright_rail_at(const World& world, const obj_player& p, int side) {
    return world.meets(p, Kind::obj_railv, side);
}

// Switches to the stick state on meeting a rail overhead or on the side the player moves towards.
// With hsp at 0 the side is 0, so the test is made on the spot.
void stick_to_rails(const World& world, obj_player& p) {
    // The move that met the conveyor has already taken the rise away.
    const bool hangs = !p.grounded && p.vsp <= p.grav && under_conveyor(world, p);
    if (hangs || upright_rail_at(world, p, sign(p.hsp))) {
        p.state = state_cheesedrasstick;
        p.grav = 0;
    }
    // This must follow the change to grav. One that now hangs gets vsp 0, while a plain ceiling
    // only turns the rise into a single step's worth of gravity.
    if (hangs || (p.vsp < 0 && blocked(world, p, 0, -1))) p.vsp = p.grav;
}

// A landing counts only in the fall pose, so a jump has to turn into a fall first, at its last
// frame or once vsp is above 0. Playing the landing pose then keeps the clouds from being spawned
// again on the next step.
void fall_and_splat(World& world, obj_player& p) {
    if (p.shows(cheese.jump) ? p.on_last_frame() || p.vsp > 0 : !p.grounded) p.sprite = cheese.fall;
    if (p.grounded && p.shows(cheese.fall)) {
        spawn_many(world, 2, Kind::obj_landcloud, p.x, p.y);
        p.play(cheese.land);
        p.momemtum = false;
    }
    chain(p, cheese.land, cheese.idle);
}

// Goes straight to the jump pose, from which fall_and_splat carries on. The speeds are left alone
// for the caller to set.
void come_unstuck(obj_player& p) {
    p.state = state_cheesedras;
    p.play(cheese.jump);
}

}  // namespace

void scr_player_boxxeddras(World& world, obj_player& p) {
    stay_protected(p);
    control_form_jump(p);
    slow_after_turn(p, 0);
    // Steering is neither read nor walked on until the intro is over.
    if (!p.shows(spr_boxxeddras_intro)) {
        read_steering(p);
        walk(world, p);
    }
    if (walks_into_wall(world, p)) p.movespeed = 0;
    if (landed(p) && jump_buffered(p) && has_head_room(world, p)) {
        scr_sound(world, sound_jump);
        world.spawn(Kind::obj_highjumpcloud2, p.x, p.y);
        p.vsp = -11;
    }
    keep_walking_pace(p, 8);
    choose_boxed_pose(p);
    raise_footstep_dust(world, p);
    sound_footsteps(world, p);
}

void scr_player_cheesedras(World& world, obj_player& p) {
    stay_protected(p);
    p.mach2 = 0;
    control_form_jump(p);
    ooze_along(world, p);
    // The state may change here, but the rest of the step still runs with the ordinary cheese
    // poses. The rail poses begin with scr_player_cheesedrasstick.
    stick_to_rails(world, p);
    slow_after_turn(p, 0);

    stand_or_walk(p, cheese.idle, cheese.walk);
    if (cheese.wind_up_jump(p)) scr_sound(world, sound_jump);
    cheese.take_off(p);
    fall_and_splat(world, p);

    face_steering(p);
    speed_up_while_steering(p, 6);
    p.frame_speed = p.steer != 0 ? heavy_gait.pace(p.movespeed) : usual_pace;
    chain(p, spr_cheesedras_intro, cheese.idle);
    if (!world.meets(p, Kind::obj_water2)) raise_footstep_dust(world, p);
    sound_footsteps(world, p);
}

void scr_player_cheesedrasstick(World& world, obj_player& p) {
    blink_and_protect(p);
    // The rails are looked up afresh each step, and a ceiling wins over a wall when both are met.
    const bool on_ceiling = under_conveyor(world, p);
    const bool on_right_wall = upright_rail_at(world, p, 1);
    const bool on_wall = on_right_wall || upright_rail_at(world, p, -1);

    if (on_ceiling) {
        p.sprite = spr_cheesedras_ceiling;
        // Travel along a ceiling is to the right at 3, whatever the player steers.
        p.hsp = 3;
        p.vsp = 0;
    } else if (on_wall) {
        p.sprite = spr_cheesedras_wall;
        // The player faces away from the wall: left on a right-hand rail, right on a left-hand
        // one. With rails on both sides the right one decides.
        p.xscale = on_right_wall ? -1 : 1;
        p.vsp = -3;
    } else {
        // Once the rail has run out vsp is not reset, so a climber goes over the top still rising
        // at 3.
        come_unstuck(p);
    }

    if (p.key_jump && (on_ceiling || on_wall)) {
        scr_sound(world, sound_jump);
        come_unstuck(p);
        // Off a ceiling a push of 1 starts the drop, and off a wall -9 is a real jump. It is set
        // after the branches above because they have already written vsp for this step.
        p.vsp = on_ceiling ? 1 : -9;
    }
    p.frame_speed = usual_pace;
}

}  // namespace draskel
