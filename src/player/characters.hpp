#pragma once

#include "core/player.hpp"

namespace draskel {

// Gives a player the sprites and the palette of its `character`. The sprite that shows stays.
void scr_characterspr(obj_player& p);

}  // namespace draskel
