// The functions that expressions may call. Angles are in degrees, clockwise as on the screen.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/art/expression.hpp"

namespace draskel::bake::art {

namespace {

// Multiply by it to get radians, divide by it to get degrees.
constexpr double degree = std::numbers::pi / 180;

// A view of values that are already evaluated. Indexing is unchecked: the bodies rely on
// call_function having compared the count with the table.
struct Arguments {
    std::span<const Value> values;
    const Context& context;

    double operator[](std::size_t index) const { return as_number(values[index]); }
    double or_else(std::size_t index, double otherwise) const {
        return index < values.size() ? (*this)[index] : otherwise;
    }
    Vec point(std::size_t index) const { return as_point(values[index]); }
    // Needs a `t` in the scope, as the clock of a frame defines it.
    double time() const { return as_number(*context.scope.find("t")); }
};

double unit(double share) { return std::clamp(share, 0.0, 1.0); }
// Stays within 0 and 1 for negative numbers too: -0.25 gives 0.75.
double fraction(double number) { return number - std::floor(number); }

// With y growing downwards, a positive angle turns clockwise: 1,0 by 90 becomes 0,1, which lies
// below.
Vec turned(Vec p, double angle) {
    const double c = std::cos(angle * degree), s = std::sin(angle * degree);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// SplitMix64 over the seeds.
Value noise(Arguments seeds) {
    std::uint64_t state = 0;
    for (const Value& seed : seeds.values) {
        // Seeds count in steps of 1/4096, so closer ones can give the same result. The state runs
        // on from seed to seed, which makes their order matter.
        state += 0x9e3779b97f4a7c15 + std::llround(as_number(seed) * 4096);
        state = (state ^ state >> 30) * 0xbf58476d1ce4e5b9;
        state = (state ^ state >> 27) * 0x94d049bb133111eb;
        state ^= state >> 31;
    }
    // Keeps the upper 53 bits, as many as a double holds exactly, and scales them to at least 0
    // and less than 1.
    return std::ldexp(double(state >> 11), -53);
}

// The index wraps around in both directions: pick(-1, a, b, c) has a count of 3, so -1 - 3 * -1
// gives 2 and picks c.
Value pick(Arguments a) {
    const auto count = static_cast<double>(a.values.size() - 1);
    // NaN or infinity would make the cast to an index undefined.
    if (!std::isfinite(a[0])) throw Fault("pick needs a finite index");
    const double index = std::floor(a[0]);
    return a.values[1 + static_cast<std::size_t>(index - count * std::floor(index / count))];
}

// Goes through evenly spaced stops: track(0.75, 0, 10, 30) has 2 legs and is 1.5 along, so it is
// half way from 10 to 30, at 20.
Value track(Arguments a) {
    const std::size_t legs = a.values.size() - 2;
    if (!std::isfinite(a[0])) throw Fault("track needs a finite share");
    const double along = unit(a[0]) * double(legs);
    // At a share of 1 `along` equals the number of legs; staying on the last leg gives its end
    // instead of reading past the values.
    const std::size_t leg = std::min(static_cast<std::size_t>(along), legs - 1);
    return between(a.values[leg + 1], a.values[leg + 2], along - double(leg));
}

Value is_among(Arguments a) {
    return double(std::ranges::count(a.values.subspan(1), a.values[0]) > 0);
}

Value mix(Arguments a) {
    const Colour from = a.context.library.colour(a.values[0]);
    const Colour to = a.context.library.colour(a.values[1]);
    const auto blend = [&](double x, double y) {
        // The share is clamped, so the result lies between two bytes and fits in one. Half way
        // from 0 to 255 is 127.5, which rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::lerp(x, y, unit(a[2]))));
    };
    return Word{hex_text(
        {blend(from.red, to.red), blend(from.green, to.green), blend(from.blue, to.blue)})};
}

// The control point that bows the curve from one point to another sideways by a distance.
Value bend(Arguments a) {
    // A quadratic curve passes half way between the middle of its chord and its control point,
    // hence twice the distance. From 0,0 to 10,0 by 3 the control point is 5,-6 and the curve
    // peaks at 5,-3.
    const Vec from = a.point(0), to = a.point(1);
    const Vec side = turned({0, -2 * a[2]}, std::atan2(to.y - from.y, to.x - from.x) / degree);
    return Vec{(from.x + to.x) / 2 + side.x, (from.y + to.y) / 2 + side.y};
}

struct Function {
    std::string_view name;
    std::size_t fewest, most;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    Value (*body)(Arguments);
};

constexpr std::size_t many = 64;

// clang-format off
constexpr Function functions[] = {
    {"sin", 1, 1, [](Arguments a) -> Value { return std::sin(a[0] * degree); }},
    {"cos", 1, 1, [](Arguments a) -> Value { return std::cos(a[0] * degree); }},
    {"wave", 1, 2, [](Arguments a) -> Value { return std::sin((a.time() * a[0] + a.or_else(1, 0)) * 360 * degree); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(a[0]); }},
    {"sign", 1, 1, [](Arguments a) -> Value { return double((a[0] > 0) - (a[0] < 0)); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return std::sqrt(a[0]); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return std::floor(a[0]); }},
    {"round", 1, 1, [](Arguments a) -> Value { return std::round(a[0]); }},
    {"fract", 1, 1, [](Arguments a) -> Value { return fraction(a[0]); }},
    {"min", 2, 2, [](Arguments a) -> Value { return std::min(a[0], a[1]); }},
    {"max", 2, 2, [](Arguments a) -> Value { return std::max(a[0], a[1]); }},
    {"clamp", 3, 3, [](Arguments a) -> Value { return std::min(std::max(a[0], a[1]), a[2]); }},
    {"lerp", 3, 3, [](Arguments a) { return between(a.values[0], a.values[1], a[2]); }},
    {"ramp", 3, 3, [](Arguments a) -> Value { return unit((a[0] - a[1]) / (a[2] - a[1])); }},
    {"ease", 1, 1, [](Arguments a) -> Value { return eased("inout", unit(a[0])); }},
    {"ease_in", 1, 1, [](Arguments a) -> Value { return eased("in", unit(a[0])); }},
    {"ease_out", 1, 1, [](Arguments a) -> Value { return eased("out", unit(a[0])); }},
    {"ease_back", 1, 1, [](Arguments a) -> Value { return eased("back", unit(a[0])); }},
    {"arch", 1, 1, [](Arguments a) -> Value { return 4 * unit(a[0]) * (1 - unit(a[0])); }},
    {"polar", 2, 2, [](Arguments a) -> Value { return turned({a[0], 0}, a[1]); }},
    {"rotate", 2, 2, [](Arguments a) -> Value { return turned(a.point(0), a[1]); }},
    {"length", 1, 1, [](Arguments a) -> Value { return std::hypot(a.point(0).x, a.point(0).y); }},
    {"angle", 1, 1, [](Arguments a) -> Value { return std::atan2(a.point(0).y, a.point(0).x) / degree; }},
    {"bend", 3, 3, bend},
    {"noise", 1, many, noise},
    {"pick", 2, many, pick},
    {"track", 3, many, track},
    {"is", 2, many, is_among},
    {"mix", 3, 3, mix},
};
// clang-format on

}  // namespace

Value call_function(std::string_view name, std::span<const Value> arguments,
                    const Context& context) {
    const auto* function = std::ranges::find(functions, name, &Function::name);
    if (function == std::end(functions)) throw Fault(fmt::format("unknown function '{}'", name));
    // The one check of the count: `pick` and `track` subtract from it unsigned, and would wrap
    // around with too few arguments.
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw Fault(fmt::format("{} cannot take {} arguments", name, arguments.size()));
    }
    return function->body({arguments, context});
}

// Works on points by their coordinates. The share is not clamped, so one outside 0 to 1 goes
// beyond the ends, as `back` easing needs.
Value between(const Value& from, const Value& to, double share) {
    return combine(from, to, [=](double a, double b) { return std::lerp(a, b, share); });
}

// Each easing maps 0 to 0 and 1 to 1, so a movement starts and ends exactly on its values.
double eased(std::string_view easing, double share) {
    const double left = 1 - share;
    if (easing == "linear") return share;
    if (easing == "in") return share * share;
    if (easing == "out") return 1 - left * left;
    if (easing == "inout") return share * share * (3 - 2 * share);
    // Overshoots before it settles: a share of 0.6 leaves 0.4, and 1 - 0.16 * -0.62 is about 1.1.
    if (easing == "back") return 1 - left * left * (2.7 * left - 1.7);
    // Stays at 0 until the share reaches 1, then jumps.
    if (easing == "hold") return std::floor(share);
    throw Fault(fmt::format("unknown easing '{}'", easing));
}

}  // namespace draskel::bake::art
