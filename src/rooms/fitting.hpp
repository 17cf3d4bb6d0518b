// Where a thing's origin goes, given the cells that it is to take up.
#pragma once

#include <map>
#include <vector>

#include "rooms/legend.hpp"

namespace draskel {

class KindTable;

// A thing's extent, measured from its origin, and how that sits in cells.
struct Shape {
    Box box;
    Fit fit = Fit::stand;
};

class KindShapes {
public:
    KindShapes(const KindTable& kinds, const std::map<Kind, Fit>& fits);

    const Shape& operator[](Kind kind) const { return shapes_[static_cast<std::size_t>(kind)]; }

private:
    std::vector<Shape> shapes_;
};

// A prop stands if its origin is at its foot, hangs if it is at its top, and else is centred.
Shape shape_of_prop(Sprite sprite);

struct Pose {
    Real x, y;
    Real xscale = 1, yscale = 1;

    Box place(const Box& local) const;
};

// `space` is in pixels. The scales are those wished for; fits that stretch keep only their signs.
Pose fit_into(const Box& space, const Shape& shape, Real xscale, Real yscale);

// The top-left corner for the marker of a passage, so that the passage sends the marker's letter
// and whoever arrives by it comes out of the passage.
Point marker_position(const Shape& passage, const Pose& pose);

}  // namespace draskel
