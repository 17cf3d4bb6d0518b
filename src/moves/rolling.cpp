// Carried along with little say in it: in a cheese ball, in a tumble, on a washing machine.
#include "art/cast.hpp"
#include "core/signals.hpp"
#include "moves/forms.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/quakes.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void burst(World& world, obj_player& p) {
    scr_sound(world, sound_losetransformation);
    spawn_many(world, 8, Kind::obj_slimedebris, p.x, p.y);
    knock_out_of_form(p, -p.xscale);
}

void tumble_into_wall(World& world, obj_player& p) {
    scr_soundeffect(world, sfx_tumblebump);
    p.state = state_bump;
    p.play(p.spr_tumbleend);
    p.hsp = p.movespeed = 0;
}

void jump_off_machine(World& world, obj_player& p) {
    scr_sound(world, sound_jump);
    world.spawn(Kind::obj_washingmachine, p.x, p.y);
    p.state = state_jump;
    p.vsp = -6;
    p.play(p.spr_jump);
    p.jumpAnim = true;
    p.stompAnim = p.jumpstop = false;
}

// Called on every step the machine is on the ground, so it hops along without a key being pressed.
// The quake hands back the enemies it shook, and each is put into idle from its first frame,
// dropping whatever it was doing.
void bounce_machine(World& world, obj_player& p) {
    p.vsp = -5;
    world.spawn(Kind::obj_bangeffect, p.x, p.y + 35);
    world.spawn(Kind::obj_landcloud, p.x, p.y);
    for (obj_baddie* enemy : quake(world, {.hop = 7, .magnitude = 5, .decay = 10})) {
        enemy->state = state_idle;
        enemy->frame = 0;
    }
}

}  // namespace

void scr_player_cheeseball(World& world, obj_player& p) {
    p.hsp = p.xscale * 12;
    // Rising ground can look solid from one pixel away, so the slope test keeps the ball from
    // bursting on it.
    if (solid_at(world, p, p.xscale) && !scr_slope(world, p)) burst(world, p);
    p.sprite = spr_player_cheeseball;
    // Comes before the buffer is read, so a key pressed on this very step can already cause a
    // jump.
    buffer_jump(p);
    if (p.grounded && jump_buffered(p)) {
        scr_sound(world, sound_jump);
        world.spawn(Kind::obj_highjumpcloud2, p.x, p.y);
        p.vsp = -5;
    }
}

void scr_player_tumble(World& world, obj_player& p) {
    // Read before chain can swap the sprite, so that the speed and the frame skip below agree for
    // the whole step.
    const bool starting = p.shows(p.spr_tumblestart);
    coast(p);
    p.movespeed = starting ? 6 : 14;
    // Away from a slope the opening frames are skipped: any frame below tumble_tuck_frame is
    // raised to it. On a slope they play in full.
    if (starting && p.frame < tumble_tuck_frame && !scr_slope(world, p)) {
        p.frame = tumble_tuck_frame;
    }
    chain(p, p.spr_tumblestart, p.spr_tumble);
    // A slope that rises into a wall or a ceiling wedges the ball, and only a wall ends a tumble.
    const bool stopped = solid_at(world, p, p.xscale) || dead_end_ahead(world, p);
    if (stopped && !breakable_at(world, p, p.hsp)) tumble_into_wall(world, p);

    control_form_jump(p);
    // tumble_into_wall clears hsp, so the last test keeps a player who has just hit a wall from
    // jumping out of the bump.
    if (p.grounded && jump_buffered(p) && p.hsp != 0) p.vsp = -9;
    p.frame_speed = usual_pace;
}

// The washing machine.
void scr_playerN_hookshot(World& world, obj_player& p) {
    read_steering(p);
    p.hsp = p.steer * p.movespeed;
    face_steering(p);
    if (p.key_jump) jump_off_machine(world, p);
    slow_after_turn(p, 0);
    if (p.grounded) bounce_machine(world, p);
    chain(p, spr_player_washingmount, spr_player_washingride);
    speed_up_while_steering(p, 8, 0.25);
    p.frame_speed = usual_pace;
}

}  // namespace draskel
