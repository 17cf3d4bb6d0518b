#pragma once

#include <gmock/gmock.h>

#include <string>

#include "engine/content.hpp"
#include "rooms/room_library.hpp"
#include "support/playtest.hpp"

namespace draskel {

// The game's rooms and kinds, with a library of its own to put rooms in.
struct Drafts {
    std::shared_ptr<RoomLibrary> library =
        std::make_shared<RoomLibrary>(dynamic_cast<const RoomLibrary&>(*real_content().rooms));

    // The map's first row is on line 2.
    std::shared_ptr<const RoomPlan> put(Room room, const std::string& map,
                                        const std::string& rest) {
        library->put(room, "map = '''" + map + "'''\n" + rest);
        return library->plan(room);
    }
};

inline std::shared_ptr<const RoomPlan> draft(const std::string& map, const std::string& rest = "") {
    return Drafts().put(Room::rm_blank, map, rest);
}

}  // namespace draskel
