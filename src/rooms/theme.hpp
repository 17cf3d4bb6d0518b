// How a family of rooms looks: assets/rooms/themes/<name>.toml, and the art named after it.
#pragma once

#include <string>
#include <vector>

#include "engine/sprite.hpp"

namespace draskel {

// assets/art/themes/tiles.toml says what the frames of each are.
struct TileSet {
    Sprite fill, shade, trim, cap;
    Sprite platform, ladder;
    Sprite back_wall, back_edge;
};

// One picture of a background layer.
struct Backdrop {
    enum class Anchor {
        view,     // stays put on the screen
        horizon,  // a strip with its origin on the room's horizon
        scatter,  // its frames, here and there above the horizon
        pattern,  // repeats in both directions
    };

    int layer = 1;  // "Backgrounds_0" to "Backgrounds_3"
    Sprite sprite;
    Anchor anchor = Anchor::horizon;
    Sprite below;                  // fills the room beneath a strip
    Colour tint = colours::white;  // multiplies the picture's colours
};

struct Theme {
    std::string name;
    std::vector<std::string> prop_sets;  // themes whose props it knows, itself first
    TileSet tiles;
    std::vector<Backdrop> backdrops;

    // "lantern" is spr_<theme>_lantern. None if no set has it.
    Sprite prop(const std::string& prop_name) const;
};

Theme load_theme(const std::string& name, const std::string& file);

}  // namespace draskel
