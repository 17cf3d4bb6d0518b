/*
 * Draws a layer's pictures and then its tiles, steps the pictures' animation and removes single
 * tiles. `draw` reduces each axis to a start and a count through `repeats`, then stamps the
 * resulting grid. It ignores `visible` and the two hooks, which are left to the caller.
 */
#include "engine/layer.hpp"

#include "engine/canvas.hpp"

namespace draskel {

namespace {

// The places along one axis at which a picture is drawn: from `first`, `count` times.
struct Repeats {
    int first;
    int count;
};

// `canvas_start` is the offset from the picture's origin to its canvas edge. The start is moved by
// whole periods to the last copy whose edge is not past `from`. With origin 0, edge 0, period 100
// and a view from 250 to 570, that is floor(2.5) * 100 = 200, and ceil(3.7) = 4 copies reach 600.
Repeats repeats(bool repeat, int origin, int canvas_start, int period, int from, int to) {
    // A period of zero or less, as from a negative scale, is drawn once and so never divides.
    if (!repeat || period <= 0) return {origin, 1};
    const int first = origin + floor(Real(from - origin - canvas_start) / period) * period;
    return {first, ceil(Real(to - first - canvas_start) / period)};
}

}  // namespace

void Layer::erase_tile(Real at_x, Real at_y) {
    const int column = floor((at_x - x) / cell_size);
    const int row = floor((at_y - y) / cell_size);
    // Leaves before the copy below when there is nothing to erase. `has` must come before `at`,
    // since the point may lie outside the map.
    if (!tiles || !tiles->has(column, row) || !tiles->at(column, row).sprite) return;
    // The map may be shared with other holders, so the change goes into a copy and they keep the
    // old one.
    auto changed = std::make_shared<TileMap>(*tiles);
    changed->at(column, row) = {};
    tiles = std::move(changed);
}

void Layer::animate() {
    for (Picture& picture : pictures) {
        picture.frame += picture.frame_speed;
        // Subtracting, rather than resetting to 0, keeps the fraction: with 4 frames, 3.75 + 0.5
        // becomes 0.25. One subtraction is enough while the speed is at most the frame count.
        if (picture.frame >= picture.sprite.frames()) picture.frame -= picture.sprite.frames();
    }
}

void Layer::draw(Canvas& canvas) const {
    const Box view = canvas.view();
    for (const Picture& picture : pictures) {
        const Box bounds = picture.sprite.bounds();
        // Rounded once and used as the step between copies, so neighbours stay a whole number of
        // pixels apart.
        const int width = round(bounds.width() * picture.xscale);
        const int height = round(bounds.height() * picture.yscale);
        const Repeats across =
            repeats(picture.repeat_x, round(picture.x + (picture.pinned ? view.left : x)),
                    round(bounds.left * picture.xscale), width, view.left, view.right);
        const Repeats down =
            repeats(picture.repeat_y, round(picture.y + (picture.pinned ? view.top : y)),
                    round(bounds.top * picture.yscale), height, view.top, view.bottom);
        const SpriteStyle style{.xscale = picture.xscale,
                                .yscale = picture.yscale,
                                .blend = picture.blend,
                                .alpha = alpha};
        for (int row = 0; row < down.count; ++row) {
            for (int column = 0; column < across.count; ++column) {
                canvas.sprite(picture.sprite, picture.frame, across.first + column * width,
                              down.first + row * height, style);
            }
        }
    }
    if (tiles) canvas.tiles(tiles, round(x), round(y));
}

}  // namespace draskel
