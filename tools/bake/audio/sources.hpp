// The raw tones that effects are made of: waves, noises, strings, struck things and a throat.
#pragma once

#include <cstdint>
#include <span>

#include "bake/audio/recipe.hpp"
#include "bake/audio/signal.hpp"

namespace draskel::bake {

// Chance that comes out the same in every bake.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}

    // From -1 to 1.
    double roll() {
        state_ = state_ * 6364136223846793005U + 1442695040888963407U;
        return static_cast<double>(state_ >> 40) / (1 << 23) - 1;
    }

private:
    std::uint64_t state_;
};

// The layer's source, unshaped, with one sample for each frequency in `pitch`.
Samples raw_tone(const Layer& layer, std::span<const double> pitch, Dice& dice);

}  // namespace draskel::bake
