#pragma once

#include "core/world.hpp"

namespace draskel {

// Starts the escape with that much on the clock.
void start_escape(World& world, int minutes, int seconds);

// Sets the clock of a timed run and hooks the shimmer onto the room, without starting its tick.
void set_clock(World& world, int minutes, int seconds);

// What a second against the clock costs each player who can pay.
inline constexpr int time_penalty = 5;
void charge_for_a_second(Globals& global);

}  // namespace draskel
