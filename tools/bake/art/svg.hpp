// The SVG that drawings may use. The renderer skips what it can't read, so it is checked here.
#pragma once

#include <string>
#include <string_view>

namespace draskel::bake::art {

bool is_svg_element(std::string_view name);
bool is_colour_attribute(std::string_view name);
// Those that a group hands down to what it holds, or applies to all of it.
bool is_group_attribute(std::string_view name);

// Throws a Fault if SVG has no such attribute, or if the value does not suit it.
void check_attribute(std::string_view name, std::string_view value);

std::string escaped(std::string_view text);

}  // namespace draskel::bake::art
