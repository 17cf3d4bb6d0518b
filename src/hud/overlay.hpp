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

// Minutes and seconds, trembling, centred at the given height.
void draw_clock(World& world, Canvas& canvas, int minutes, int seconds, Real y, Colour colour);

// Whether the countdown is on: the escape, the guest's challenge or the present-box fight.
inline bool clock_runs(const Globals& global) {
    return global.panic || global.vexochallenge || global.miniboss;
}

}  // namespace draskel
