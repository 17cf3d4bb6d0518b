#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/names.hpp"

namespace draskel {

enum class Room : std::int16_t {
#define ROOM(name, number) name = (number),
#include "core/rooms.def"
#undef ROOM
};

// In the order of their numbers.
std::span<const Room> all_rooms();

// Empty for a number that holds no room.
std::string_view room_name(Room room);
std::optional<Room> find_room(std::string_view name);

// The letters of its name: "entrance" for entrance_10, "entrancesecret" for entrance_secret1.
std::string room_family(Room room);

}  // namespace draskel
