// Turns a sprite's source into plain SVG, one frame at a time.
#pragma once

#include "bake/art/library.hpp"

namespace draskel::bake::art {

int frame_count(const Settings& sprite);

// An SVG group, measured from the sprite's origin. Every colour in it is spelt "#rrggbb".
std::string draw_frame(const Library& library, const Settings& sprite, int frame);

}  // namespace draskel::bake::art
