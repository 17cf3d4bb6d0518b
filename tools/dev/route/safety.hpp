#pragma once

#include "dev/route/moves.hpp"

namespace draskel::route {

bool hurting(const obj_player& p);
// Whether some plain way of going on keeps the player in the room and unhurt.
bool safe(const Play& play);

}  // namespace draskel::route
