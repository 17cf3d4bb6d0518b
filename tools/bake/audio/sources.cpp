#include "bake/audio/sources.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace draskel::bake {

namespace {

using Pitch = std::span<const double>;

double sine(double turns) { return std::sin(2 * std::numbers::pi * turns); }

// A saw with its drop rounded over a sample to either side, which keeps aliasing out of earshot.
double saw(double turns, double step) {
    const double phase = turns - std::floor(turns);
    double value = 2 * phase - 1;
    if (phase < step) value += std::pow(1 - phase / step, 2);
    if (phase > 1 - step) value -= std::pow(1 - (1 - phase) / step, 2);
    return value;
}

double pulse(double turns, double step, double width) {
    return saw(turns, step) - saw(turns + width, step);
}

// Where an oscillator stands at one sample.
struct Moment {
    double turns;  // cycles so far
    double step;   // cycles a sample
    double share;  // of the stroke
};

template <class Wave>
Samples oscillate(Pitch pitch, Wave wave) {
    Samples samples(pitch.size());
    double turns = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double step = pitch[i] / sample_rate;
        samples[i] = static_cast<float>(wave(Moment{turns, step, 1.0 * i / samples.size()}));
        turns += step;
    }
    return samples;
}

// Specks of noise at random, `pitch` of them a second: frying, gravel, splinters.
Samples crackle(Pitch pitch, Dice& dice) {
    double speck = 1;
    return oscillate(pitch, [&](Moment now) {
        speck = std::abs(dice.roll()) < now.step ? dice.roll() : speck * 0.985;
        return speck * dice.roll();
    });
}

// A burst of noise that goes round a string, losing its treble on each trip.
Samples pluck(Pitch pitch, Dice& dice) {
    Samples string(pitch.size());
    Filter finger(pitch.front() * 8, 0.6);
    for (std::size_t i = 0; i < string.size(); ++i) {
        const double back = static_cast<double>(i) - std::max(sample_rate / pitch[i], 3.0);
        if (back < 1) {
            string[i] = static_cast<float>(finger.pass(dice.roll()).band);
            continue;
        }
        const auto tap = [&](double place) {
            const auto before = static_cast<std::size_t>(place);
            return std::lerp(string[before], string[before + 1], place - std::floor(place));
        };
        string[i] = static_cast<float>((tap(back - 0.5) + tap(back + 0.5)) / 2);
    }
    return string;
}

// A buzz with a little breath, through three formants that glide from vowel to vowel.
Samples throat(const Layer& layer, Pitch pitch, Dice& dice) {
    constexpr std::string_view vowels = "aeiou";
    constexpr double formants[][3] = {{800, 1250, 2700},
                                      {520, 1900, 2600},
                                      {300, 2350, 3050},
                                      {480, 850, 2600},
                                      {320, 720, 2400}};
    constexpr double strengths[] = {1, 0.9, 0.5};

    std::array<Curve, 3> paths;
    for (const char vowel : layer.vowels) {
        for (std::size_t n = 0; n < paths.size(); ++n) {
            paths[n].points.push_back(formants[vowels.find(vowel)][n] / layer.size);
        }
    }
    std::array<Filter, 3> mouth;
    return oscillate(pitch, [&](Moment now) {
        const double buzz = saw(now.turns, now.step) + 0.15 * dice.roll();
        double voiced = 0;
        for (std::size_t n = 0; n < mouth.size(); ++n) {
            mouth[n].tune(paths[n].glide(now.share), 6);
            voiced += strengths[n] * mouth[n].pass(buzz).band;
        }
        return voiced;
    });
}

// One way in which a struck thing rings.
struct Mode {
    double ratio;  // to the pitch
    double strength;
    double damping;  // how much sooner than the stroke it dies
};

constexpr Mode bell[] = {{1, 1, 0},      {2, 0.5, 2},     {2.01, 0.2, 2},
                         {3.01, 0.3, 4}, {4.17, 0.22, 7}, {5.43, 0.12, 11}};
constexpr Mode pot[] = {{1, 1, 1},      {1.02, 0.4, 0}, {1.59, 0.8, 1}, {2.14, 0.7, 2},
                        {2.65, 0.6, 3}, {3.5, 0.5, 4},  {4.83, 0.4, 6}, {6.71, 0.3, 9}};
constexpr Mode wood[] = {{1, 1, 0}, {2.57, 0.55, 7}, {4.1, 0.35, 14}, {6.3, 0.2, 24}};
constexpr Mode glass[] = {{1, 1, 0}, {2.32, 0.5, 2}, {4.25, 0.3, 5}, {6.63, 0.15, 9}};

Samples strike(std::span<const Mode> modes, Pitch pitch) {
    return oscillate(pitch, [&](Moment now) {
        double ring = 0;
        for (const auto& [ratio, strength, damping] : modes) {
            if (now.step * ratio > 0.4) continue;
            ring += strength * std::exp(-damping * now.share) * sine(now.turns * ratio);
        }
        return ring;
    });
}

double wave_at(const Layer& layer, Moment now) {
    const auto [turns, step, share] = now;
    switch (layer.source) {
        case Source::triangle: return std::asin(sine(turns));
        case Source::saw: return saw(turns, step);
        case Source::square: return pulse(turns, step, 0.5);
        // Two reeds tuned a hair apart, as in an accordion.
        case Source::reed: return pulse(turns, step, 0.3) + 0.7 * pulse(turns * 1.007, step, 0.2);
        case Source::fm:
            return std::sin(2 * std::numbers::pi * turns +
                            layer.index.at(share) * sine(turns * layer.ratio));
        default: return sine(turns);
    }
}

}  // namespace

Samples raw_tone(const Layer& layer, Pitch pitch, Dice& dice) {
    switch (layer.source) {
        case Source::noise: return oscillate(pitch, [&](Moment) { return dice.roll(); });
        case Source::crackle: return crackle(pitch, dice);
        case Source::pluck: return pluck(pitch, dice);
        case Source::throat: return throat(layer, pitch, dice);
        case Source::bell: return strike(bell, pitch);
        case Source::pot: return strike(pot, pitch);
        case Source::wood: return strike(wood, pitch);
        case Source::glass: return strike(glass, pitch);
        default: return oscillate(pitch, [&](Moment now) { return wave_at(layer, now); });
    }
}

}  // namespace draskel::bake
