// A fondue pot that squirts hot cheese. It is too heavy to be grabbed.
#include "art/cast.hpp"
#include "art/enemies.hpp"
#include "core/signals.hpp"
#include "enemies/brawl.hpp"
#include "enemies/deaths.hpp"
#include "enemies/thrower.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

bool flies(const obj_player& p) { return !p.grounded && !p.in(state_freefall); }

struct obj_cheeserobot : Thrower {
    static constexpr Kind own_kind = Kind::obj_cheeserobot;

    bool shot = false;  // rammed at top speed

    // With boxed off, Baddie::step gives it no collision box, so its own contacts must handle
    // players and weapons.
    obj_cheeserobot()
        : Thrower({.first_state = state_idle, .hp = 5, .bird_threshold = 40, .boxed = false},
                  {.idle = spr_cheeserobot_idle,
                   .walk = spr_cheeserobot_walk,
                   .stunned = spr_cheeserobot_stun},
                  {.target = Trigger::Target::player1, .sound = sound_enemythrow},
                  {.throw_frame = 6,
                   .throw_sprite = spr_cheeserobot_throw,
                   .missile = Kind::obj_cheeseblob,
                   .speed = {8, 0}}) {}

    void let_fly(World&, Instance& blob) override {
        blob.sprite = spr_cheeserobot_goop;
        // Without gravity the blob keeps its height and flies level.
        blob.as<Body>().grav = 0;
    }

    void contacts(World& world) override {
        for (obj_player& p : world.players()) {
            // The first player may have smashed it, so active() is asked again for the second.
            if (active() && touches(p)) meet(world, p);
        }
        if (struck_by_weapon(world, *this)) world.remove(*this);
        Thrower::contacts(world);
    }

    void outside_room(World& world) override { world.remove(*this); }

    void destroy(World& world) override {
        die_with_fanfare(world, *this, spr_cheeserobot_dead);
        if (shot) shake(world, 20, 40);
    }

    // Each rule sees what the ones before it changed.
    void meet(World& world, obj_player& p) {
        if (brawl_stomp(world, *this, p)) stunned = 200;
        if (brawl_tackle(world, *this, p)) stunned = 40;
        // Being tossed up takes it off the ground, which keeps one run from tossing it again while
        // it is in the air.
        if (p.in(state_mach2, state_grab) && grounded) get_run_over(world, p);
        if (p.attacking && !p.in(state_mach2)) get_smashed(world, p);
        // This comes last because the others rule it out: a stomp or a toss leaves the robot
        // stunned, a tackle leaves the player in state_tackle, and a smash needs an attacking
        // player.
        brawl_bump(*this, p);
    }

    void get_run_over(World& world, obj_player& p) {
        brawl_run_over(world, *this, p);
        stunned = 200;
        // A player on the ground runs on unchanged, and one in the air is bounced up.
        if (!flies(p)) return;
        p.sprite = spr_player_mach2jump;
        p.vsp = -10;
    }

    void get_smashed(World& world, obj_player& p) {
        // This must be set before the removal, because destroy reads it to decide on the shake.
        shot = p.in(state_mach3);
        world.remove(*this);
        p.frame = 0;
        p.machpunchAnim = true;
        if (flies(p)) p.vsp = -10;
    }
};

}  // namespace

void add_cheese_robots(KindTable& kinds) { add_baddie<obj_cheeserobot>(kinds); }

}  // namespace draskel
