// Bakes one sprite: draws its frames, measures them and packs them into an atlas.
#pragma once

#include "bake/art/library.hpp"
#include "bake/art/picture.hpp"
#include "engine/sprite.hpp"

namespace draskel::bake::art {

struct Atlas {
    Picture picture;
    std::vector<FrameInfo> frames;
    Box bounds, mask;
};

Atlas bake_atlas(const Library& library, const Definition& sprite);

std::vector<PaletteColumn> columns_of(const Library& library, const Settings& palette);

// The sprite whose columns can recolour this one, if any.
const Definition* palette_of(const Library& library, const Settings& sprite);

}  // namespace draskel::bake::art
