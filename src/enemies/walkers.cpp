// Enemies that stand about or pace up and down.
#include "art/enemies.hpp"
#include "enemies/baddie.hpp"
#include "enemies/hitboxes.hpp"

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

}  // namespace

void add_walkers(KindTable& kinds) {
    add_baddie(kinds, Kind::obj_cheeseslime,
               Baddie({.scare_reach = 400}, {.idle = spr_cheeseslime_idle,
                                             .walk = spr_cheeseslime_walk,
                                             .stunned = spr_cheeseslime_stun,
                                             .held = spr_cheeseslime_held,
                                             .scared = spr_cheeseslime_scared,
                                             .dead = spr_cheeseslime_dead}));
    add_baddie<obj_forknight>(kinds);
}

}  // namespace draskel
