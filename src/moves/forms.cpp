/*
 * Moves players into and out of their transformations by writing state, pose and speed straight
 * onto them, after which the new state's own step takes over. The shedding functions only spawn
 * debris and leave the player's state alone. shed_wrapping reads that state to choose the debris,
 * so it has to run before anything that replaces it, such as knock_out_of_form.
 */
#include "moves/forms.hpp"

#include "art/cast.hpp"
#include "core/signals.hpp"
#include "sounds.hpp"

namespace draskel {

void blow_up(obj_player& p) {
    p.state = state_bombdras;
    p.bombdrastimer = 0;
    p.play(p.spr_bombdrasend);
    p.hurted = true;
    p.vsp = -4;
}

void explode_at(World& world, obj_player& p) {
    blow_up(p);
    world.spawn(Kind::obj_bombexplosion, p.x, p.y);
}

void set_alight(obj_player& p, Real vsp) {
    p.state = state_fireass;
    p.play(p.spr_fireass);
    p.vsp = vsp;
}

// Only the state, frame and position change here; the sprite and speeds are left as they were.
void pin_under(obj_player& p, const Instance& press) {
    p.state = state_bump;
    p.frame = 0;
    p.x = press.x;
    p.y = press.y;
}

void box_under(World& world, obj_player& p, const Instance& press) {
    // A press that stays on the player may call this repeatedly. The sound is held back while the
    // intro shows, so the test must come before play.
    if (!p.shows(spr_boxxeddras_intro)) scr_sound(world, sound_touchspike);
    p.state = state_boxxeddras;
    p.play(spr_boxxeddras_intro);
    p.hsp = p.vsp = 0;
    p.x = press.x;
    p.y = press.y - 20;
}

void shed_pieces(World& world, const obj_player& p, Kind kind, int count, Sprite sprite) {
    for (int frame = 0; frame < count; ++frame) {
        Instance& piece = world.spawn(kind, p.x, p.y);
        // Piece n shows frame n, so a count of 6 uses frames 0 to 5.
        piece.frame = frame;
        if (sprite) piece.sprite = sprite;
    }
}

bool shed_wrapping(World& world, const obj_player& p) {
    const bool cheesy = p.in(state_cheesedras, state_cheesedrasstick);
    if (cheesy) spawn_many(world, 8, Kind::obj_slimedebris, p.x, p.y);
    if (p.in(state_boxxeddras)) shed_box(world, p);
    return cheesy || p.in(state_boxxeddras);
}

void knock_out_of_form(obj_player& p, int direction) {
    p.state = state_bump;
    p.hsp = 5 * direction;
    p.vsp = -3;
    p.frame = 0;
    p.flash = true;
}

}  // namespace draskel
