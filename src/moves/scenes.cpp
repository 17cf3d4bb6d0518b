// The longer scenes: giving up toppins, delivering the pizza, being thrown out, and dying.
#include "art/cast.hpp"
#include "core/contact.hpp"
#include "core/terrain.hpp"
#include "core/toppins.hpp"
#include "levels/passages.hpp"
#include "objects/followers.hpp"
#include "objects/particles.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/routines.hpp"

namespace draskel {

namespace {

// A toppin held overhead at a pizza stand, and then thrown.
struct obj_toppinsacrifice : Body {
    static constexpr Kind own_kind = Kind::obj_toppinsacrifice;

    // Filled in by lift straight after the spawn. throw_away needs it to know which follower to
    // give up.
    Toppin toppin{};
    bool throwed = false;

    void step(World& world) override {
        if (throwed) {
            // Once thrown it no longer depends on a player's state, and it flies until it leaves
            // the view. Before that, it vanishes as soon as neither player is in the throwing
            // state.
            fly(*this);
        } else if (!world.player1().in(state_pizzathrow) && !world.player2().in(state_pizzathrow)) {
            world.remove(*this);
        }
    }
    void outside_view(World& world) override {
        if (throwed) world.remove(*this);
    }

    void throw_away(World& world) {
        throwed = true;
        hsp = -4;
        vsp = -10;
        grav = 0.5;
        // Clearing the flag is what makes last_follower pass on to another toppin, while the next
        // line takes the follower itself out of the world.
        world.global.*toppin.follows = false;
        world.remove_all(toppin.kind);
    }
};

// Later entries overwrite earlier ones, so the table's order decides: if its first and third
// toppins follow, the third is returned. Null means that none follows.
const Toppin* last_follower(const Globals& global) {
    const Toppin* last = nullptr;
    for (const Toppin& toppin : toppins) {
        if (global.*toppin.follows) last = &toppin;
    }
    return last;
}

void lift(World& world, obj_player& p, const Toppin& toppin) {
    auto& sacrifice = world.spawn<obj_toppinsacrifice>(p.x, p.y - 75);
    sacrifice.toppin = toppin;
    sacrifice.play(frightened_toppin(toppin.kind), usual_pace);
    p.sprite = spr_player_pizzathrow;
}

void step_back_from_door(obj_player& p) {
    p.xscale = -p.xscale;
    p.hsp = 5;
    p.sprite = spr_player_move;
    // Also keeps greet_customer from running on this same step, since the sprite it waits for is
    // already showing. The timer is lowered before each test, so from 35 it first falls below zero
    // 36 steps later.
    p.costumercutscenetimer = 35;
}

void greet_customer(World& world, obj_player& p) {
    for (Instance& door : world.all(Kind::obj_costumerdoor)) {
        door.frame = 1;
        world.spawn(Kind::obj_costumer, door.x, door.y);
    }
    p.xscale = -p.xscale;
    p.hsp = 0;
    p.play(spr_player_givepizza);
}

void return_to_last_door(World& world, obj_player& p) {
    start_fade(world);
    p.targetRoom = p.lastroom;
    p.player_x = p.lastroom_x;
    p.player_y = p.lastroom_y;
    // The loading room is no place to go back to, so the hub replaces it as the target.
    if (p.lastroom == Room::Loadiingroom) {
        p.targetRoom = Room::hub_room1;
        p.targetDoor = Marker::A;
    }
    p.state = state_normal;
    p.landAnim = false;
    world.global.seconds = 20;
    world.camera().ded = false;
}

// Works by slot number, stopping those from 0 up to just before the death trail's. A player timer
// given a higher slot would keep running.
void stop_all_but_death_trail(Timers& timers) {
    for (int slot = 0; slot < obj_player::death_trail_timer.slot; ++slot) timers.stop({slot});
}

}  // namespace

void scr_player_pizzathrow(World& world, obj_player& p) {
    p.hsp = p.movespeed = p.mach2 = 0;
    p.jumpstop = false;
    p.xscale = -1;

    if (const Toppin* toppin = last_follower(world.global); !toppin) {
        p.state = state_normal;
        p.landAnim = false;
        p.frame = 0;
    } else if (!world.exists(Kind::obj_toppinsacrifice)) {
        lift(world, p, *toppin);
    }

    if (p.key_slap2) {
        auto* sacrifice = world.first<obj_toppinsacrifice>();
        if (sacrifice && !sacrifice->throwed) sacrifice->throw_away(world);
        p.sprite = spr_player_pizzathrow2;
    }
    if (p.whole_frame() == 3) p.sprite = spr_player_pizzathrow3;
    p.frame_speed = usual_pace;
}

// The delivery. The customer takes it from the last pose on.
void scr_player_transitioncutscene(World& world, obj_player& p) {
    --p.costumercutscenetimer;
    if (p.costumercutscenetimer < 0 && p.shows(spr_player_knock)) step_back_from_door(p);
    if (p.costumercutscenetimer < 0 && p.shows(spr_player_move)) greet_customer(world, p);
    if (finished(p, spr_player_givepizza) || finished(p, spr_player_levelcomplete)) {
        p.frame_speed = 0;
    }
}

// Thrown out of a boss's room, through its floor.
void scr_player_ejected(World& world, obj_player& p) {
    // The fade test keeps the return from being set up again on each step that the screen takes to
    // darken.
    if (p.y > world.room_height() + 100 && !fading(world)) {
        // A partner who was still falling would go on through the next room's floor.
        for (obj_player& each : Team(world)) return_to_last_door(world, each);
    }
    p.sprite = p.spr_deathend;
    fly(p);
    p.hurted = false;
    p.timers.stop(obj_player::recovery_timer);
    p.timers.stop(obj_player::protection_timer);
}

// The step ends the run once the player has fallen far enough.
void scr_player_gameover(World& world, obj_player& p) {
    p.frame_speed = usual_pace;
    if (p.shows(p.spr_deathstart)) p.hsp = p.vsp = 0;
    p.flash = p.hurted = false;
    // Runs on every step, so the death trail has to be left out, or it would be stopped on the
    // step after it starts.
    stop_all_but_death_trail(p.timers);
    if (finished(p, p.spr_deathstart)) {
        p.timers.start(obj_player::death_trail_timer, 5);
        // Changing the sprite makes this block run only once, so the upward kick isn't repeated.
        p.sprite = p.spr_deathend;
        p.vsp = -10;
    }
    fly_freely(world, p);
    // Speed is added only below 30, so this line can carry the fall past that by less than one
    // grav.
    if (p.vsp < 30) p.vsp += p.grav;
}

void add_sacrifices(KindTable& kinds) { kinds.add<obj_toppinsacrifice>({.depth = -6}); }

}  // namespace draskel
