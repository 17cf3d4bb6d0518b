#pragma once

#include <cstdint>
#include <vector>

#include "engine/sprite.hpp"

namespace draskel {

inline constexpr int cell_size = 32;

// One frame of a sprite, drawn with its origin at the top-left corner of a cell. It may reach up
// to one cell beyond its own.
struct Tile {
    Sprite sprite;  // none in an empty cell
    std::uint16_t frame = 0;
    Colour blend;
};

struct TileMap {
    int columns = 0, rows = 0;
    std::vector<Tile> cells;  // row by row

    TileMap(int columns, int rows) : columns(columns), rows(rows), cells(columns * rows) {}

    bool has(int column, int row) const {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    }
    Tile& at(int column, int row) { return cells[row * columns + column]; }
    const Tile& at(int column, int row) const { return cells[row * columns + column]; }
};

}  // namespace draskel
