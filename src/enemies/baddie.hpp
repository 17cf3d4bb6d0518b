// The life that all ordinary enemies share. A kind is a Baddie with numbers and sprites of its
// own, and overrides only what it does differently.
#pragma once

#include <climits>

#include "core/enemy.hpp"
#include "core/world.hpp"

namespace draskel {

inline constexpr Real enemy_frame_speed = 0.35;
inline constexpr Real enemy_gravity = 0.5;

struct Breed {
    static constexpr int no_birds = INT_MAX;

    State first_state = state_walk;
    int hp = 1;
    Real movespeed = 1;
    int bird_threshold = 100;  // birds come for a stun longer than this
    int bird_height = 40;
    int scare_reach = 0;  // how far off a runner at top speed frightens it
    Real recovery_hop = 4;
    bool boxed = true;    // players and their attacks reach it through a collision box
    bool hovers = false;  // drifts on in the air, and minds no ledge
};

struct Wardrobe {
    Sprite idle;
    Sprite walk = idle;
    Sprite stunned;
    Sprite held = stunned;
    Sprite scared;
    Sprite dead;
};

struct Baddie : obj_baddie {
    Breed breed;

    Baddie(const Breed& breed, const Wardrobe& wardrobe);

    void create(World& world) override;
    void room_start(World& world) override;
    void on_timer(World& world, Timer timer) override;
    void step(World& world) override;
    void contacts(World& world) override;
    void end_step(World& world) override;
    void draw(World& world, Canvas& canvas) override;
    void destroy(World& world) override;

    // A player has bumped it or sent it flying.
    virtual void knocked(World&) {}

    bool in_flight() const { return in(state_stun) && thrown; }

    // Keeps its facing when the other is straight above or below.
    void face(const Instance& other);
    // Less than `reach_x` to either side, and at most `reach_y` above or below.
    bool near(const Instance& other, int reach_x, int reach_y) const;
    // Near, and to one side: someone to turn to and attack.
    bool sights(const Instance& other, int reach_x, int reach_y) const;
    // Never shortens a stun that is running.
    void stun_for_at_least(int steps);
    // Hops backwards, away from what it faces.
    void recoil(Real back, Real up);

protected:
    virtual void run_state(World& world);
    // The kind's own rules, after its state has run and it has had the chance to take fright.
    virtual void act(World&) {}

    virtual void scr_enemy_idle(World& world);
    virtual void scr_enemy_charge(World&) {}
    virtual void scr_enemy_stun(World& world);
    void scr_enemy_walk(World& world);
    void scr_enemy_grabbed(World& world);

    virtual void turn_back() { image_xscale = -image_xscale; }
    virtual void meet_ledge(World&) { turn_back(); }
    virtual bool trail_goes_on() const { return thrown; }

    bool landed() const { return grounded && vsp > 0; }
    bool wall_ahead(const World& world) const;
    bool slope_ahead(const World& world) const;
    bool floor_ahead(const World& world) const;

    void call_birds(World& world);
    void time_flash();

private:
    void take_fright(const World& world);
    void rebound_from_wall(World& world);
};

template <class T>
void add_baddie(KindTable& kinds, Kind kind, const T& prototype) {
    kinds.add(kind, prototype,
              {.parent = Kind::obj_baddie, .sprite = prototype.idlespr, .mask = standing_mask});
}

template <class T>
void add_baddie(KindTable& kinds) {
    add_baddie(kinds, T::own_kind, T{});
}

}  // namespace draskel
