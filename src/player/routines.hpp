// A routine sets the player's speeds, facing, sprite and state; the step moves it afterwards. Its
// rules run in order, so the last one to name a new state wins.
#pragma once

#include "core/world.hpp"

namespace draskel {

#define ROUTINE(state, routine) void routine(World& world, obj_player& p);
#include "player/routines.def"
#undef ROUTINE

}  // namespace draskel
