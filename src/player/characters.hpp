#pragma once

#include "core/player.hpp"

namespace draskel {

// Gives a player the sprites and the palette of its `character`. The sprite that shows stays.
void scr_characterspr(obj_player& p);

// The player's own drawing of a pose, whichever character's sprite names it. For the eye only: the
// rules go on seeing the sprite that they set.
Sprite in_character(const obj_player& p, Sprite sprite);

// How the player's figure stands on sloping ground in this step (`core/footing.hpp`), for its own
// drawing and for what is drawn on it. For the eye only.
const Footing& figure_footing(const World& world, obj_player& p);

// Draws a picture that has Draskel in it, in player 1's choice of colours.
void draw_as_draskel(const World& world, Canvas& canvas, const Instance& picture);

}  // namespace draskel
