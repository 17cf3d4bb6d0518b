#pragma once

#include "rooms/blueprint.hpp"
#include "rooms/fitting.hpp"

namespace draskel {

// The room's instances: the map's in reading order, then those of its [[place]] entries.
std::vector<Placement> lay_out(const Blueprint& blueprint, const KindShapes& shapes);

}  // namespace draskel
