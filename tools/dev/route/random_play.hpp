// Play with no purpose, and the signs that it has broken something.
#pragma once

#include <optional>
#include <string>

#include "core/world.hpp"
#include "engine/recording.hpp"

namespace draskel::route {

// Keys as a restless player might hold them: long enough to get up to speed.
void append_random_keys(Recording& recording, Random& random, int steps);

class Watchdog {
public:
    // After every step. Says what is wrong, once it is beyond doubt.
    std::optional<std::string> check(const World& world);

private:
    int in_wall_ = 0, outside_ = 0, posing_ = 0;  // steps in a row
    State state_ = state_normal;
    Room room_{};
};

}  // namespace draskel::route
