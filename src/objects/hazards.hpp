#pragma once

#include "core/world.hpp"

namespace draskel {

// Something heavy has come down on a player: it stuns them all, and hops back up.
void bounce_off_heads(World& world, Body& weight);

}  // namespace draskel
