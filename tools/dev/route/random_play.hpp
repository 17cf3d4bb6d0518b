// Play with no purpose, and the signs that it has broken something.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/world.hpp"
#include "engine/recording.hpp"

namespace draskel::route {

// Keys as a restless player might hold them: long enough to get up to speed.
void append_random_keys(Recording& recording, Random& random, int steps);

class Watchdog {
public:
    // The content is the world's, for the route finder.
    explicit Watchdog(const Content& content) : content_(content) {}

    // After every step. Says what is wrong, once it is beyond doubt.
    std::optional<std::string> check(const World& world);

private:
    std::optional<std::string> stuck(const World& world, bool watched);

    const Content& content_;
    int in_wall_ = 0, outside_ = 0, posing_ = 0;  // steps in a row
    State state_ = state_normal;
    Room room_{};

    // Progress: a cell of this room that the player's feet have not been in yet, or points.
    std::unordered_set<std::int64_t> cells_;
    int collected_ = 0;
    int idle_ = 0;  // steps on stage since the last
};

}  // namespace draskel::route
