#pragma once

#include <string>

#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {

inline constexpr Point face_at{125, 100};

// The HUD hangs one degree askew, like a picture on a kitchen wall.
inline SpriteStyle hud_style(Real alpha) { return {.angle = 1, .alpha = alpha}; }

// The top-left corner of the HUD, for the leader; `counter` animates it.
void draw_portrait(const World& world, Canvas& canvas, Real counter, Real alpha);
void draw_inventory(const World& world, Canvas& canvas, Real counter, Real alpha);
// A character's face at rest.
Sprite plain_face(Character character);

// The screen's boxes that the HUD's two corners cover: the portrait with its frame and bar, and
// the television.
Box portrait_box();
Box television_box();
// The opacity to draw a corner of the HUD at: `alpha`, or half of full while a foe, a hazard, a
// toppin or a prize lies under the corner, so that it shows through.
Real see_through(const World& world, const Box& corner, Real alpha);

// Minutes and seconds, trembling, centred at the given height.
void draw_clock(World& world, Canvas& canvas, int minutes, int seconds, Real y, Colour colour);

// Whether the countdown is on: the escape, the guest's challenge or the present-box fight.
inline bool clock_runs(const Globals& global) {
    return global.panic || global.vexochallenge || global.miniboss;
}

}  // namespace draskel
