/*
 * Turns a room's table into a Blueprint and refuses bad input at the line where it stands. The
 * legend is read before the map, because every sign in the map is looked up in it. The map comes
 * before the fences and the horizon, which are measured from its size; an explicit size replaces
 * the map's before the horizon falls back on it. The result points into the list of themes, so
 * that list must outlive it.
 */
#include "rooms/blueprint.hpp"

#include <fmt/core.h>

#include <sstream>

#include "core/kinds.hpp"
#include "rooms/table_reader.hpp"

namespace draskel {

namespace {

// Dropping the carriage return keeps rows equal in length whatever the file's line endings. Since
// blanks at both ends go, a space can't serve as a sign at the edge of a row.
std::string trimmed(const std::string& line) {
    constexpr const char* blanks = " \t\r";
    const std::size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

// Empty rows at the end are dropped, such as the one left by indented closing quotes. Those at the
// top or in the middle stay, and read_map refuses them.
std::vector<std::string> rows_of(const std::string& text) {
    std::vector<std::string> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) rows.push_back(trimmed(line));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

void read_map(const toml::node& node, Blueprint& blueprint) {
    const std::string text = node.value_or(std::string());
    const std::vector<std::string> rows = rows_of(text);
    // The first row sets the width. Were it empty, the loop below would visit no cell and so check
    // nothing.
    if (rows.empty() || rows.front().empty()) source_of(node).refuse("map must be rows of signs");

    // Counted back from the closing quotes, since TOML drops a line break after the opening ones.
    const int first_line =
        static_cast<int>(node.source().end.line - std::ranges::count(text, '\n'));
    blueprint.map_source = {source_of(node).file, first_line};
    blueprint.map = {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    blueprint.map.each([&](int column, int row) {
        // Must come before the sign is read, since a shorter row has no character at the later
        // columns.
        if (rows[row].size() != rows.front().size()) {
            blueprint.source_of_row(row).refuse(fmt::format(
                "this row has {} cells, but the first has {}", rows[row].size(), rows[0].size()));
        }
        const char sign = rows[row][column];
        if (!blueprint.legend.contains(sign)) {
            blueprint.source_of_row(row).refuse(
                fmt::format("the sign '{}' in column {} is in no legend", sign, column));
        }
        blueprint.map.at(column, row) = sign;
    });
    blueprint.width = blueprint.map.columns() * cell_size;
    blueprint.height = blueprint.map.rows() * cell_size;
}

Place read_place(const toml::node& node) {
    TableReader table(node);
    Place place;
    const std::optional<Real> x = table.number("x");
    const std::optional<Real> y = table.number("y");
    const auto cell = table.pair("cell", most_cells);
    // Exactly one form is accepted: both coordinates and no cell, or a cell and neither
    // coordinate.
    if (x && y && !cell) {
        place.position = Point{*x, *y};
    } else if (cell && !x && !y) {
        const auto [columns, rows] = table.pair("span", most_cells).value_or(std::array{1, 1});
        // A cell of 3, 2 with a span of 2, 1 covers columns 3 and 4 of row 2. Right and bottom
        // edges are exclusive.
        place.cells = Box{0, 0, columns, rows}.moved((*cell)[0], (*cell)[1]);
        if (place.cells.empty()) table.refuse("span", "span must cover at least one cell");
    } else {
        source_of(node).refuse("a place needs either x and y, or a cell");
    }
    // Comes after the position keys are taken, because read_thing makes fields of the keys that
    // are left, or refuses them.
    place.thing = read_thing(table, source_of(node));
    return place;
}

// An unseen solid just outside the room, for a side that is to show open sky.
Place read_fence(const toml::node& node, const Grid<char>& map) {
    constexpr int thickness = 2;
    // For a map of 10 by 8 cells this runs from -2, -2 to 12, 10, so the left fence covers columns
    // -2 and -1 and reaches past the corners.
    const Box all = Box{0, 0, map.columns(), map.rows()}.grown(thickness);
    const std::map<std::string, Box> sides{
        {"left", {all.left, all.top, 0, all.bottom}},
        {"right", {map.columns(), all.top, all.right, all.bottom}},
        {"top", {all.left, all.top, all.right, 0}},
    };
    const auto side = sides.find(node.value_or(std::string()));
    if (side == sides.end()) source_of(node).refuse("a fence is at the left, right or top");
    return {.thing = {.source = source_of(node), .kind = Kind::obj_solid}, .cells = side->second};
}

void read_look(TableReader& file, const std::vector<Theme>& themes, Blueprint& blueprint) {
    if (const auto name = file.text("theme")) {
        const auto theme = std::ranges::find(themes, *name, &Theme::name);
        if (theme == themes.end()) file.refuse("theme", "there is no theme \"" + *name + "\"");
        blueprint.theme = &*theme;
    }
    const std::optional<Real> row = file.number("horizon", most_cells);
    // Given in cells, and may be a fraction. Without it the floor is taken to be three cells above
    // the room's bottom, so the height must be final by now.
    blueprint.horizon = row ? round(*row * cell_size) : blueprint.height - 3 * cell_size;
}

}  // namespace

int Blueprint::horizon_view() const {
    constexpr int eye_height = 46;
    // Puts the point 46 pixels above the horizon at mid-screen, then holds the view between the
    // room's top and bottom.
    return round(clamp(Real(horizon - eye_height - screen_height / 2), 0, height - screen_height));
}

Blueprint read_blueprint(TableReader& file, Legend legend, const std::vector<Theme>& themes) {
    Blueprint blueprint{.legend = std::move(legend)};
    // An entry of the room's own replaces a sign that came in with the legend.
    read_legend(file, blueprint.legend);
    if (const toml::node* map = file.take("map")) read_map(*map, blueprint);
    if (const auto size = file.pair("size", most_pixels)) {
        blueprint.width = (*size)[0];
        blueprint.height = (*size)[1];
        if (blueprint.width <= 0 || blueprint.height <= 0) file.refuse("size", "size is empty");
    }
    for (const toml::node* place : file.list("place")) {
        blueprint.places.push_back(read_place(*place));
    }
    for (const toml::node* side : file.list("fence")) {
        blueprint.places.push_back(read_fence(*side, blueprint.map));
    }
    read_look(file, themes, blueprint);
    blueprint.way_on = file.text("way_on").value_or("");
    return blueprint;
}

}  // namespace draskel
