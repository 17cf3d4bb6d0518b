/*
 * Works out the origin and scales that make a thing take up a given space. KindShapes finds the
 * box and fit of each kind once, and fit_into then works from those. It settles the scales first,
 * places the scaled box at 0, 0 to see where its edges fall, and shifts the origin until they meet
 * the space. marker_position goes the other way, from a finished pose back to pixels.
 */
#include "rooms/fitting.hpp"

#include <algorithm>

#include "engine/kind_table.hpp"

namespace draskel {

namespace {

constexpr Box one_cell{0, 0, cell_size, cell_size};
constexpr Box walker{-15, -12, 15, 46};

bool is_block(const Box& box) {
    return box.left == 0 && box.top == 0 && box.width() == box.height() &&
           (box.width() == cell_size || box.width() == 2 * cell_size);
}

// The kind's own mask goes before the sprite's, and that before the sprite's bounds. The default
// boxes at the end matter because fit_into divides by the width and height. Without a listed fit,
// only a square of one or two cells with its origin at the top left counts as a block.
Shape shape_of(const KindInfo& kind, std::optional<Fit> fit) {
    Box box = kind.mask.value_or(kind.sprite.mask());
    if (box.empty()) box = kind.sprite.bounds();
    if (box.empty()) box = fit.value_or(Fit::stand) == Fit::stand ? walker : one_cell;
    return {box, fit.value_or(is_block(box) ? Fit::block : Fit::stand)};
}

bool stretches_across(Fit fit) {
    return fit == Fit::area || fit == Fit::row || fit == Fit::slope || fit == Fit::pit;
}

bool stretches_down(Fit fit) {
    return fit == Fit::area || fit == Fit::column || fit == Fit::slope || fit == Fit::hallway;
}

// Fits that stretch across already have the width of the space, so centring leaves them at its
// left edge.
int left_edge(const Box& space, int width, Fit fit, Real xscale) {
    if (fit == Fit::hallway && xscale < 0) return space.right - width;
    if (fit == Fit::hallway || fit == Fit::block) return space.left;
    return space.left + (space.width() - width) / 2;
}

int top_edge(const Box& space, int height, Fit fit, Real yscale) {
    if (fit == Fit::stand || (fit == Fit::box && yscale > 0)) return space.bottom - height;
    if (fit == Fit::centre) return space.top + (space.height() - height) / 2;
    return space.top;
}

}  // namespace

KindShapes::KindShapes(const KindTable& kinds, const std::map<Kind, Fit>& fits) {
    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const Kind kind = static_cast<Kind>(index);
        const auto listed = fits.find(kind);
        // One shape is added for each kind in order, since the lookup uses the kind's value as the
        // index.
        shapes_.push_back(shape_of(
            kinds[kind], listed == fits.end() ? std::nullopt : std::optional(listed->second)));
    }
}

Shape shape_of_prop(Sprite sprite) {
    constexpr int near_edge = 8;
    const Box bounds = sprite.bounds();
    // Up to 8 pixels off still counts as at the origin: bounds from -60 to 4 stand, -4 to 60 hang,
    // and -30 to 30 are centred.
    if (bounds.bottom <= near_edge) return {{}, Fit::stand};
    return {{}, bounds.top >= -near_edge ? Fit::hang : Fit::centre};
}

Box Pose::place(const Box& local) const {
    // A negative scale swaps the edges: 0 to 32 at x 100 and scale -1 gives 100 and 68, which are
    // put back in order. The braces make minmax return values; two plain arguments would give
    // references to temporaries.
    const auto [left, right] =
        std::minmax({round(x + local.left * xscale), round(x + local.right * xscale)});
    const auto [top, bottom] =
        std::minmax({round(y + local.top * yscale), round(y + local.bottom * yscale)});
    return {left, top, right, bottom};
}

Pose fit_into(const Box& space, const Shape& shape, Real xscale, Real yscale) {
    Pose pose{0, 0, xscale, yscale};
    if (stretches_across(shape.fit)) {
        // A box 32 wide in a space of 96 gets a scale of 3, or -3 if the thing was to be mirrored.
        pose.xscale = Real(sign(xscale) * space.width()) / shape.box.width();
    }
    if (stretches_down(shape.fit)) {
        pose.yscale = Real(sign(yscale) * space.height()) / shape.box.height();
    }
    const Box scaled = pose.place(shape.box);
    // For a standing box from -15 to 15 in a space from 0 to 32, the left edge belongs at 1, so
    // the origin goes to 1 + 15 = 16.
    pose.x = left_edge(space, scaled.width(), shape.fit, xscale) - scaled.left;
    pose.y = top_edge(space, scaled.height(), shape.fit, yscale) - scaled.top;
    return pose;
}

Point marker_position(const Shape& passage, const Pose& pose) {
    const Box box = pose.place(passage.box);
    // Who comes out of a box is put a whole cell to the right of the marker, not half of one.
    if (passage.fit == Fit::box) {
        return {pose.x - cell_size, pose.yscale > 0 ? box.top - cell_size : box.bottom};
    }
    const int top = box.bottom - cell_size;
    if (passage.fit == Fit::hallway) {
        return {pose.xscale > 0 ? box.left : box.right - cell_size, top};
    }
    return {box.left + (box.width() - cell_size) / 2, top};
}

}  // namespace draskel
