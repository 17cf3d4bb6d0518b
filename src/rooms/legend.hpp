// What the signs of a map stand for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/room_plan.hpp"
#include "rooms/source_line.hpp"

namespace draskel {

class TableReader;

// How a thing takes up the cells that bear its sign.
enum class Fit {
    stand,    // one in each cell, on its floor
    hang,     // one in each cell, from its ceiling
    centre,   // one in each cell, in its middle
    block,    // from the top left, using up the like signs that it covers
    area,     // stretched over rectangles
    row,      // stretched along each row
    column,   // stretched down each column
    slope,    // one or two signs wide for each cell of rise
    hallway,  // a column that faces out of the room
    pit,      // a row, sunk out of sight when it is the map's last
    box,      // one for each row of signs: standing, or hanging if upside down
};

// An instance or a prop, still without a position.
struct Thing {
    SourceLine source;
    std::optional<Fit> fit;
    Real dx, dy;
    Real xscale = 1, yscale = 1;

    std::optional<Kind> kind;
    std::vector<Field> fields;
    std::vector<std::string> ends;  // sprites for the first and last of a row of them
    std::optional<Kind> marker;     // the arrival marker that a passage brings along

    std::string prop;  // a sprite's name, whole or as the theme shortens it
    std::string name;
    std::string layer;
    std::optional<Real> frame;  // shown still, instead of the animation
};

struct Sign {
    std::vector<Thing> things;
    bool back_wall = false;

    bool holds(Kind kind) const;
};

using Legend = std::map<char, Sign>;

// Takes the keys that describe a thing. Whatever is then left in the table is its fields.
Thing read_thing(TableReader& table, const SourceLine& source);

// Adds the signs of a file's [legend], replacing those of the same character.
void read_legend(TableReader& file, Legend& legend);

// A file's [fit]: the kinds whose masks don't tell how they sit.
std::map<Kind, Fit> read_fits(TableReader& file);

}  // namespace draskel
