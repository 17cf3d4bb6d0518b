#pragma once

#include <string>
#include <vector>

#include "core/rooms.hpp"
#include "engine/content.hpp"

namespace draskel::dev {

// The rooms that have a file and whose names match a glob. Throws if there are none.
std::vector<Room> rooms_matching(const Content& content, const std::string& pattern);

}  // namespace draskel::dev
