#pragma once

#include <cmath>
#include <cstdint>
#include <span>

namespace draskel {

// Sounds are summed at a fraction of their level, so that a pile-up still fits in 16 bits. This
// brings the sum back up, ducking for a moment wherever it would clip.
class Limiter {
public:
    static constexpr int headroom = 4;

    void restore(std::span<std::int16_t> samples) {
        constexpr float ceiling = 0.97F * INT16_MAX;
        constexpr float recovery = 1.0F / 8000;  // about a tenth of a second
        for (std::int16_t& sample : samples) {
            const float level = static_cast<float>(sample * headroom);
            gain_ += (1 - gain_) * recovery;
            if (std::abs(level) * gain_ > ceiling) gain_ = ceiling / std::abs(level);
            sample = static_cast<std::int16_t>(level * gain_);
        }
    }

private:
    float gain_ = 1;
};

}  // namespace draskel
