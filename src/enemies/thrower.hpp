// An enemy that stops, goes through a throwing animation and lets fly on one frame of it.
#pragma once

#include "enemies/baddie.hpp"

namespace draskel {

// When a throw begins.
struct Trigger {
    enum class Target { nobody, player1, either_player };

    Target target = Target::nobody;
    int reach_x = 400, reach_y = 20;
    // Whoever is already in the form that the missile gives is left alone.
    bool (*spares)(const obj_player&) = nullptr;
    bool needs_ground = false;
    bool from_idle = true;
    Sprite entry_sprite;  // with none, the sprite of the moment plays on until the release
    Sound sound;
};

// What is thrown, and when. Offsets and speeds are for a thrower that faces right.
struct Throw {
    int throw_frame = 2;
    int reset_timer = 200;
    Sprite throw_sprite;
    Kind missile{};
    Point offset;
    Point speed;
};

// Lets the missile fly from a thrower of any sort.
Instance& release(World& world, const Instance& thrower, const Throw& pitch);

struct Thrower : Baddie {
    Trigger trigger;
    Throw pitch;
    int bombreset = 0;  // steps until it may throw again

    Thrower(const Breed& breed, const Wardrobe& wardrobe, const Trigger& trigger,
            const Throw& pitch)
        : Baddie(breed, wardrobe), trigger(trigger), pitch(pitch) {}

protected:
    void run_state(World& world) override;
    void act(World& world) override;

    virtual void wind_up(World& world);
    // The missile has just been made.
    virtual void let_fly(World&, Instance&) {}

private:
    void scr_pizzagoblin_throw(World& world);
    bool ready() const;
    const obj_player* target(const World& world) const;
};

}  // namespace draskel
