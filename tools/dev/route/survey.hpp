// A room as cells, for guessing which ways there are. A player is in the cell of its feet.
#pragma once

#include <cstdint>
#include <vector>

#include "core/world.hpp"

namespace draskel::route {

struct Cell {
    int column = 0, row = 0;

    Cell moved(int across, int downward) const { return {column + across, row + downward}; }
    Box box() const {
        return Box{0, 0, cell_size, cell_size}.moved(column * cell_size, row * cell_size);
    }
    friend bool operator==(Cell, Cell) = default;
};

inline Cell cell_at(Real x, Real y) { return {floor(x / cell_size), floor(y / cell_size)}; }
inline Cell cell_of(const obj_player& p) { return cell_at(p.x, p.y + feet - 1); }

// What a cell holds, a bit each.
enum Feature : std::uint16_t {
    wall = 1 << 0,
    block = 1 << 1,   // any hard move breaks it
    metal = 1 << 2,   // only the hardest do
    sealed = 1 << 3,  // a solid that may give way to something else
    platform = 1 << 4,
    slope = 1 << 5,
    ladder = 1 << 6,
    hazard = 1 << 7,
    water = 1 << 8,
    opening = 1 << 9,  // whoever touches it has left the room
    spring = 1 << 10,
    launcher = 1 << 11,  // starts a super jump
    left_pad = 1 << 12,
    right_pad = 1 << 13,
    track = 1 << 14,  // a hook is caught or carries here
    glass = 1 << 15,  // sealed, but not against a gun
    sauce = 1 << 15,  // throws a player higher than any spring
};
inline constexpr int any_solid = wall | block | metal | sealed;

// A hook's way, in the cells of its rider's feet.
struct Ride {
    Box hook;  // where it waits, in pixels
    Box way;   // one row or one column
    int side;  // 0 for up
};

class Survey {
public:
    explicit Survey(const World& world);

    // In cells: the room and some air around it. All beyond is wall.
    const Box& extent() const { return extent_; }
    int size() const { return static_cast<int>(features_.size()); }
    bool contains(Cell cell) const {
        return cell.column >= extent_.left && cell.column < extent_.right &&
               cell.row >= extent_.top && cell.row < extent_.bottom;
    }
    int index(Cell cell) const {
        return (cell.row - extent_.top) * extent_.width() + cell.column - extent_.left;
    }

    bool has(Cell cell, int features) const {
        return ((contains(cell) ? features_[index(cell)] : int{wall}) & features) != 0;
    }
    bool floored(Cell cell) const {
        return has(cell, slope) || has(cell.moved(0, 1), any_solid | platform);
    }
    const std::vector<Ride>& rides() const { return rides_; }
    // The next cell to a side, up or down a slope if there is one.
    Cell along_floor(Cell cell, int side) const;

private:
    void mark(const Box& area, Feature feature);
    void add_ride(const World& world, const Instance& hook, int side);

    Box extent_;
    std::vector<std::uint16_t> features_;
    std::vector<Ride> rides_;
};

// Calls `visit(Cell)` for each cell that an area of pixels touches.
template <class Visit>
void for_cells_under(const Box& area, Visit visit) {
    const Cell first = cell_at(area.left, area.top),
               last = cell_at(area.right - 1, area.bottom - 1);
    for (int row = first.row; row <= last.row; ++row) {
        for (int column = first.column; column <= last.column; ++column) visit(Cell{column, row});
    }
}

}  // namespace draskel::route
