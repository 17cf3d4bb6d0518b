// The four ways of finishing off a held enemy.
#include "core/signals.hpp"
#include "enemies/deaths.hpp"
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

// The one launch that the holder makes itself. A wall on the right hits harder.
void smash_against_wall(World& world, const obj_player& p, obj_baddie& enemy) {
    // Facing right costs the enemy 5 hp and adds a bang, facing left costs it 2.
    const bool hard = p.xscale > 0;
    scr_soundeffect(world, sfx_heavyhit);
    if (hard) world.spawn(Kind::obj_bangeffect, enemy.x, enemy.y);
    shed_scraps(world, enemy, 1);
    shake(world, 3, 3);
    keep_combo_alive(world);
    if (enemy.kind == Kind::obj_pizzaball) ++world.global.golfhit;

    enemy.hp -= hard ? 5 : 2;
    enemy.state = state_stun;
    enemy.thrown = enemy.flash = true;
    enemy.timers.start(obj_baddie::trail_timer, 5);
    // The enemy is launched from the holder's own position, on in the direction the holder faces.
    // The bang and the scraps come earlier in the function and so appear where it was held.
    enemy.x = p.x;
    enemy.y = p.y;
    enemy.hsp = 10 * p.xscale;
    enemy.vsp = -10;
    enemy.grav = 0.5;
}

void charge_into_wall(World& world, obj_player& p) {
    // The held enemy may be gone by now, in which case the holder still bumps off the wall.
    if (auto* enemy = world.find<obj_baddie>(p.baddiegrabbedID)) {
        smash_against_wall(world, p, *enemy);
    }
    bump_off_wall(world, p);
    p.movespeed = 0;
}

// The checks are not exclusive, and a later one replaces the state set by an earlier one. Ducking
// therefore lasts as a crouch slide only while attack is held and the player does not steer back.
// Letting go of attack gives a slide, or state_normal if the player still steers ahead.
void end_charge_on_request(World& world, obj_player& p) {
    if (p.key_down) {
        p.state = state_crouchslide;
        p.sprite = p.spr_crouchslip;
    }
    if (!p.key_attack && !steers_ahead(p)) {
        scr_soundeffect(world, sfx_tackleslide);
        start_slide(p, p.spr_machslidestart);
    }
    if (steers_back(p)) start_slide(p, p.spr_machslideboost);
    if (!p.key_attack && steers_ahead(p)) p.state = state_normal;
}

void strike(World& world, const obj_player& p, std::initializer_list<Sound> sounds) {
    // A frame of the animation can last several steps, so the caller's test may hold more than
    // once. While a hitbox exists no second one is made and no sound repeats.
    if (world.exists(Kind::obj_swordhitbox)) return;
    for (const Sound sound : sounds) scr_soundeffect(world, sound);
    attach(world, Kind::obj_swordhitbox, p);
}

// Changing the pose is what makes this happen once per slam, since scr_player_superslam calls it
// only in the falling pose.
void drive_into_floor(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_groundpound);
    p.play(p.spr_piledriverland);
    p.hsp = 0;
    world.spawn(Kind::obj_bangeffect, p.x, p.y + 35);
    world.spawn(Kind::obj_landcloud, p.x, p.y);
    // The quake hands back the enemies it reached, and their animations start over.
    for (obj_baddie* enemy : quake(world, {.hop = 7, .magnitude = 20, .decay = 40})) {
        enemy->frame = 0;
    }
}

}  // namespace

// Nothing here returns early. A jump, a wall or the ground checks at the end can still change what
// an earlier line has set in the same step.
void scr_player_tacklecharge(World& world, obj_player& p) {
    get_winded(p);
    run(world, p);
    read_steering(p);
    p.movespeed = steers_ahead(p) ? 10.05 : 10;
    if (p.key_slap2) {
        p.state = state_punch;
        p.frame = 1;
    }

    control_running_jump(p);
    if (p.grounded && jump_buffered(p)) {
        scr_soundeffect(world, sfx_jumpup);
        p.frame = 0;
        p.vsp = -11;
    }
    buffer_jump(p);

    if (faces_wall(world, p)) charge_into_wall(world, p);
    show(p, p.spr_charge, 0.65);
    if (p.grounded) end_charge_on_request(world, p);
    raise_run_dust(world, p);
}

// On the ground the punch keeps stomping forward, and in the air it can be steered. It ends with
// its animation, or sooner if the player steers back.
void scr_player_punch(World& world, obj_player& p) {
    read_steering(p);
    if (p.grounded) {
        slow_after_turn(p, 2);
        stomp_along(world, p, 7);
    } else {
        drift(p);
        steer_heavily(world, p);
        control_rise(world, p, 5);
    }
    skip_landing_pose(p);
    p.crouchAnim = true;
    if (p.on_last_frame() || steers_back(p)) p.state = state_normal;
    show(p, p.spr_punch);
}

void scr_player_finishingblow(World& world, obj_player& p) {
    coast(p);
    brake(p, 0.5);
    if (p.on_last_frame()) p.state = state_normal;
    if (p.whole_frame() == 6) strike(world, p, {sfx_killingblow, sfx_shotgunshot});
    // The blow that ends a swing lands on its very first frame, without the wait until frame 6.
    if (p.whole_frame() == 0 && p.shows(p.spr_swingdingend)) strike(world, p, {sfx_shotgunshot});
    p.frame_speed = usual_pace;
    p.landAnim = false;
}

// The enemy ends it, at the end of the landing.
void scr_player_superslam(World& world, obj_player& p) {
    // Taken before the landing is handled, so the step that hits the floor still counts as
    // falling. Afterwards steer is 0 and the player stays put.
    const bool falling = p.shows(p.spr_piledriver);
    p.steer = falling ? p.move() : 0;
    p.hsp = p.steer * p.movespeed;
    // A breakable floor does not end the fall, so there is no quake until something solid is
    // reached.
    if (falling && landed(p) && !breakable_at(world, p, 0, 1)) drive_into_floor(world, p);

    skip_landing_pose(p);
    p.crouchAnim = p.machslideAnim = true;
    keep_walking_pace(p, 6);
    if (p.character == Character::glonk) face_steering(p);
    p.frame_speed = usual_pace;
}

}  // namespace draskel
