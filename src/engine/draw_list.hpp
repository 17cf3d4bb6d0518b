// One step's picture, as plain data. Positions are pixels from the top left of the 960 by 540
// target: the view's offset has been taken off already.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/sprite.hpp"
#include "engine/tile_map.hpp"

namespace draskel {

struct DrawSprite {
    Sprite sprite;
    int frame = 0;
    float x = 0, y = 0;  // of the origin
    float xscale = 1, yscale = 1;
    float angle = 0;  // degrees, counterclockwise
    Colour blend;
    float alpha = 1;
    int cut_at_row = INT_MAX;  // rows from this one down, counted from the origin, are left out
};

struct DrawRectangle {
    Box box;
    Colour colour;
    float alpha = 1;
};

// A whole tile map with its top-left corner at (x, y); only the cells in sight cost anything.
struct DrawTiles {
    std::shared_ptr<const TileMap> tiles;
    int x = 0, y = 0;
};

// An off-screen picture of the screen's size, made when first drawn to.
enum class Surface : std::uint8_t { none = 0 };

// Draws into a surface, cleared to transparent, from here on; Surface::none returns from it.
struct SetTarget {
    Surface surface = Surface::none;
};

// Covers the target with a surface.
struct DrawSurface {
    Surface surface = Surface::none;
};

enum class Shader : std::uint8_t {
    none,
    shd_palette,  // recolours the sprites that were drawn for `palette`, and leaves others alone
    shd_hit,      // a silhouette in the blend colour
    shd_panicbg,  // heat shimmer over a surface, growing with `panic` from 0 to 1
};

// Holds for what follows, until the next one or the end of the pass.
struct SetShader {
    Shader shader = Shader::none;
    Sprite palette;
    int column = 0;
    float panic = 0;
    float time = 0;  // seconds
};

using DrawCommand =
    std::variant<DrawSprite, DrawRectangle, DrawTiles, SetTarget, DrawSurface, SetShader>;

// How the world's picture is put into the window, over black.
struct Presentation {
    float opacity = 1;
    // As high as the window even where that cuts off its sides, rather than fitted inside it.
    bool fill_height = false;
};

struct DrawList {
    std::vector<DrawCommand> world;
    Presentation presentation;
    std::vector<DrawCommand> gui;  // over the presented picture, always fitted inside the window
    // What stood in the room when it was entered, to be fetched before it comes into sight.
    std::shared_ptr<const std::vector<Sprite>> room_art;
};

}  // namespace draskel
