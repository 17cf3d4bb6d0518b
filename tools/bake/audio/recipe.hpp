// A sound effect as its recipe in assets/sound describes it. docs/sound.md explains the keys.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/kitchen.hpp"

namespace draskel::bake {

// Values spaced evenly over a stroke. Empty where the recipe gives none.
struct Curve {
    std::vector<double> points;

    explicit operator bool() const { return !points.empty(); }
    // The value when `share` (0 to 1) of the stroke has passed.
    double at(double share) const;
    // The same along equal musical intervals, for frequencies.
    double glide(double share) const;
};

enum class Source {
    sine,
    triangle,
    saw,
    square,
    reed,
    fm,
    noise,
    crackle,
    pluck,
    throat,
    bell,
    pot,
    wood,
    glass
};

struct Wobble {
    double hertz = 0;
    double depth = 0;
};

// One source, struck once or several times.
struct Layer {
    Source source = Source::sine;
    double start = 0;
    double length = 0;
    double gain = 0;

    Curve pitch{{440}};
    Wobble vibrato;
    double ratio = 2;
    Curve index{{2}};
    std::string vowels = "a";
    double size = 1;

    double drive = 0;
    Curve lowpass;
    Curve bandpass;
    Curve highpass;
    double resonance = 0.8;

    double attack = 0.002;
    double decay = 0;
    Curve swell{{1}};
    Wobble tremolo;

    int strokes = 1;
    Curve every{{0.1}};
    std::vector<double> steps{0};
    double fade = 0;
    double scatter = 0;
};

struct Recipe {
    std::string name;
    Origin origin;
    std::string text;  // its table written out afresh, for the cache

    double seconds = 0;
    double level = 0;
    bool loop = false;
    double room = 0;
    std::vector<Layer> layers;
};

// The recipes in the text of one file.
std::vector<Recipe> parse_recipes(std::string_view text, const fs::path& file);

}  // namespace draskel::bake
