// What a heavy landing does to the enemies on the screen.
#pragma once

#include <vector>

#include "core/enemy.hpp"
#include "core/world.hpp"

namespace draskel {

// Whether its position is in the view or on its edge.
bool in_view(const World& world, const Instance& instance);
std::vector<obj_baddie*> enemies_in_view(const World& world);

struct Quake {
    Real hop;  // how fast it throws enemies up
    bool reaches_air = false;
    Real magnitude = 10, decay = 30;
};

// Shakes the screen, and returns the enemies that it threw.
std::vector<obj_baddie*> quake(World& world, const Quake& force);

}  // namespace draskel
