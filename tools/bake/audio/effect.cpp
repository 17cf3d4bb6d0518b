/*
 * Synthesises a recipe's sound and brings it to its loudness. Each layer is a series of strokes,
 * and a stroke runs from pitch line to raw tone, drive, filters and envelope before it is added to
 * the shared mix. The finished mix then gets its room, loses its drift, is cut to length and is
 * levelled last, since each earlier step changes how loud it is. Chance comes only from dice
 * seeded by the layer's position and the mix's size.
 */
#include "bake/audio/effect.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/audio/sources.hpp"

namespace draskel::bake {

namespace {

double seconds_at(std::size_t sample) { return static_cast<double>(sample) / sample_rate; }
// The frequency ratio of a step: 12 semitones give 2, and -12 give 0.5.
double interval(double semitones) { return std::exp2(semitones / 12); }

double swing(const Wobble& wobble, std::size_t sample) {
    return std::sin(2 * std::numbers::pi * wobble.hertz * seconds_at(sample));
}

void scale_to(Samples& samples, double height) {
    // The floor under the peak keeps silence from dividing by zero; silent samples stay silent.
    const auto gain = static_cast<float>(height / std::max(peak(samples), 1e-9));
    for (float& sample : samples) sample *= gain;
}

void mix_into(Samples& mix, const Samples& samples, std::size_t start) {
    // Grows the mix when a stroke runs past its end, and never shortens it.
    mix.resize(std::max(mix.size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
}

std::vector<double> pitch_line(const Layer& layer, double transposition) {
    std::vector<double> pitch(samples_in(layer.length));
    for (std::size_t i = 0; i < pitch.size(); ++i) {
        // The glide runs over the layer's length as 0 to 1. Vibrato is added in semitones before
        // it becomes a ratio, so it swings equally far up and down in pitch.
        pitch[i] = layer.pitch.glide(seconds_at(i) / layer.length) * transposition *
                   interval(layer.vibrato.depth * swing(layer.vibrato, i));
    }
    return pitch;
}

void overdrive(Samples& samples, double drive) {
    // Sets the peak to `drive` first, so the amount of distortion does not depend on how loud the
    // tone came in. A peak of 1 is bent to about 0.76.
    scale_to(samples, drive);
    for (float& sample : samples) sample = std::tanh(sample);
}

// The filters that have a curve run one after another, each on the last one's output and with a
// fresh state. Their frequencies are transposed with the stroke, so its colour follows its pitch.
void filter(Samples& samples, const Layer& layer, double transposition) {
    const auto sweep = [&](const Curve& hertz, double Filter::Bands::*band) {
        if (!hertz) return;
        Filter filter;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            filter.tune(hertz.glide(seconds_at(i) / layer.length) * transposition, layer.resonance);
            samples[i] = static_cast<float>(filter.pass(samples[i]).*band);
        }
    };
    sweep(layer.lowpass, &Filter::Bands::low);
    sweep(layer.bandpass, &Filter::Bands::band);
    sweep(layer.highpass, &Filter::Bands::high);
}

void envelop(Samples& samples, const Layer& layer) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double gain = layer.swell.at(seconds_at(i) / layer.length);
        // The decay is the time taken to fall by 40 decibels; 0 turns it off.
        if (layer.decay > 0) gain *= from_decibels(-40 * seconds_at(i) / layer.decay);
        // Tremolo only lowers the gain. At depth 0.4 it moves between 1 and 0.6, starting from
        // 0.8.
        gain *= 1 - layer.tremolo.depth * (0.5 - 0.5 * swing(layer.tremolo, i));
        samples[i] *= static_cast<float>(gain);
    }
    fade_in(samples, layer.attack);
    // A quarter of a short layer, at most 0.03 seconds: 0.08 seconds fade over the last 0.02.
    fade_out(samples, std::min(layer.length / 4, 0.03));
}

Samples stroke(const Layer& layer, double transposition, Dice& dice) {
    Samples samples = raw_tone(layer, pitch_line(layer, transposition), dice);
    // Driving before filtering lets the filters shape the overtones that the drive adds. The
    // envelope comes last, or the drive would flatten it.
    if (layer.drive > 0) overdrive(samples, layer.drive);
    filter(samples, layer, transposition);
    envelop(samples, layer);
    return samples;
}

void add_layer(Samples& mix, const Layer& layer, Dice& dice) {
    double start = layer.start;
    for (int count = 0; count < layer.strokes; ++count) {
        // Rolls anew at each call, for pitch, loudness and timing in that order. Another order
        // would hand the rolls to different uses and change existing sounds.
        const auto stray = [&] { return layer.scatter * dice.roll(); };
        const double semitones = layer.steps[count % layer.steps.size()] + 12 * stray();
        Samples samples = stroke(layer, interval(semitones), dice);
        scale_to(samples, from_decibels(layer.gain + layer.fade * count + 6 * stray()));
        mix_into(mix, samples, samples_in(start));
        // The curve spans the gaps between strokes. Five strokes have four gaps, at 0, 1/3, 2/3
        // and 1; the start computed after the last stroke is not used. The `max` avoids dividing
        // by zero when there are two.
        start += layer.every.at(1.0 * count / std::max(layer.strokes - 2, 1)) * (1 + stray());
    }
}

// Echoes between six pairs of walls, duller at each bounce.
void add_room(Samples& mix, double wetness) {
    // In samples. They share no common factor, so the echoes rarely fall together.
    constexpr std::size_t distances[] = {1031, 1327, 1523, 1871, 2213, 2687};
    // Each pair of walls hears this copy and not the echoes that the others have already added to
    // the mix.
    const Samples dry = mix;
    for (const std::size_t distance : distances) {
        Samples echoes(dry.size());
        Filter wall(4500, 0.6);
        // A longer way loses more at each bounce, so all six fade at the same pace: 40 decibels in
        // 0.3 + `wetness` seconds, before the filter's own loss.
        const double bounce = from_decibels(-40 * seconds_at(distance) / (0.3 + wetness));
        for (std::size_t i = distance; i < dry.size(); ++i) {
            // The earlier echo is fed back, already computed because `i` only rises. Subtracting
            // it turns the sign over at each bounce.
            const double heard = dry[i - distance] - echoes[i - distance];
            echoes[i] = static_cast<float>(wall.pass(heard).low * bounce);
            mix[i] += static_cast<float>(echoes[i] * wetness * 0.35);
        }
    }
}

void remove_drift(Samples& mix) {
    Filter rumble(28, 0.7);
    for (float& sample : mix) sample = static_cast<float>(rumble.pass(sample).high);
}

// Even a loop ends in silence, since the game starts it anew each time and may be a step late.
void cut_to_length(Samples& mix, const Recipe& recipe) {
    // Must come before the resize, which throws away everything past the recipe's length. The
    // fades follow it because the cut may fall in the middle of a wave.
    if (recipe.loop) fold(mix, samples_in(recipe.seconds));
    mix.resize(samples_in(recipe.seconds));
    fade_in(mix, recipe.loop ? 0.003 : 0.0005);
    fade_out(mix, recipe.loop ? 0.004 : recipe.seconds / 8);
}

}  // namespace

Samples render_effect(const Recipe& recipe) {
    // The extra second gives late strokes and echoes somewhere to ring until the cut.
    Samples mix(samples_in(recipe.seconds + 1));
    std::uint64_t seed = 0;
    for (const Layer& layer : recipe.layers) {
        // The mix may have grown in an earlier layer, so a change to one layer can alter the rolls
        // of those after it.
        Dice dice(++seed + mix.size());
        add_layer(mix, layer, dice);
    }
    if (recipe.room > 0) add_room(mix, recipe.room);
    remove_drift(mix);
    cut_to_length(mix, recipe);

    Channels sound{std::move(mix)};
    const double target = effect_loudness + recipe.level;
    const double reached = level(sound, effect_moment, target);
    // With a `level` of -3 the target is -17, and anything not above -18 fails. Written as a
    // negation so that a result that is not a number fails too.
    if (!(reached > target - 1)) {
        throw SourceError(recipe.origin,
                          fmt::format("{} stays {:.1f} dB under its level without clipping",
                                      recipe.name, target - reached));
    }
    return sound.front();
}

}  // namespace draskel::bake
