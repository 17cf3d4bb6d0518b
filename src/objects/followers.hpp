// The toppins, who trail behind the leader once they are free.
#pragma once

#include "core/world.hpp"

namespace draskel {

// Lets the toppin at that place in the chain out of a box. It joins after a little dance.
void release_toppin(World& world, int place, Real x, Real y);

Sprite frightened_toppin(Kind kind);

}  // namespace draskel
