/*
 * Filters all_rooms(), keeping its order, by file and by name; as an empty result throws, callers
 * can count on a first element.
 */
#include "dev/room_lists.hpp"

#include <fnmatch.h>

#include <algorithm>
#include <stdexcept>

namespace draskel::dev {

std::vector<Room> rooms_matching(const Content& content, const std::string& pattern) {
    std::vector<Room> rooms;
    std::ranges::copy_if(all_rooms(), std::back_inserter(rooms), [&](Room room) {
        // FNM_EXTMATCH adds alternatives to the usual globs, such as 'entrance_@(1|2)'.
        const std::string name(room_name(room));
        return content.rooms->has(room) &&
               fnmatch(pattern.c_str(), name.c_str(), FNM_EXTMATCH) == 0;
    });
    if (rooms.empty()) throw std::runtime_error("no room file matches " + pattern);
    return rooms;
}

}  // namespace draskel::dev
