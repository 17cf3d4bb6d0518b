// Enemies that run, leap or dive at the player.
#include "art/enemies.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "enemies/baddie.hpp"
#include "enemies/hitboxes.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Dangerous for as long as it charges.
struct Charger : Baddie, Wielder {
    using Baddie::Baddie;

    bool keeps_hitbox(const World&) const override { return in(state_charge); }

    void turn_at_wall(const World& world) {
        // Call this after setting hsp, because slope_ahead looks the way hsp points. The turn
        // itself shows in the speed of the next step.
        if (wall_ahead(world) && !slope_ahead(world)) turn_back();
    }

    void show_charge(Sprite charging) {
        sprite = charging;
        frame_speed = enemy_frame_speed;
    }

    // Makes its whole body hurt, though not in the face of a player who is already running.
    void bristle(World& world) {
        if (!in(state_charge) || world.player1().in(state_mach2, state_mach3)) return;
        // arm can come back without a hitbox, hence the test. The mask is replaced so that the
        // hitbox covers the standing body.
        if (Instance* hitbox = arm(world, *this)) hitbox->mask = standing_mask;
    }
};

// An ice cube on skates, which can't stop.
struct obj_pizzice : Charger {
    static constexpr Kind own_kind = Kind::obj_pizzice;

    obj_pizzice()
        : Charger(
              {.first_state = state_charge, .movespeed = 6, .bird_threshold = 40},
              {.idle = spr_pizzice_walk, .stunned = spr_pizzice_stun, .dead = spr_pizzice_dead}) {}

    void scr_enemy_charge(World& world) override {
        // The speed is set in the air as well, so a drop doesn't slow it down.
        hsp = facing() * movespeed;
        turn_at_wall(world);
        show_charge(spr_pizzice_walk);
    }

    void act(World& world) override {
        // Recovery from a stun ends in the walk state, and this turns it into a charge within the
        // same step, before bristle looks at the state.
        if (in(state_idle, state_walk)) state = state_charge;
        bristle(world);
    }

    // The trail therefore lasts through a stun for as long as it moves, whether it was thrown or
    // not.
    bool trail_goes_on() const override { return true; }
};

// A drowsy pudding that goes up in flames when it is disturbed.
struct obj_peasanto : Charger {
    static constexpr Kind own_kind = Kind::obj_peasanto;

    // Set by the first disturbance and cleared by walking. A stun that interrupts the charge finds
    // it set, so that stun runs its full course, and the walk after it makes the next disturbance
    // count again.
    bool angry = false;

    obj_peasanto()
        : Charger({.hp = 5, .bird_threshold = 40}, {.idle = spr_peasanto_idle,
                                                    .walk = spr_peasanto_walk,
                                                    .stunned = spr_peasanto_stun,
                                                    .dead = spr_peasanto_dead}) {}

    void scr_enemy_charge(World& world) override {
        // At movespeed 1 it charges at 4. In the air it has no sideways speed, so the hop of
        // flare_up goes straight up.
        hsp = grounded ? facing() * movespeed * 4 : 0;
        turn_at_wall(world);
        // The right side is tried first. Facing right with no floor on either side, it turns left
        // and then right again in one step, while one that faces left can turn just once.
        for (const int side : {1, -1}) {
            if (facing() == side && movespeed > 0 && !floor_ahead(world)) turn_back();
        }
        show_charge(spr_peasanto_attack);
    }

    void act(World& world) override {
        bristle(world);
        // bristle has already run, so the hitbox comes in the next step at the earliest, after the
        // hop has begun.
        if (!angry && !in(state_walk, state_idle)) flare_up();
        if (in(state_walk)) angry = false;
    }

    // This shakes off a stun, and even a grab.
    void flare_up() {
        angry = true;
        state = state_charge;
        grav = enemy_gravity;
        vsp = -5;
        frame = 0;
    }
};

// A star anise that hides in a flour sack, and springs out spinning.
struct obj_ninja : Charger {
    static constexpr Kind own_kind = Kind::obj_ninja;

    bool attack = false;  // its disguise is gone for good

    obj_ninja()
        : Charger({.first_state = state_idle, .hp = 2, .movespeed = 4, .bird_threshold = 40},
                  {.idle = spr_ninja_idle,
                   .walk = spr_ninja_walk,
                   .stunned = spr_ninja_stun,
                   .dead = spr_ninja_dead}) {}

    void create(World& world) override {
        Charger::create(world);
        // This sprite is also the mark by which ambush knows that the disguise is still on.
        sprite = spr_pizzaboy;
    }

    void scr_enemy_charge(World& world) override {
        hsp = facing() * movespeed * 2;
        // leap_at sets an upward speed, so landed() can't end the charge in its first step, even
        // if grounded still holds from before the leap.
        if (landed()) state = state_walk;
        turn_at_wall(world);
        // The speed is set afresh above, so this drag doesn't add up: with movespeed 4 it flies at
        // 7.9 in each step, not slower and slower.
        if (!grounded) hsp = approach(hsp, 0, 0.1);
        show_charge(spr_ninja_attack);
    }

    void scr_enemy_stun(World& world) override {
        // Being stunned costs it the disguise too, so act won't put the sack back on afterwards.
        attack = true;
        Charger::scr_enemy_stun(world);
    }

    void act(World& world) override {
        bristle(world);
        if (!attack) keep_up_disguise();
        // A vertical reach of 0 asks for a player at exactly the same y, from just beside it to
        // less than 200 away. The disguise keeps it idle, which is one of the states that may
        // ambush.
        if (in(state_walk, state_idle) && sights(world.player1(), 200, 0)) ambush(world);
    }

    // At a ledge it leaps towards player 1 instead of turning, however far off they are.
    void meet_ledge(World& world) override { leap_at(world.player1()); }

    void keep_up_disguise() {
        // This runs after the state's handler and overwrites the sprite and state that it left, so
        // a disguised one doesn't walk off.
        sprite = spr_pizzaboy;
        if (!in(state_grabbed, state_stun)) state = state_idle;
    }

    void ambush(World& world) {
        if (shows(spr_pizzaboy)) world.spawn(Kind::obj_balloonpop, x, y);
        scr_soundeffect(world, sound_enemythrow);
        attack = true;
        leap_at(world.player1());
    }

    void leap_at(const obj_player& p) {
        // The charge takes its direction from the facing, so it must turn before it leaps.
        face(p);
        state = state_charge;
        vsp = -11;
        frame = 0;
    }
};

// A cork with a corkscrew for a beak. It hovers at its home height, and dives from there.
struct obj_ancho : Charger {
    static constexpr Kind own_kind = Kind::obj_ancho;

    obj_ancho()
        : Charger({.scare_reach = 600, .recovery_hop = 0, .hovers = true},
                  {.idle = spr_ancho_hover,
                   .stunned = spr_ancho_stun,
                   .scared = spr_ancho_scared,
                   .dead = spr_ancho_dead}) {}

    void run_state(World& world) override {
        Charger::run_state(world);
        if (in(state_walk)) drift_home(world);
        // Gravity acts only in a stun, so a stunned one falls. In the step in which it recovers
        // the state is already walk, and it is weightless again at once.
        grav = in(state_stun) ? enemy_gravity : 0;
        // Its wings check a toss, or a quake would send it up for ever.
        if (in(state_walk, state_idle, state_charge)) vsp = approach(vsp, 0, 0.5);
    }

    void scr_enemy_idle(World& world) override {
        Charger::scr_enemy_idle(world);
        // The shared handler ends a fright on the ground, which a hoverer may not touch, so here
        // the end of the animation does it too.
        if (shows(scaredspr) && on_last_frame()) state = state_walk;
    }

    void scr_enemy_charge(World& world) override {
        hsp = facing() * movespeed;
        // It looks as far ahead as it is about to move, so it is stunned before it enters the
        // wall. During the wind-up movespeed is 0 and it hangs in place.
        if (!world.meets(*this, Kind::obj_solid, hsp, 0)) return;
        state = state_stun;
        stunned = 100;
    }

    void act(World& world) override {
        if (shows(spr_ancho_chargestart) && on_last_frame()) dive(world);
        // It must be back at exactly its home height before it attacks again, which drift_home
        // sees to in the walk state.
        if (in(state_walk) && y == ystart && sights(world.player1(), 200, 50)) {
            face(world.player1());
            state = state_charge;
            play(spr_ancho_chargestart);
        }
        // This overrules the speed of 1 that recovery sets, and keeps the next wind-up still until
        // dive raises it to 10.
        if (in(state_stun, state_walk)) movespeed = 0;
    }

    void drift_home(const World& world) {
        const int way = sign(ystart - y);
        // It moves one unit a step, and waits below or above an obstacle. At home the way is 0 and
        // nothing changes.
        if (!scr_solid(world, *this, x, y + way)) y += way;
    }

    void dive(World& world) {
        if (in(state_charge)) arm(world, *this);
        sprite = spr_ancho_charge;
        movespeed = 10;
    }
};

// A leek on guard. It lunges the way it faces, wherever the player is, and never pulls up.
struct obj_fencer : Charger {
    static constexpr Kind own_kind = Kind::obj_fencer;

    bool charging = false;

    // With movespeed 0 it stands guard: the shared walk adds no speed of its own and skips the
    // ledge test.
    obj_fencer()
        : Charger({.movespeed = 0, .scare_reach = 400}, {.idle = spr_fencer_idle,
                                                         .stunned = spr_fencer_stun,
                                                         .scared = spr_fencer_scared,
                                                         .dead = spr_fencer_dead}) {}

    void scr_enemy_charge(World& world) override {
        // The lunge opens with a hop straight up, since it has no sideways speed in the air, and
        // the run at 5 begins on the ground.
        hsp = grounded ? facing() * movespeed : 0;
        turn_at_wall(world);
    }

    void act(World& world) override {
        if (in(state_walk) && grounded && !charging && sights(world.player1(), 400, 20)) {
            lunge(world);
        }
        if (in(state_stun, state_walk)) {
            // Either state ends the lunge, so after a stun it stands still and may lunge again.
            charging = false;
            movespeed = 0;
        }
        if (shows(spr_fencer_chargestart) && on_last_frame()) sprite = spr_fencer_charge;
        if (in(state_walk)) arm(world, *this);
    }

    void lunge(World& world) {
        make_hitbox(world, *this);
        charging = true;
        state = state_charge;
        movespeed = 5;
        vsp = -7;
        sprite = spr_fencer_chargestart;
    }
};

}  // namespace

// Each kind is registered from a prototype built as T{}, so it needs a constructor without
// arguments.
void add_chargers(KindTable& kinds) {
    add_baddie<obj_pizzice>(kinds);
    add_baddie<obj_peasanto>(kinds);
    add_baddie<obj_ninja>(kinds);
    add_baddie<obj_ancho>(kinds);
    add_baddie<obj_fencer>(kinds);
}

}  // namespace draskel
