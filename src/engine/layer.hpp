#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/names.hpp"
#include "engine/tile_map.hpp"

namespace draskel {

class Canvas;

// A picture that is only looked at: a sky, a skyline, a prop.
struct Picture {
    std::string name;  // for the few that the game handles
    Sprite sprite;
    Real x, y;  // from the layer's position
    Real xscale = 1, yscale = 1;
    Real frame;
    Real frame_speed;
    Colour blend;
    bool repeat_x = false, repeat_y = false;  // fills the view, canvas to canvas
    bool pinned = false;                      // x and y count from the view's corner instead
};

// A background, asset or tile layer: its pictures in order, then its tiles. At equal depth
// layers lie behind instances.
struct Layer {
    using Hook = void (*)(World&, Canvas&);

    std::string name;
    int depth = 0;
    Real x, y;
    Real alpha = 1;  // of its pictures
    bool visible = true;
    std::vector<Picture> pictures;
    std::shared_ptr<const TileMap> tiles;  // shared with the plan and with copies until changed
    Hook before_drawing = nullptr;
    Hook after_drawing = nullptr;

    // Empties the cell under a point of the room.
    void erase_tile(Real at_x, Real at_y);
    void animate();
    void draw(Canvas& canvas) const;
};

}  // namespace draskel
