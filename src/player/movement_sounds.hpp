#pragma once

#include "core/world.hpp"

namespace draskel {

// Keeps the sounds of both players' running, rolling and sliding in step with what they do.
void scr_playersounds(World& world);

}  // namespace draskel
