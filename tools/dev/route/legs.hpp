// A route file is a recorded run whose comments cut it into legs, each in one room and for one
// goal. So it can be checked against its goals, and mended leg by leg.
#pragma once

#include <string>
#include <vector>

#include "engine/recording.hpp"

namespace draskel::route {

struct Leg {
    int goal = 0;  // its place in the list
    std::string room, text;
    int hurts = 0;
    int missed = 0;       // by a sweep
    unsigned layout = 0;  // a fingerprint of the room, if anything was missed
    Recording inputs;
};

std::vector<Leg> parse_legs(const std::string& text);
std::string to_text(const Recording& start, const std::vector<Leg>& legs);

}  // namespace draskel::route
