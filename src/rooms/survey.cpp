/*
 * Turns the signs of a map into plots that tell what ground, platform, ladder, secret or back wall
 * a cell has. A first pass marks what the things in the cells make of them; a second settles the
 * back walls, for which the ground must be known throughout the map.
 */
#include "rooms/survey.hpp"

#include "core/kinds.hpp"

namespace draskel {

namespace {

constexpr Profile full{cell_size, cell_size};

// Gives the ground's height at the cell's left and right edges. A lone slope that rises right goes
// from 0 to cell_size; of two side by side, the left one goes from 0 to half and the right one
// from half to cell_size.
Profile slope_profile(const Grid<char>& map, int column, int row, bool rises_right) {
    const auto alike = [&](int other) {
        return map.has(other, row) && map.at(other, row) == map.at(column, row);
    };
    const int uphill = rises_right ? 1 : -1;
    const int low = alike(column - uphill) ? cell_size / 2 : 0;
    const int high = alike(column + uphill) ? cell_size / 2 : cell_size;
    return rises_right ? Profile{low, high} : Profile{high, low};
}

void hide_block(Grid<Plot>& plots, int left, int top, int size) {
    // A big block's sign may fill the cells that it covers. Once the top left one has claimed
    // them, the others stop here, or the secret would spread a cell further.
    if (plots.at(left, top).secret) return;
    for (int row = top; row < top + size; ++row) {
        for (int column = left; column < left + size; ++column) {
            if (plots.has(column, row)) plots.at(column, row) = {.ground = full, .secret = true};
        }
    }
}

void mark(Grid<Plot>& plots, const Blueprint& blueprint, int column, int row, const Thing& thing) {
    Plot& plot = plots.at(column, row);
    switch (*thing.kind) {
        case Kind::obj_solid: plot.ground = full; break;
        case Kind::obj_slope:
            plot.ground = slope_profile(blueprint.map, column, row, thing.xscale > 0);
            break;
        case Kind::obj_platform: plot.platform = true; break;
        case Kind::obj_ladder: plot.ladder = true; break;
        case Kind::obj_secretblock: hide_block(plots, column, row, 1); break;
        case Kind::obj_secretbigblock:
        case Kind::obj_secretmetalblock: hide_block(plots, column, row, 2); break;
        default: break;
    }
}

// A cell that holds a thing can't also say what is behind it, so it goes by the nearest plain air
// in each direction. Where that is evenly split, the row decides.
bool walled_like_surroundings(const Grid<Plot>& plots, const Blueprint& blueprint, int column,
                              int row) {
    struct Way {
        int dx, dy, weight;
    };
    // Walls to the left and right with open air above and below give 3 + 3 - 2 - 2 = 2, so walled.
    // A direction that meets full ground or the map's edge first has no vote, and a sum of 0 means
    // open.
    int votes = 0;
    for (const Way way : {Way{-1, 0, 3}, Way{1, 0, 3}, Way{0, -1, 2}, Way{0, 1, 2}}) {
        for (int x = column, y = row; plots.has(x, y) && !plots.at(x, y).ground.full();
             x += way.dx, y += way.dy) {
            const Sign& sign = blueprint.sign_at(x, y);
            if (!sign.things.empty()) continue;
            votes += sign.back_wall ? way.weight : -way.weight;
            break;
        }
    }
    return votes > 0;
}

}  // namespace

Grid<Plot> survey(const Blueprint& blueprint) {
    Grid<Plot> plots(blueprint.map.columns(), blueprint.map.rows());
    plots.each([&](int column, int row) {
        for (const Thing& thing : blueprint.sign_at(column, row).things) {
            if (thing.kind) mark(plots, blueprint, column, row, thing);
        }
    });
    // A separate pass, since the search also looks right and down, at plots that the first pass
    // would not have marked yet.
    plots.each([&](int column, int row) {
        plots.at(column, row).back_wall = blueprint.sign_at(column, row).back_wall ||
                                          walled_like_surroundings(plots, blueprint, column, row);
    });
    return plots;
}

}  // namespace draskel
