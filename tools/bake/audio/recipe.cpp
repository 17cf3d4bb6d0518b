/*
 * Turns the TOML text of one file into Recipe values, checking them on the way. parse_recipes
 * hands each top-level entry to read_recipe, which reads the length first and then takes every
 * layer through read_source, read_shaping and read_timing. A Fields wraps each table and remembers
 * which keys were asked for, so the check for unknown keys has to follow all the reads. An
 * optional key that is left out falls back to a default, while a bad value throws a SourceError.
 * The Curve methods look up values between the points that a recipe gave.
 */
#include "bake/audio/recipe.hpp"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace draskel::bake {

namespace {

// In the order of Source.
constexpr std::array<std::string_view, 14> source_names{
    "sine",    "triangle", "saw",    "square", "reed", "fm",   "noise",
    "crackle", "pluck",    "throat", "bell",   "pot",  "wood", "glass"};

// Both ends are allowed.
struct Range {
    double least, most;
};

constexpr Range times{0, 10};
// The floor keeps a length or a decay above zero, and read_timing holds the same 5 ms free between
// the latest start and the end of the sound.
constexpr Range lengths{0.005, 10};
// Curve::glide divides by a point, so a frequency must never be zero.
constexpr Range frequencies{10, 18000};
constexpr Range decibels{-60, 12};
constexpr Range shares{0, 1};

[[noreturn]] void refuse(const toml::source_region& where, std::string_view cause) {
    throw SourceError({*where.path, static_cast<int>(where.begin.line)}, cause);
}

// Whole numbers count too. A node that holds no number becomes NaN, which fails both comparisons,
// so one refusal covers a wrong type and a wrong size.
double number(const toml::node& node, Range range) {
    const double value = node.value_or(std::nan(""));
    if (value >= range.least && value <= range.most) return value;
    refuse(node.source(), fmt::format("expected a number from {} to {}", range.least, range.most));
}

// A table whose keys are ticked off as they are read, so that a misspelt one is noticed.
class Fields {
public:
    explicit Fields(const toml::node& node) : table_(node.as_table()) {
        if (!table_) refuse(node.source(), "expected a table");
    }

    // Ticks the key off even when it is absent. Only a view of the key is kept, so callers must
    // pass a literal or something else that outlives this object.
    const toml::node* find(std::string_view key) {
        known_.push_back(key);
        return table_->get(key);
    }

    // A missing key has no line of its own, so the error points at the table.
    const toml::node& require(std::string_view key) {
        if (const toml::node* node = find(key)) return *node;
        refuse(table_->source(), fmt::format("'{}' is missing", key));
    }

    void read(std::string_view key, double& value, Range range) {
        if (const toml::node* node = find(key)) value = number(*node, range);
    }

    // A lone number is a list of one.
    void read(std::string_view key, std::vector<double>& values, Range range) {
        const toml::node* node = find(key);
        if (!node) return;
        // Drops the default points, which would otherwise stay in front of the recipe's own.
        values.clear();
        if (const toml::array* list = node->as_array()) {
            for (const toml::node& item : *list) values.push_back(number(item, range));
        }
        // Reached by a lone number and by an empty list. The list is no number, so it is refused
        // here, and a curve that is given always has a point.
        if (values.empty()) values.push_back(number(*node, range));
    }

    void read(std::string_view key, Wobble& wobble, Range depths) {
        const toml::node* node = find(key);
        if (!node) return;
        const toml::array* pair = node->as_array();
        if (!pair || pair->size() != 2) refuse(node->source(), "expected [hertz, depth]");
        wobble = {number((*pair)[0], {0, 500}), number((*pair)[1], depths)};
    }

    // Call this last: a key that is read only afterwards would be reported as unknown.
    void refuse_the_rest() const {
        for (const auto& [key, value] : *table_) {
            if (std::ranges::find(known_, key.str()) != known_.end()) continue;
            refuse(value.source(), fmt::format("unknown key '{}'", key.str()));
        }
    }

private:
    const toml::table* table_;
    std::vector<std::string_view> known_;
};

void read_source(Fields& fields, Layer& layer) {
    const toml::node& source = fields.require("source");
    const std::string name = source.value_or("");
    const auto found = std::ranges::find(source_names, name);
    if (found == source_names.end()) {
        refuse(source.source(), fmt::format("unknown source '{}'", name));
    }
    // The position in source_names is the enum value: "saw" stands at 2, and so does Source::saw.
    // A new source needs the same place in both lists.
    layer.source = static_cast<Source>(found - source_names.begin());

    fields.read("pitch", layer.pitch.points, frequencies);
    fields.read("vibrato", layer.vibrato, {0, 24});
    fields.read("ratio", layer.ratio, {0.1, 20});
    fields.read("index", layer.index.points, {0, 20});
    fields.read("size", layer.size, {0.4, 2.5});
    if (const toml::node* vowels = fields.find("vowels")) {
        layer.vowels = vowels->value_or("");
        // The throat source looks each letter up among these five and uses its position as an
        // index, so no other letter may get through. It also needs at least one vowel to make a
        // curve.
        if (layer.vowels.empty() || layer.vowels.find_first_not_of("aeiou") != std::string::npos) {
            refuse(vowels->source(), "expected some of the letters a, e, i, o and u");
        }
    }
}

void read_shaping(Fields& fields, Layer& layer) {
    fields.read("drive", layer.drive, {0, 30});
    fields.read("lowpass", layer.lowpass.points, frequencies);
    fields.read("bandpass", layer.bandpass.points, frequencies);
    fields.read("highpass", layer.highpass.points, frequencies);
    fields.read("resonance", layer.resonance, {0.3, 30});
    fields.read("attack", layer.attack, {0.0005, 10});
    fields.read("decay", layer.decay, lengths);
    fields.read("swell", layer.swell.points, shares);
    fields.read("tremolo", layer.tremolo, shares);
    fields.read("gain", layer.gain, decibels);
}

// Runs after read_shaping, because the default length depends on the decay.
void read_timing(Fields& fields, Layer& layer, double seconds) {
    fields.read("start", layer.start, {0, seconds - lengths.least});
    // In a sound of 2 s, a layer that starts at 0.5 lasts 1.5 s, or 0.3 s if its decay is 0.3. An
    // explicit length overrides either.
    layer.length = layer.decay > 0 ? layer.decay : seconds - layer.start;
    fields.read("length", layer.length, lengths);
    fields.read("steps", layer.steps, {-48, 48});
    // By default each step gets one stroke, so steps of [0, 4, 7] make three. A fraction is cut
    // off below: 2.7 strokes become 2.
    auto strokes = static_cast<double>(layer.steps.size());
    fields.read("strokes", strokes, {1, 200});
    layer.strokes = static_cast<int>(strokes);
    fields.read("every", layer.every.points, times);
    fields.read("fade", layer.fade, decibels);
    fields.read("scatter", layer.scatter, shares);
}

Layer read_layer(const toml::node& node, double seconds) {
    Fields fields(node);
    Layer layer;
    read_source(fields, layer);
    read_shaping(fields, layer);
    read_timing(fields, layer, seconds);
    fields.refuse_the_rest();
    return layer;
}

Recipe read_recipe(std::string_view name, const toml::node& node, const fs::path& file) {
    Fields fields(node);
    Recipe recipe{std::string(name), {file, static_cast<int>(node.source().begin.line)}};
    // Read before the layers, whose start and length are worked out from it. The least value of
    // 0.03 leaves room for a start of up to 0.025.
    recipe.seconds = number(fields.require("seconds"), {0.03, times.most});
    fields.read("level", recipe.level, {-18, 6});
    fields.read("room", recipe.room, shares);
    if (const toml::node* loop = fields.find("loop")) {
        // Without this check, a value of another type could pass silently for false.
        if (!loop->is_boolean()) refuse(loop->source(), "expected true or false");
        recipe.loop = loop->value_or(false);
    }
    const toml::node& layers = fields.require("layers");
    // toml++ does not count an empty list as a list of tables, so a recipe has at least one layer.
    if (!layers.is_array_of_tables()) refuse(layers.source(), "expected a list of layers");
    for (const toml::node& layer : *layers.as_array()) {
        recipe.layers.push_back(read_layer(layer, recipe.seconds));
    }
    fields.refuse_the_rest();

    // Printing the parsed table, not the source, keeps changes of spacing or comments in the file
    // out of this text.
    std::ostringstream text;
    text << *node.as_table();
    recipe.text = text.str();
    return recipe;
}

// The two points that `share` lies between, and how far along.
struct Span {
    double from, to, along;
};

// Needs at least one point, or `last` wraps round. With three points, a share of 0.75 gives place
// 1.5: halfway from the second to the third. A share of 1 lands on the last point, where the min
// keeps the index in range.
Span span_at(const std::vector<double>& points, double share) {
    const std::size_t last = points.size() - 1;
    const double place = std::clamp(share, 0.0, 1.0) * static_cast<double>(last);
    const auto before = static_cast<std::size_t>(place);
    return {points[before], points[std::min(before + 1, last)], place - std::floor(place)};
}

}  // namespace

double Curve::at(double share) const {
    const auto [from, to, along] = span_at(points, share);
    return std::lerp(from, to, along);
}

// Interpolates by ratio: halfway from 100 to 400 is 200, one octave from each, where at() would
// give 250. Points must be above zero.
double Curve::glide(double share) const {
    const auto [from, to, along] = span_at(points, share);
    return from * std::pow(to / from, along);
}

std::vector<Recipe> parse_recipes(std::string_view text, const fs::path& file) {
    toml::table tables;
    try {
        tables = toml::parse(text, file.string());
    } catch (const toml::parse_error& error) {
        refuse(error.source(), error.description());
    }
    std::vector<Recipe> recipes;
    for (const auto& [name, node] : tables) recipes.push_back(read_recipe(name.str(), node, file));
    return recipes;
}

}  // namespace draskel::bake
