#pragma once

#include "core/world.hpp"

namespace draskel {

// For a player who is hurt. Only the hooks that run to the right let go.
void let_go_of_hooks(World& world);

}  // namespace draskel
