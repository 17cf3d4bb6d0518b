#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/kind_table.hpp"
#include "engine/room_plan.hpp"

namespace draskel {

// All of a game that never changes. Worlds and their copies share one, and it must outlive them.
struct Content {
    using RoomCode = void (*)(World&);
    using InstanceCode = void (*)(World&, Instance&);

    KindTable kinds;
    std::shared_ptr<const RoomSource> rooms;

    // Run at each entry of their room, once its instances are made.
    std::vector<std::pair<Room, RoomCode>> room_codes;
    // Run for a placed instance whose `code` field names them, once it has its other fields.
    std::vector<std::pair<std::string_view, InstanceCode>> instance_codes;

    Sprite dialog_font;
    // For news from the disk: a headline, and the folder's name, which may hold any character.
    Sprite headline_font, small_font;
};

}  // namespace draskel
