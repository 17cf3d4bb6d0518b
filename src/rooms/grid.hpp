#pragma once

#include <algorithm>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/tile_map.hpp"

namespace draskel {

// One value for each cell of a room.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows, T value = {})
        : columns_(columns), rows_(rows), cells_(columns * rows, {value}) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool has(int column, int row) const {
        return column >= 0 && column < columns_ && row >= 0 && row < rows_;
    }

    T& at(int column, int row) { return cells_[row * columns_ + column].value; }
    const T& at(int column, int row) const { return cells_[row * columns_ + column].value; }
    // Beyond its edges a grid goes on as it ends.
    const T& nearest(int column, int row) const {
        return at(std::clamp(column, 0, columns_ - 1), std::clamp(row, 0, rows_ - 1));
    }

    // Calls `visit(column, row)` in reading order.
    template <class Visit>
    void each(Visit visit) const {
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) visit(column, row);
        }
    }

private:
    // Wrapped, so that a grid of flags has references too.
    struct Cell {
        T value;
    };

    int columns_ = 0, rows_ = 0;
    std::vector<Cell> cells_;
};

// The pixels of a box that is measured in cells.
constexpr Box pixels_of(const Box& cells) {
    return {cells.left * cell_size, cells.top * cell_size, cells.right * cell_size,
            cells.bottom * cell_size};
}

}  // namespace draskel
