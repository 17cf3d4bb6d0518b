// Turns a recipe into a finished effect.
#pragma once

#include "bake/audio/recipe.hpp"
#include "bake/audio/signal.hpp"

namespace draskel::bake {

// An effect is as loud as its loudest moment: this many decibels, plus its recipe's `level`.
inline constexpr double effect_loudness = -14;
inline constexpr double effect_moment = 0.1;

// Mono, levelled, and silent at both ends. Throws if the recipe cannot be brought to that.
Samples render_effect(const Recipe& recipe);

}  // namespace draskel::bake
