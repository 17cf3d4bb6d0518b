#pragma once

#include "engine/content.hpp"

namespace draskel {

// What rooms do on entry, and what a room file may name as an instance's `code`.
void add_room_codes(Content& content);

}  // namespace draskel
