/*
 * Holds drawings to a fixed set of SVG elements and attributes. `check_attribute` picks the test
 * by attribute name: path data is walked command by command, numeric attributes must read as
 * numbers, and the rest need only be on a list. What fails throws a `Fault` without a place, which
 * the caller has to add. Nothing here keeps state between calls.
 */
#include "bake/art/svg.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "bake/art/value.hpp"

namespace draskel::bake::art {

namespace {

using Names = std::initializer_list<std::string_view>;

// clang-format off
const Names elements = {
    "g", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "tspan", "defs",
    "use", "clipPath", "mask", "pattern", "linearGradient", "radialGradient", "stop", "filter",
    "feColorMatrix", "feGaussianBlur"};
// Some of these, such as `opacity` and `stroke-width`, are also in the list of number attributes.
// `check_attribute` looks there first, so their values are still checked.
const Names group_attributes = {
    "fill", "stroke", "stroke-width", "opacity", "fill-opacity", "stroke-opacity", "transform",
    "fill-rule", "clip-rule", "stroke-linecap", "stroke-linejoin", "stroke-miterlimit",
    "stroke-dasharray", "stroke-dashoffset", "paint-order", "clip-path", "mask", "filter",
    "font-size", "font-weight", "font-style", "text-anchor", "letter-spacing", "shape-rendering"};
const Names number_attributes = {
    "x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r", "rx", "ry", "width", "height",
    "offset", "stop-opacity", "opacity", "fill-opacity", "stroke-opacity", "stroke-width",
    "font-size"};
// Known by name only: their values pass unchecked, except that of `d`, which is tested before the
// lists are searched.
const Names other_attributes = {
    "d", "points", "id", "href", "dx", "dy", "rotate", "stop-color", "gradientUnits",
    "gradientTransform", "spreadMethod", "patternUnits", "patternTransform", "maskUnits",
    "filterUnits", "stdDeviation", "values", "color-interpolation-filters"};
// clang-format on

bool among(Names names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// Skips a run of numbers and returns how many there were.
std::size_t count_numbers(std::string_view& text) {
    for (std::size_t count = 0;; ++count) {
        // A plus sign is skipped like a separator because `from_chars` does not accept one. If
        // only separators are left, the search gives `npos`, and `min` turns that into the rest of
        // the text.
        text.remove_prefix(std::min(text.find_first_not_of(" ,+\n\t"), text.size()));
        double number = 0;
        const char* end = std::from_chars(text.begin(), text.end(), number).ptr;
        // No progress means that the next character starts no number, and the view is left there
        // for the caller. Numbers need no separator: "1-2" counts as two, and so does "0.5.5".
        if (end == text.begin()) return count;
        text.remove_prefix(end - text.begin());
    }
}

void check_path(std::string_view path) {
    constexpr std::string_view commands = "mlhvcsqtaz";
    // Matched to `commands` by position, so the two must change together: `h` is third and takes
    // 1, `a` is ninth and takes 7.
    constexpr std::size_t takes[] = {2, 2, 1, 1, 6, 4, 4, 2, 7, 0};
    // The count also skips leading blanks, so it must run before the first letter is looked at. An
    // empty path passes.
    if (count_numbers(path) > 0 || (!path.empty() && std::tolower(path[0]) != 'm')) {
        throw Fault("a path must start with M");
    }
    while (!path.empty()) {
        const char letter = path[0];
        const std::size_t command = commands.find(static_cast<char>(std::tolower(letter)));
        if (command == commands.npos) throw Fault(fmt::format("bad path data at '{}'", path));
        path.remove_prefix(1);
        const std::size_t given = count_numbers(path), each = takes[command];
        // A command may repeat its numbers: L with 4 is two lines, but L with 3 is a fault. The
        // test for zero comes first, because `z` takes none and would otherwise divide by zero.
        if (each == 0 ? given > 0 : given == 0 || given % each != 0) {
            throw Fault(
                fmt::format("path command {} takes {} numbers, not {}", letter, each, given));
        }
    }
}

}  // namespace

bool is_svg_element(std::string_view name) { return among(elements, name); }

bool is_colour_attribute(std::string_view name) {
    return among({"fill", "stroke", "stop-color"}, name);
}

bool is_group_attribute(std::string_view name) { return among(group_attributes, name); }

void check_attribute(std::string_view name, std::string_view value) {
    if (name == "d") {
        check_path(value);
    } else if (among(number_attributes, name)) {
        // A percentage is checked by the part before its sign, so "50%" passes as 50. Units are
        // refused: "5px" is not a number.
        if (!read_number(value.substr(0, value.find('%')))) {
            throw Fault(fmt::format("{} must be a number, not '{}'", name, value));
        }
    } else if (!is_group_attribute(name) && !among(other_attributes, name)) {
        throw Fault(fmt::format("unknown attribute '{}'", name));
    }
}

std::string escaped(std::string_view text) {
    std::string safe;
    for (const char letter : text) {
        if (std::string_view("<>&\"").find(letter) == text.npos) {
            safe += letter;
        } else {
            // Writes the character's code, so & becomes &#38; and a double quote &#34;.
            // Apostrophes are left as they are, so an attribute holding the result must be in
            // double quotes.
            safe += fmt::format("&#{};", int(letter));
        }
    }
    return safe;
}

}  // namespace draskel::bake::art
