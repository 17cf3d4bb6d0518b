#pragma once

#include <span>

#include "core/world.hpp"

namespace draskel {

// Starts the escape with that much on the clock.
void start_escape(World& world, int minutes, int seconds);

struct RoomClock {
    Room room;
    int minutes, seconds;
};

// Starts it with this room's time; in a room that isn't listed the clock stays as it stands.
void start_escape(World& world, std::span<const RoomClock> clocks);

// Gives the guest's challenge its points and starts its clock.
void start_guest_challenge(World& world);

// What a second against the clock costs each player who can pay.
inline constexpr int time_penalty = 5;
void charge_for_a_second(Globals& global);

}  // namespace draskel
