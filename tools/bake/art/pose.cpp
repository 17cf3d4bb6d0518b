/*
 * Sets the parameters in a scope from the words of a pose, or from keyed poses at one moment.
 * Declaring and applying walk the words in order, so later ones override earlier ones. Animating
 * first turns the keys into complete copies of the scope, then finds the four keys around the
 * moment and blends each parameter across them. The blend matches parameters by index, so a key
 * may change parameters but never add one.
 */
#include "bake/art/pose.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "bake/art/expression.hpp"

namespace draskel::bake::art {

namespace {

// Stops poses that include each other in a circle. The count is of nesting only, so a pose may
// include any number of others side by side.
constexpr int deepest_pose = 16;

void for_each_word(const Text& source, auto visit) {
    Place place = source.place;
    const char* counted = source.text.data();
    for (const std::string_view word : split_words(source.text)) {
        // Counts the newlines since the previous word began, so each counts once. This needs the
        // words to be views into the source text, in order.
        place.line += static_cast<int>(std::count(counted, word.data(), '\n'));
        counted = word.data();
        blame(place, [&] { visit(word, place); });
    }
}

struct Poser {
    const Library& library;
    Scope& parameters;
    bool may_declare;

    void pose(const Text& source, int depth) const {
        for_each_word(source, [&](auto word, Place place) { entry(word, place.file, depth); });
    }

    void entry(std::string_view word, const fs::path* file, int depth) const {
        const std::size_t equals = word.find('=');
        if (equals == word.npos) {
            if (depth > deepest_pose) throw Fault(fmt::format("pose '{}' includes itself", word));
            // The name is looked up from the file the word stands in. The included pose then
            // brings its own place, so names inside it are looked up from its own file.
            const Definition& named = library.get(Sort::pose, word, file);
            return pose({named.source, named.place}, depth + 1);
        }
        std::string_view name = word.substr(0, equals);
        const bool adds = name.ends_with('+');
        // The bool counts as 1 or 0. With x at 3, "x+=2" gives the name "x", the value 2 and a new
        // x of 5.
        name.remove_suffix(adds);
        const Value value = value_of(word.substr(equals + 1), {library, parameters, file});
        const Value* old = parameters.find_own(name);
        // Adding needs an old value even where declaring is allowed.
        if (!old && (adds || !may_declare))
            throw Fault(fmt::format("unknown parameter '{}'", name));
        parameters.define(name, adds ? combine(*old, value, std::plus()) : value);
    }
};

// The pose is the whole scope at this key, not just what changed. The easing is a view into the
// keys' source text, which must outlive it.
struct Key {
    double time;
    Scope pose;
    std::string_view easing;  // of the way to this key
};

// "4:" or "50%:" starts a key.
std::optional<double> key_time(std::string_view word, Moment moment) {
    if (!word.ends_with(':')) return std::nullopt;
    const bool percent = word.ends_with("%:");
    // Cuts the colon and, if present, the percent sign: "50%:" leaves "50", which is time 4 in a
    // span of 8.
    const auto number = read_number(word.substr(0, word.size() - 1 - percent));
    if (!number) throw Fault(fmt::format("'{}' is neither a frame nor a percentage", word));
    const double time = percent ? *number * moment.span() / 100 : *number;
    if (time > moment.span()) throw Fault(fmt::format("key '{}' is past the end", word));
    return time;
}

std::vector<Key> read_keys(const Library& library, const Text& source, Moment moment,
                           const Scope& rest) {
    std::vector<Key> keys;
    for_each_word(source, [&](std::string_view word, Place place) {
        if (const auto time = key_time(word, moment)) {
            // stretch_at relies on this order: a first key at 0 ends its backward search, and
            // rising times keep the gaps between different keys above zero.
            if (keys.empty() ? *time != 0 : *time <= keys.back().time) {
                throw Fault("keys must start at 0 and go forward");
            }
            // A key starts from the pose before it, so "0: x=1 4: y=2" still has x=1 at 4. The
            // word "rest" undoes what was carried over.
            keys.push_back({*time, keys.empty() ? rest : keys.back().pose});
        } else if (keys.empty()) {
            throw Fault("keys must start with '0:'");
        } else if (word == "rest") {
            keys.back().pose = rest;
        } else if (word.starts_with('~')) {
            keys.back().easing = word.substr(1);
            eased(keys.back().easing, 0);
        } else {
            Poser{library, keys.back().pose, false}.entry(word, place.file, 0);
        }
    });
    if (keys.empty()) source.place.fail("there are no keys");
    return keys;
}

// The four keys around a moment, which lies between the middle two.
struct Stretch {
    std::array<const Key*, 4> keys;
    std::array<double, 3> gaps;
    double share;
};

Stretch stretch_at(const std::vector<Key>& keys, Moment moment) {
    const int last = static_cast<int>(keys.size()) - 1;
    // Ends at the last key that is not later than the moment, which must not be negative.
    int from = last;
    while (keys[from].time > moment.frame) --from;

    // A loop that does not end on a key of its own runs on into its first.
    const bool wraps = moment.loop && keys.back().time < moment.span();
    Stretch stretch{};
    std::array<double, 4> times{};
    for (int i = 0; i < 4; ++i) {
        const int wanted = from - 1 + i;
        // Which round of the loop the wanted key falls in: -1 before the first key, 0 within, 1 or
        // more past the last. With keys at 0 and 4, a span of 8 and frame 6, the four times are 0,
        // 4, 8 and 12, and the share is 0.5.
        const int lap = wraps ? (wanted + last + 1) / (last + 1) - 1 : 0;
        // Without wrapping, the lap is 0 and the clamp repeats the end keys, which makes the gaps
        // there zero.
        stretch.keys[i] = &keys[std::clamp(wanted - lap * (last + 1), 0, last)];
        times[i] = stretch.keys[i]->time + lap * moment.span();
    }
    for (int i = 0; i < 3; ++i) stretch.gaps[i] = times[i + 1] - times[i];
    stretch.share = stretch.gaps[1] > 0 ? (moment.frame - times[1]) / stretch.gaps[1] : 0;
    return stretch;
}

// A monotone cubic: it flows through the keys but never overshoots, so planted feet stay put.
double flow(std::array<double, 4> values, const Stretch& stretch) {
    const auto slope = [&](int i) {
        return stretch.gaps[i] > 0 ? (values[i + 1] - values[i]) / stretch.gaps[i] : 0;
    };
    const auto tangent = [&](double a, double b) {
        // The harmonic mean of both slopes, times the gap: slopes 1 and 3 over a gap of 4 give 6.
        // Where the slopes disagree in sign or one is flat, the tangent is 0, which keeps a peak
        // at its key.
        return a * b > 0 ? stretch.gaps[1] * 2 * a * b / (a + b) : 0;
    };
    const double s = stretch.share, left = 1 - s;
    return std::lerp(values[1], values[2], eased("inout", s)) +
           s * left * (left * tangent(slope(0), slope(1)) - s * tangent(slope(1), slope(2)));
}

Value parameter_at(std::size_t index, const Stretch& stretch) {
    const auto value = [&](int key) -> const Value& {
        return stretch.keys[key]->pose.variables[index].second;
    };
    const auto is_word = [&](int key) { return std::holds_alternative<Word>(value(key)); };
    // Words can't be blended, so the earlier key's value holds until the next key is reached.
    // Equal values stay put whatever the outer keys say.
    if (is_word(1) || is_word(2) || value(1) == value(2)) return value(1);
    if (const std::string_view easing = stretch.keys[2]->easing; !easing.empty()) {
        return between(value(1), value(2), eased(easing, stretch.share));
    }
    // An outer key that holds a word is replaced by its inner neighbour, which makes the slope on
    // that side zero.
    const Vec a = as_point(value(is_word(0) ? 1 : 0)), b = as_point(value(1));
    const Vec c = as_point(value(2)), d = as_point(value(is_word(3) ? 2 : 3));
    const double x = flow({a.x, b.x, c.x, d.x}, stretch);
    const bool is_point =
        std::holds_alternative<Vec>(value(1)) || std::holds_alternative<Vec>(value(2));
    return is_point ? Value(Vec{x, flow({a.y, b.y, c.y, d.y}, stretch)}) : x;
}

}  // namespace

void declare(const Library& library, const Text& pose, Scope& parameters) {
    Poser{library, parameters, true}.pose(pose, 0);
}

// Accepts only parameters that are already there, so a misspelt name is a fault and not a new
// parameter.
void apply(const Library& library, const Text& pose, Scope& parameters) {
    Poser{library, parameters, false}.pose(pose, 0);
}

void animate(const Library& library, const Text& source, Moment moment, Scope& parameters) {
    // The keys hold copies of the parameters, so overwriting these below can't disturb the blend.
    // The stretch points into this vector, which must stay unchanged meanwhile.
    const std::vector<Key> keys = read_keys(library, source, moment, parameters);
    const Stretch stretch = stretch_at(keys, moment);
    for (std::size_t index = 0; index < parameters.variables.size(); ++index) {
        parameters.variables[index].second = parameter_at(index, stretch);
    }
}

}  // namespace draskel::bake::art
