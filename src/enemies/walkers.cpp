// Enemies that stand about or pace up and down.
#include "art/enemies.hpp"
#include "core/signals.hpp"
#include "enemies/baddie.hpp"
#include "enemies/deaths.hpp"
#include "enemies/hitboxes.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Carries something sharp in front while it walks.
struct Pikeman : Baddie, Wielder {
    using Baddie::Baddie;

    bool keeps_hitbox(const World&) const override { return in(state_walk); }

    void act(World& world) override {
        if (in(state_walk)) arm(world, *this);
    }
};

// A kettle that shoulders its fork to turn round, and is harmless for that long.
struct obj_forknight : Pikeman {
    static constexpr Kind own_kind = Kind::obj_forknight;

    obj_forknight()
        : Pikeman({.scare_reach = 400}, {.idle = spr_forknight_idle,
                                         .walk = spr_forknight_walk,
                                         .stunned = spr_forknight_stun,
                                         .held = spr_forknight_held,
                                         .scared = spr_forknight_scared,
                                         .dead = spr_forknight_dead}) {}

    void turn_back() override {
        Pikeman::turn_back();
        play(spr_forknight_turn);
        state = state_idle;
    }

    void scr_enemy_idle(World& world) override {
        Pikeman::scr_enemy_idle(world);
        if (shows(spr_forknight_turn) && on_last_frame()) state = state_walk;
    }
};

// The rival's turnip. It is only there for as long as his fight lasts.
struct obj_glonky : Pikeman {
    static constexpr Kind own_kind = Kind::obj_glonky;

    obj_glonky()
        : Pikeman({.scare_reach = 400}, {.idle = spr_glonky_walk,
                                         .stunned = spr_glonky_stun,
                                         .scared = spr_glonky_stun,
                                         .dead = spr_glonky_dead}) {}

    void run_state(World& world) override {
        Pikeman::run_state(world);
        if (!world.global.miniboss && !world.exists(Kind::obj_glonkcrusher)) world.remove(*this);
    }
};

// A sugar bowl that keeps its post, tongs at the ready, until it is first knocked over.
struct obj_indiancheese : Pikeman {
    static constexpr Kind own_kind = Kind::obj_indiancheese;

    obj_indiancheese()
        : Pikeman({.first_state = state_idle, .hp = 2, .bird_threshold = 40},
                  {.idle = spr_indiancheese_walk,
                   .stunned = spr_indiancheese_stun,
                   .dead = spr_indiancheese_dead}) {}

    void act(World& world) override {
        if (in(state_idle, state_walk)) arm(world, *this);
    }
};

// A durian: thorns all round, and no collision box to be hit through.
struct obj_coolpinea : Baddie, Wielder {
    static constexpr Kind own_kind = Kind::obj_coolpinea;

    obj_coolpinea()
        : Baddie({.hp = 2, .bird_threshold = 40, .boxed = false}, {.idle = spr_coolpinea_idle,
                                                                   .walk = spr_coolpinea_walk,
                                                                   .stunned = spr_coolpinea_stun,
                                                                   .held = spr_coolpinea_held}) {}

    bool keeps_hitbox(const World&) const override { return in(state_idle, state_walk); }

    void act(World& world) override {
        if (keeps_hitbox(world)) arm(world, *this, Kind::obj_pineahitbox);
    }

    void destroy(World& world) override { die_with_fanfare(world, *this, spr_coolpinea_dead); }
};

// A flour sack to practise on. It is worth nothing, and is back at every visit.
struct obj_pizzaboy : Baddie {
    static constexpr Kind own_kind = Kind::obj_pizzaboy;

    obj_pizzaboy()
        : Baddie({.movespeed = 0, .bird_threshold = Breed::no_birds, .recovery_hop = 0},
                 {.idle = spr_pizzaboy, .stunned = spr_pizzaboy, .dead = spr_pizzaboy}) {}

    void act(World&) override {
        if (in(state_walk)) state = state_idle;
    }

    void destroy(World& world) override {
        if (!important) scr_soundeffect(world, sfx_killenemy);
        fall_apart(world, *this);
    }
};

// A sausage that nothing reaches but hazards and the blows that clear the whole view.
struct obj_sausageman : Baddie {
    static constexpr Kind own_kind = Kind::obj_sausageman;

    obj_sausageman()
        : Baddie({.first_state = state_idle, .hp = 5, .bird_threshold = 40, .boxed = false},
                 {.idle = spr_sausageman_idle, .stunned = spr_sausageman_idle}) {}

    void destroy(World& world) override { die_with_fanfare(world, *this, spr_sausageman_dead, 0); }
};

}  // namespace

void add_walkers(KindTable& kinds) {
    add_baddie(kinds, Kind::obj_cheeseslime,
               Baddie({.scare_reach = 400}, {.idle = spr_cheeseslime_idle,
                                             .walk = spr_cheeseslime_walk,
                                             .stunned = spr_cheeseslime_stun,
                                             .held = spr_cheeseslime_held,
                                             .scared = spr_cheeseslime_scared,
                                             .dead = spr_cheeseslime_dead}));
    add_baddie(
        kinds, Kind::obj_bigcheese,
        Baddie({.hp = 5, .bird_threshold = 40, .bird_height = 60}, {.idle = spr_bigcheese_idle,
                                                                    .walk = spr_bigcheese_walk,
                                                                    .stunned = spr_bigcheese_stun,
                                                                    .dead = spr_bigcheese_dead}));
    add_baddie<obj_forknight>(kinds);
    add_baddie<obj_glonky>(kinds);
    add_baddie<obj_indiancheese>(kinds);
    add_baddie<obj_coolpinea>(kinds);
    add_baddie<obj_pizzaboy>(kinds);
    add_baddie<obj_sausageman>(kinds);
}

}  // namespace draskel
