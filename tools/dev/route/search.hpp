// Looks for inputs by playing them in copies of the world.
#pragma once

#include <functional>
#include <vector>

#include "dev/route/guide.hpp"

namespace draskel::route {

struct Quest {
    std::vector<Target> targets;
    std::function<bool(const World&)> done;
    std::function<bool(const World&)> spoilt;  // if given: something that it may need is gone
    bool may_transform = false;
    bool must_be_safe = true;      // ends where the player can stay in the room unhurt
    bool may_be_hurt = true;       // if there is no other way
    std::optional<Box> departure;  // the only part of the room by which it may be left
    bool insists = true;           // even where the chart shows no way at all
    int temper = 0;                // another gives another way
    int tries = 20000;             // moves to try before giving up
};

struct Finding {
    bool found = false;
    bool cornered = false;        // every move was tried, and all were dead ends
    std::vector<Buttons> inputs;  // to the goal, or else to where it seemed nearest
    int target = 0;               // the one that it was making for
    int tries = 0;
    Cell nearest;
    std::vector<Point> explored;
};

// Leaving the room, starting the escape and dying are dead ends, unless they finish the quest.
Finding search(const Play& start, const Chart& chart, const Quest& quest);

}  // namespace draskel::route
