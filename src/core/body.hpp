#pragma once

#include "core/states.hpp"
#include "engine/instance.hpp"

namespace draskel {

// Every walker's lowest row is 45 below its origin, so it stands at floor y - 46.
inline constexpr int feet = 46;
inline constexpr Box standing_mask{-15, -12, 15, feet};
inline constexpr Box crouch_mask{-15, 16, 15, feet};

// An instance that moves itself by speeds of its own, in pixels per step.
struct Body : Instance {
    Real hsp, vsp;
    Real grav;
    bool grounded = false;  // as its last move with collision left it

    // Takes `grav` from the room, which is how a placed thing is made to hover.
    void configure(World&, FieldReader& fields) override;
};

// How a walker's figure meets sloping ground (core/footing.hpp). Drawing alone: play never reads
// it, and it is kept up only by the drawing handlers.
struct Footing {
    Real drop;      // how much lower than its mask's bottom it is drawn standing
    Real lean;      // degrees counterclockwise
    int step = -1;  // the world's step that it was last brought up to
};

// A body run by a state machine: a player or an enemy.
struct Creature : Body {
    State state = state_normal;
    Real movespeed;       // unsigned; the states turn it into hsp
    bool flash = false;   // drawn a second time, all white
    bool thrown = false;  // flying after a throw
    Footing footing;

    template <class... States>
    bool in(States... any) const {
        return ((state == any) || ...);
    }
};

}  // namespace draskel
