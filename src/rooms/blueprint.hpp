// A room as its file tells it. docs/rooms.md describes the format.
#pragma once

#include <string>
#include <vector>

#include "rooms/grid.hpp"
#include "rooms/legend.hpp"
#include "rooms/theme.hpp"

namespace draskel {

// A [[place]] entry: a thing with its origin at a pixel, or fitted to cells like a sign.
struct Place {
    Thing thing;
    std::optional<Point> position;
    Box cells;
};

struct Blueprint {
    SourceLine map_source;  // the map's first row
    Grid<char> map;
    Legend legend;
    std::vector<Place> places;
    int width = screen_width, height = screen_height;
    const Theme* theme = nullptr;
    int horizon = 0;  // the y of the floor from which the backgrounds are seen as drawn
    std::string way_on;

    // Where the view's top is while the player stands on the horizon.
    int horizon_view() const;
    const Sign& sign_at(int column, int row) const { return legend.at(map.nearest(column, row)); }
    SourceLine source_of_row(int row) const { return {map_source.file, map_source.line + row}; }
};

// `legend` holds the signs that the room knows without naming them itself.
Blueprint read_blueprint(TableReader& file, Legend legend, const std::vector<Theme>& themes);

}  // namespace draskel
