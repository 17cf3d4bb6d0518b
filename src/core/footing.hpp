// Walkers drawn on sloping ground. A mask stands level on a slope, borne by its uphill edge, so the
// ground under a walker's middle lies lower, by up to half a mask's width of slope: its feet are
// drawn there. A figure that goes along the ground also leans some way with it, turning about its
// feet. All of this is drawing: the mask, the position and all that play reads stay as they are.
#pragma once

#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {

// Brings `footing` up to where `who` stands in this step. `leans` says whether its pose goes along
// the ground, and so may lean with it. The lean comes and goes over a few steps.
void step_footing(const World& world, const Body& who, Footing& footing, bool leans);

struct Stance {
    Real x, y;
    SpriteStyle style;
};

// Where and how to draw a sprite at `at` that goes with a walker's figure, whose feet are at
// `feet_at` and which stands with `footing`: lowered by its drop, and turned with its lean about
// its feet.
Stance stance(Point at, Point feet_at, const Footing& footing, SpriteStyle style);

// The same for the walker's own sprite, at its position.
inline Stance stance(Real x, Real y, const Footing& footing, const SpriteStyle& style) {
    return stance({x, y}, {x, y + feet * style.yscale}, footing, style);
}

}  // namespace draskel
