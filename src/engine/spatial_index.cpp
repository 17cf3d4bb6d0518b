/*
 * Sorts pieces into a row-major grid of square cells, copying each into the cells its box touches,
 * so that a search reads only nearby cells.
 */
#include "engine/spatial_index.hpp"

#include <algorithm>

namespace draskel {

SpatialIndex::SpatialIndex(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        // A right edge at 300 asks for 300 / 128 + 1 = 3 columns.
        columns_ = std::max(columns_, piece.box.right / pitch + 1);
        rows_ = std::max(rows_, piece.box.bottom / pitch + 1);
    }
    cells_.resize(static_cast<std::size_t>(columns_) * rows_);
    for (const Piece& piece : pieces) {
        const Box under = cells_under(piece.box);
        for (int row = under.top; row < under.bottom; ++row) {
            for (int column = under.left; column < under.right; ++column) {
                cells_[row * columns_ + column].push_back(piece);
            }
        }
    }
}

}  // namespace draskel
