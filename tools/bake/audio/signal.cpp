/*
 * Measures sound, changes it in place and writes it out as WAV bytes. level() is the hub: it
 * measures with loudness(), which weights the sound through two Filters, applies the missing gain,
 * lets limit() hold down the peaks, and measures again. Functions that take Channels expect at
 * least one channel and the same length in all of them. Only a Filter carries state from one
 * sample to the next, so each channel or voice needs its own.
 */
#include "bake/audio/signal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace draskel::bake {

namespace {

// Short of full scale, since encoding a track overshoots a little.
constexpr double ceiling = 0.8;

// Each step of a limiter's gain is at most this much of full gain.
constexpr double duck_rate = 1 / (0.003 * sample_rate);
// Full gain returns over 60 ms, against 3 ms for ducking. A dip to half gain takes 1.5 ms to reach
// and 30 ms to leave.
constexpr double recovery_rate = 1 / (0.06 * sample_rate);

// Ducks ahead of each peak, so the wave keeps its shape.
void limit(Channels& sound) {
    std::vector<double> gains(sound.front().size(), 1);
    // All channels share one gain, the lowest that any of them needs, so a peak on one side does
    // not shift the stereo image.
    for (const Samples& channel : sound) {
        for (std::size_t i = 0; i < gains.size(); ++i) {
            const double size = std::abs(channel[i]);
            if (size > ceiling) gains[i] = std::min(gains[i], ceiling / size);
        }
    }
    // This pass slows the recovery after a peak, and the backward one below spreads the duck over
    // the samples before it. Both only lower gains, so every peak stays under the ceiling.
    for (std::size_t i = 1; i < gains.size(); ++i) {
        gains[i] = std::min(gains[i], gains[i - 1] + recovery_rate);
    }
    for (std::size_t i = gains.size(); i-- > 1;) {
        gains[i - 1] = std::min(gains[i - 1], gains[i] + duck_rate);
    }
    for (Samples& channel : sound) {
        for (std::size_t i = 0; i < gains.size(); ++i) channel[i] *= static_cast<float>(gains[i]);
    }
}

// Half a cosine from 0 towards 1. A reverse iterator turns it into a fade-out, and a length of 0
// never reaches the division.
template <class Iterator>
void ramp_up(Iterator sample, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i, ++sample) {
        *sample *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / length));
    }
}

// Lowest byte first, as WAV requires: 44100 in four bytes is 44 AC 00 00 in hex.
void append(std::string& bytes, std::size_t number, int width) {
    for (int byte = 0; byte < width; ++byte) bytes += static_cast<char>(number >> (8 * byte));
}

}  // namespace

std::size_t samples_in(double seconds) { return std::lround(seconds * sample_rate); }
double from_decibels(double decibels) { return std::pow(10, decibels / 20); }
// The floor makes silence -120 dB, not minus infinity.
double to_decibels(double ratio) { return 20 * std::log10(std::max(ratio, 1e-6)); }

void Filter::tune(double hertz, double resonance) {
    // The tangent runs off to infinity at half the sample rate, so the frequency stops at 0.45 of
    // it, or 19845 Hz.
    slope_ = std::tan(std::numbers::pi * std::min(hertz / sample_rate, 0.45));
    damping_ = 1 / resonance;
}

// Solves the feedback loop within the current sample, without a delay. Scaling the middle band by
// the damping gives it a gain of 1 at the tuned frequency, and makes the three bands add up to the
// input.
Filter::Bands Filter::pass(double input) {
    const double feedback = damping_ + slope_;
    const double high = (input - feedback * band_ - low_) / (1 + feedback * slope_);
    const double band = slope_ * high + band_;
    const double low = slope_ * band + low_;
    band_ = band + slope_ * high;
    low_ = low + slope_ * band;
    return {low, band * damping_, high};
}

double peak(const Samples& samples) {
    float most = 0;
    for (const float sample : samples) most = std::max(most, std::abs(sample));
    return most;
}

double loudness(const Channels& sound, double seconds) {
    const std::size_t window = samples_in(seconds);
    std::vector<double> power(sound.front().size());
    for (const Samples& channel : sound) {
        // Fresh filters for each channel, so that none starts with another's ringing.
        Filter rumble(60, 0.5);
        Filter presence(1500, 0.6);
        for (std::size_t i = 0; i < power.size(); ++i) {
            const Filter::Bands bands = presence.pass(rumble.pass(channel[i]).high);
            // With all weights at 1 this would be the unweighted sound again. 1.58 lifts the
            // treble by about 4 dB.
            const double heard = bands.low + 1.25 * bands.band + 1.58 * bands.high;
            power[i] += heard * heard;
        }
    }
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: each new sample enters as the one a window earlier leaves.
        energy += power[i] - (i >= window ? power[i - window] : 0);
        most = std::max(most, energy);
    }
    // Divides by the whole window even if the sound is shorter, so 0.1 s of sound in a window of
    // 0.4 s reads 6 dB lower. The window must hold at least one sample.
    return to_decibels(std::sqrt(most / static_cast<double>(window * sound.size())));
}

double level(Channels& sound, double seconds, double target) {
    double reached = loudness(sound, seconds);
    // Limiting takes back some of the gain, so a spiky sound needs another go.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Only the shortfall since the last measurement: a target of -16 with -26 reached calls
        // for 10 dB, or a factor of about 3.16.
        const auto gain = static_cast<float>(from_decibels(target - reached));
        for (Samples& channel : sound) {
            for (float& sample : channel) sample *= gain;
        }
        limit(sound);
        reached = loudness(sound, seconds);
        if (reached > target - 0.3) break;
    }
    return reached;
}

void fold(Samples& samples, std::size_t length) {
    // The remainder wraps a long tail round more than once: with a length of 4, samples 4 and 8
    // both land on 0. A sound shorter than `length` is padded with silence.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void fade_in(Samples& samples, double seconds) {
    ramp_up(samples.begin(), std::min(samples.size(), samples_in(seconds)));
}

void fade_out(Samples& samples, double seconds) {
    ramp_up(samples.rbegin(), std::min(samples.size(), samples_in(seconds)));
}

std::string wav_file(const Channels& sound) {
    const std::size_t frames = sound.front().size();
    const std::size_t frame_bytes = 2 * sound.size();
    std::string bytes = "RIFF";
    // Counts everything after this field: 36 more bytes of header, then the samples.
    append(bytes, 36 + frames * frame_bytes, 4);
    bytes += "WAVEfmt ";
    append(bytes, 16, 4);  // the size of this chunk
    append(bytes, 1, 2);   // plain PCM
    append(bytes, sound.size(), 2);
    append(bytes, sample_rate, 4);
    append(bytes, sample_rate * frame_bytes, 4);
    append(bytes, frame_bytes, 2);
    append(bytes, 16, 2);  // bits in a sample
    bytes += "data";
    append(bytes, frames * frame_bytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Samples& channel : sound) {
            // Samples must lie within full scale, since 1.1 would come to 36044 and wrap to a
            // negative value. The unsigned cast keeps the bit pattern of negative ones.
            append(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * 32767)), 2);
        }
    }
    return bytes;
}

}  // namespace draskel::bake
