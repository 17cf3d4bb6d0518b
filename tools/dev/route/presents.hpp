// The fight of the present boxes, in which the thing to hit hides most of the time.
#pragma once

#include "dev/route/search.hpp"

namespace draskel::route {

bool presents_left(const World& world);
// The box that the rival is out of, if any.
const Instance* present_open(const World& world);
// The one that he will be out of next, if the player stands still.
std::optional<Id> next_present(Play play);

// To stand beside a box, unless he shows himself first.
Quest ambush_quest(const World& world, Id box);
// To hit him before he hides again.
Quest blow_quest(const World& world);

}  // namespace draskel::route
