// The SVG fragments in the sources, read into trees that remember their lines.
#pragma once

#include "bake/art/value.hpp"

namespace draskel::bake::art {

struct Attribute {
    std::string name, value;
};

// An element, or a run of text if it has no name.
struct Element {
    std::string name;
    std::string text;
    std::vector<Attribute> attributes;
    std::vector<Element> children;
    Place place;

    const std::string* attribute(std::string_view wanted) const;
};

using Markup = std::vector<Element>;

// Unlike XML it lets `<` and `&` stand in attributes, where expressions need them.
Markup read_markup(const Text& source);

}  // namespace draskel::bake::art
