/*
 * Cuts a route file into legs and writes them back in the same form. A leg runs from a line that
 * opens with "## " to the next such line: its heading gives the fields, and its inputs are read
 * from the whole stretch.
 */
#include "dev/route/legs.hpp"

#include <fmt/format.h>

#include <sstream>

namespace draskel::route {

namespace {

// "## 12 entrance_2: sweep | hurts 0 missed 2 layout 90210"
Leg parse_heading(const std::string& line) {
    Leg leg;
    std::istringstream words(line);
    std::string label;
    words >> label >> leg.goal >> std::ws;
    std::getline(words, leg.room, ':') >> std::ws;
    std::getline(words, leg.text, '|');
    if (leg.text.ends_with(' ')) leg.text.pop_back();
    // Without a bar the line is used up by now, so these reads fail and leave the zeros that the
    // leg began with.
    words >> label >> leg.hurts >> label >> leg.missed >> label >> leg.layout;
    return leg;
}

}  // namespace

std::vector<Leg> parse_legs(const std::string& text) {
    std::vector<Leg> legs;
    for (std::size_t at = text.find("\n## "); at != text.npos;) {
        // `at` steps past its newline first, or the search would find the same heading again.
        const std::size_t end = text.find("\n## ", ++at);
        const std::string lines = text.substr(at, end - at);
        legs.push_back(parse_heading(lines.substr(0, lines.find('\n'))));
        legs.back().inputs = parse_recording(lines);
        at = end;
    }
    return legs;
}

std::string to_text(const Recording& start, const std::vector<Leg>& legs) {
    std::string text =
        "# Made by `draskel-dev route` from the goals of the same name.\n" + to_text(start);
    for (const Leg& leg : legs) {
        text += fmt::format("## {} {}: {}", leg.goal, leg.room, leg.text);
        // A leg with neither loses its layout here, and is read back with 0.
        if (leg.hurts > 0 || leg.missed > 0) {
            text +=
                fmt::format(" | hurts {} missed {} layout {}", leg.hurts, leg.missed, leg.layout);
        }
        text += "\n" + to_text(leg.inputs);
    }
    return text;
}

}  // namespace draskel::route
