#pragma once

#include "core/world.hpp"

namespace draskel {

// Ranks the run that `p` has finished, saves it, and starts the white fade to the rank.
void end_level(World& world, obj_player& p);

// Stops the music of the escape and of the guest's challenge.
void stop_race_music(World& world);

}  // namespace draskel
