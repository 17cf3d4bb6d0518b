// Sampled sound, and what effects and music alike do to it: filter, measure, level, fold.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace draskel::bake {

inline constexpr int sample_rate = 44100;

// Full scale is 1.
using Samples = std::vector<float>;
// One channel or two, of one length.
using Channels = std::vector<Samples>;

std::size_t samples_in(double seconds);
double from_decibels(double decibels);
double to_decibels(double ratio);

// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Filter() = default;
    Filter(double hertz, double resonance) { tune(hertz, resonance); }

    void tune(double hertz, double resonance);
    Bands pass(double input);

private:
    double slope_ = 0;
    double damping_ = 1;
    double band_ = 0;
    double low_ = 0;
};

double peak(const Samples& samples);

// The RMS level of the loudest stretch of that many seconds, in decibels below full scale and
// weighted as the ear hears: deep bass counts for less and treble for more.
double loudness(const Channels& sound, double seconds);

// Brings that loudness to `target`, ducking any peak that would crowd the game's mix.
// Returns the loudness reached, which falls short for a sound that is all spike or silent.
double level(Channels& sound, double seconds, double target);

// Cuts to `length`, and mixes what rang on past it onto the start, as a loop would sound.
void fold(Samples& samples, std::size_t length);

void fade_in(Samples& samples, double seconds);
void fade_out(Samples& samples, double seconds);

// The bytes of a 16-bit WAV file.
std::string wav_file(const Channels& sound);

}  // namespace draskel::bake
