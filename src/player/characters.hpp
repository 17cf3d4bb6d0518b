#pragma once

#include "core/player.hpp"

namespace draskel {

// Gives a player the sprites and the palette of its `character`. The sprite that shows stays.
void scr_characterspr(obj_player& p);

// Draws a picture that has Draskel in it, in player 1's choice of colours.
void draw_as_draskel(const World& world, Canvas& canvas, const Instance& picture);

}  // namespace draskel
