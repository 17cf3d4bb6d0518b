#pragma once

#include <vector>

#include "engine/geometry.hpp"
#include "engine/names.hpp"

namespace draskel {

// Finds the fixed pieces near a box, at a cost that follows what is near and not the size of the
// room. It never changes once built, so copies of a world share it.
class SpatialIndex {
public:
    struct Piece {
        Box box;
        Kind kind;
        Id id;
    };

    explicit SpatialIndex(const std::vector<Piece>& pieces);

    // Offers each piece that overlaps `area` to `accept`, once, until it returns true.
    template <class Accept>
    bool any(const Box& area, Accept accept) const {
        const Box near = cells_under(area);
        for (int row = near.top; row < near.bottom; ++row) {
            for (int column = near.left; column < near.right; ++column) {
                for (const Piece& piece : cells_[row * columns_ + column]) {
                    if (!piece.box.overlaps(area)) continue;
                    // A piece that spans cells is offered from the first one it shares.
                    const Box own = cells_under(piece.box);
                    const bool first = (column == near.left || column == own.left) &&
                                       (row == near.top || row == own.top);
                    if (first && accept(piece)) return true;
                }
            }
        }
        return false;
    }

private:
    static constexpr int pitch = 128;

    // The outermost cells reach on for ever.
    static int cell(int pixel, int count) {
        return pixel < 0 ? 0 : pixel / pitch < count ? pixel / pitch : count - 1;
    }
    Box cells_under(const Box& area) const {
        return {cell(area.left, columns_), cell(area.top, rows_),
                cell(area.right - 1, columns_) + 1, cell(area.bottom - 1, rows_) + 1};
    }

    int columns_ = 1, rows_ = 1;
    std::vector<std::vector<Piece>> cells_;
};

}  // namespace draskel
