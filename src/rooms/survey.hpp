// A map as the tiler sees it.
#pragma once

#include "rooms/blueprint.hpp"

namespace draskel {

// How high the ground stands at a cell's two sides.
struct Profile {
    int left = 0, right = 0;

    bool empty() const { return left == 0 && right == 0; }
    bool full() const { return left == cell_size && right == cell_size; }
    int side(int direction) const { return direction < 0 ? left : right; }

    friend bool operator==(Profile, Profile) = default;
};

struct Plot {
    Profile ground;
    bool secret = false;  // looks like ground until it is broken
    bool platform = false;
    bool ladder = false;
    bool back_wall = false;
};

Grid<Plot> survey(const Blueprint& blueprint);

}  // namespace draskel
