/*
 * Judges whether the player can go on from a given moment unhurt, by looking for dangers in reach
 * and, if there are some, trying a few plain ways of holding the buttons in copies of the world
 * until one survives.
 */
#include "dev/route/safety.hpp"

#include <algorithm>

namespace draskel::route {

namespace {

bool danger_near(const World& world) {
    const obj_player& p = world.player1();
    // Speed widens the look: at hsp 8 the margin is 60 + 240 = 300. In the air it also reaches
    // below the room, as a fall may end anywhere down there.
    Box reach = p.bbox().grown(60 + floor(abs(p.hsp) * 30));
    if (!p.grounded) reach.bottom = world.room_height() + cell_size;
    if (p.vsp < -10) reach.top = 0;
    return std::ranges::any_of(
        std::initializer_list<Kind>{Kind::obj_hallway, Kind::obj_pitfall, Kind::obj_boxofpizza,
                                    Kind::obj_hurtbox, Kind::obj_spike, Kind::obj_water2,
                                    Kind::obj_hungrypillar, Kind::obj_beartrap},
        [&](Kind kind) { return world.in_box(reach, kind) != nullptr; });
}

// The play is taken by value, so a trial leaves the caller's world alone. Being at ease counts
// only from the seventh step on, when the buttons have had time to lead into trouble.
bool survives(Play play, Buttons buttons) {
    const World& world = play.world;
    const Room room = world.room();
    const bool panic = world.global.panic;
    for (int step = 0; step < 90 || helpless(world); ++step) {
        play.step(buttons);
        const obj_player& p = world.player1();
        if (hurting(p) || world.room() != room || world.global.panic != panic) return false;
        const bool at_ease = p.grounded && abs(p.hsp) <= 6 && !helpless(world);
        if ((step >= 6 && at_ease) || step > longest_pose) break;
    }
    return true;
}

}  // namespace

// A scalding costs nothing, and is often the way up.
bool hurting(const obj_player& p) {
    const bool trapped = p.in(state_bossintro) && p.shows(p.spr_hurt);
    return trapped || p.in(state_hurt, state_ejected);
}

bool safe(const Play& play) {
    if (!danger_near(play.world)) return true;
    const int facing = play.world.player1().xscale;
    const Buttons on = toward(facing), back = toward(-facing);
    // The unary plus makes an int of a lone button set, so that the whole list has one type.
    for (const int buttons : {0, +on, +back, on | jump, back | jump, on | dash | jump, +down}) {
        if (survives(play, static_cast<Buttons>(buttons))) return true;
    }
    return false;
}

}  // namespace draskel::route
