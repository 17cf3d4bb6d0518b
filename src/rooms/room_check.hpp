// Holds rooms to the rules of docs/rooms.md.
#pragma once

#include <string>
#include <vector>

#include "engine/content.hpp"

namespace draskel {

struct RoomReport {
    Room room{};
    int width = 0, height = 0;        // 0 if it can't be read
    std::vector<Room> leads_to;       // by number, each once, whether they have a file or not
    std::vector<std::string> faults;  // "file:line: cause"
};

RoomReport check_room(const Content& content, Room room);

}  // namespace draskel
