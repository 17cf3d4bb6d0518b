// The layers of a room: everything in it that is only looked at.
#pragma once

#include "rooms/blueprint.hpp"

namespace draskel {

std::vector<Layer> paint_scenery(const Blueprint& blueprint);

}  // namespace draskel
