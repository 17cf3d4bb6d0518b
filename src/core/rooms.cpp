/*
 * Turns rooms into names and back by expanding one list, so a room added there is known to every
 * function here.
 */
#include "core/rooms.hpp"

#include <cctype>

namespace draskel {

std::span<const Room> all_rooms() {
    static constexpr Room rooms[] = {
#define ROOM(name, number) Room::name,
#include "core/rooms.def"
#undef ROOM
    };
    return rooms;
}

std::string_view room_name(Room room) {
    switch (room) {
#define ROOM(name, number) \
    case Room::name:       \
        return #name;
#include "core/rooms.def"
#undef ROOM
    }
    return {};
}

// Compares whole names, case included, room by room.
std::optional<Room> find_room(std::string_view name) {
    for (const Room room : all_rooms()) {
        if (room_name(room) == name) return room;
    }
    return std::nullopt;
}

std::string room_family(Room room) {
    std::string family;
    for (const char character : room_name(room)) {
        // Digits and underscores drop out. The cast matters because isalpha is undefined for a
        // negative char.
        if (std::isalpha(static_cast<unsigned char>(character))) family += character;
    }
    return family;
}

}  // namespace draskel
