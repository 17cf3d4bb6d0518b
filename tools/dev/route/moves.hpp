// What the route finder can do with its hands.
#pragma once

#include <cstdint>
#include <vector>

#include "core/world.hpp"
#include "engine/recording.hpp"

namespace draskel::route {

// Player 1's default keys, a bit each.
using Buttons = std::uint8_t;
inline constexpr Buttons left = 1, right = 2, up = 4, down = 8, jump = 16, grab = 32, dash = 64;

constexpr Buttons toward(int side) { return side < 0 ? left : side > 0 ? right : 0; }

Hands hands_of(Buttons buttons);
Buttons buttons_of(const Input& input);

// A world with the keys that were down in its last step.
struct Play {
    World world;
    Buttons held = 0;
    bool drawn = false;  // drawing costs more than playing, and should make no difference

    void step(Buttons buttons);
};

struct Move {
    Buttons held;
    std::uint8_t steps;
    Buttons anew = 0;  // let go for a step first, if they are down already
};

// What is worth trying in the player's state; the most like `hint` come first.
std::vector<Move> moves_for(const Play& play, Buttons hint);

inline constexpr int longest_pose = 400;  // in steps

// In a pose or a room change, where no key matters.
bool helpless(const World& world);
// In a form that has no mach run, or with an enemy in its hands.
bool transformed(const obj_player& p);

}  // namespace draskel::route
