// The engine knows that a game has kinds, rooms and a world, but none of them by name.
#pragma once

#include <cstdint>

namespace draskel {

enum class Kind : std::uint16_t;
enum class Room : std::int16_t;
class World;

// Names one instance for as long as it lives. Ids are never reused, so a stale one is just gone.
enum class Id : std::uint32_t { none = 0 };

}  // namespace draskel
