// Frame numbers here must agree with the templates of assets/art/themes/tiles.toml.
#include "rooms/tiler.hpp"

#include "art/themes.hpp"

namespace draskel {

namespace {

constexpr int pattern_columns = 8, pattern_rows = 4;  // walls repeat after so many cells
constexpr int strip_columns = 4;                      // and caps and platforms after so many
constexpr int darkest = 3;

constexpr Profile profiles[] = {{32, 32}, {0, 32}, {32, 0}, {0, 16}, {16, 32}, {32, 16}, {16, 0}};

// How a cap or a platform ends at one side of its cell.
enum End { goes_on, in_the_open, at_a_wall, kinds_of_end };

int number_of(Profile profile) {
    return static_cast<int>(std::ranges::find(profiles, profile) - profiles);
}

int bits(std::initializer_list<bool> flags) {
    int packed = 0, bit = 0;
    for (const bool flag : flags) packed |= (flag ? 1 : 0) << bit++;
    return packed;
}

Tile tile(Sprite sprite, int frame) { return {sprite, static_cast<std::uint16_t>(frame)}; }

Tile patterned(Sprite sprite, int column, int row, int form) {
    const int place = column % pattern_columns + pattern_columns * (row % pattern_rows);
    return tile(sprite, place + pattern_columns * pattern_rows * form);
}

Tile strip(Sprite sprite, int column, End left, End right, int form) {
    const int ends = left + kinds_of_end * (right + kinds_of_end * form);
    return tile(sprite, column % strip_columns + strip_columns * ends);
}

// Each public member chooses one layer's tile for a cell.
class Tiler {
public:
    Tiler(const Grid<Plot>& plots, const TileSet& tiles)
        : plots_(plots), tiles_(tiles), darkness_(plots.columns() + 1, plots.rows() + 1) {
        darkness_.each([&](int column, int row) {
            int& darkness = darkness_.at(column, row);
            while (darkness < darkest && is_buried(column, row, darkness + 2)) ++darkness;
        });
    }

    Tile back_wall(int column, int row) const {
        const Plot& plot = plots_.at(column, row);
        return plot.secret || (plot.back_wall && !plot.ground.full())
                   ? patterned(tiles_.back_wall, column, row, 0)
                   : Tile{};
    }

    Tile back_edge(int column, int row) const {
        if (plots_.at(column, row).secret) return hollow(column, row);
        if (!back_wall(column, row).sprite) return {};
        const auto open = [&](int dx, int dy) {
            const Plot& plot = plots_.nearest(column + dx, row + dy);
            return !plot.back_wall && !plot.ground.full();
        };
        const int frame = bits(
            {open(-1, 0), open(1, 0), open(0, -1), open(0, 1), ground(column, row - 1).full()});
        return frame == 0 ? Tile{} : tile(tiles_.back_edge, frame);
    }

    Tile ladder(int column, int row) const {
        if (!plots_.at(column, row).ladder) return {};
        return tile(tiles_.ladder, plots_.nearest(column, row - 1).ladder ? 0 : 1);
    }

    Tile platform(int column, int row) const {
        if (!plots_.at(column, row).platform) return {};
        const auto end = [&](int direction) {
            const Plot& beside = plots_.nearest(column + direction, row);
            return beside.platform ? goes_on : beside.ground.full() ? at_a_wall : in_the_open;
        };
        return strip(tiles_.platform, column, end(-1), end(1), 0);
    }

    Tile fill(int column, int row) const {
        const Profile own = ground(column, row);
        if (own.empty()) return {};
        return patterned(tiles_.fill, column, row,
                         own.full() ? lightest_corner(column, row) : darkest + number_of(own));
    }

    // The part of a cell that is one step darker than its fill.
    Tile shade(int column, int row) const {
        const auto darker = [&](int dx, int dy) {
            return darkness_.at(column + dx, row + dy) > lightest_corner(column, row);
        };
        const int corners = bits({darker(0, 0), darker(1, 0), darker(1, 1), darker(0, 1)});
        return corners == 0 || !ground(column, row).full() ? Tile{} : tile(tiles_.shade, corners);
    }

    // Walls and ceilings, and the corners where they meet.
    Tile trim(int column, int row) const {
        const Profile own = ground(column, row);
        if (own.empty()) return {};
        const auto bare = [&](int direction) {
            return ground(column + direction, row).side(-direction) < own.side(direction);
        };
        if (!own.full()) {
            const int uphill = own.right > own.left ? 1 : -1;
            return bare(uphill) ? tile(tiles_.trim, 31 + number_of(own)) : Tile{};
        }
        const bool ceiling = !ground(column, row + 1).full();
        const auto nook = [&](int direction) {
            return !ceiling && !bare(direction) &&
                   ground(column + direction, row + 1).side(-direction) < cell_size;
        };
        const int frame = bits({bare(-1), bare(1), ceiling, nook(-1), nook(1)});
        return frame == 0 ? Tile{} : tile(tiles_.trim, frame);
    }

    // Whatever is walked on.
    Tile cap(int column, int row) const {
        if (!is_surface(column, row)) return {};
        return strip(tiles_.cap, column, cap_end(column, row, -1), cap_end(column, row, 1),
                     number_of(ground(column, row)));
    }

private:
    Profile ground(int column, int row) const { return plots_.nearest(column, row).ground; }

    // Whether there is ground for `reach` cells all round the top-left corner of this cell.
    bool is_buried(int column, int row, int reach) const {
        for (int y = row - reach; y < row + reach; ++y) {
            for (int x = column - reach; x < column + reach; ++x) {
                if (ground(x, y).empty()) return false;
            }
        }
        return true;
    }

    int lightest_corner(int column, int row) const {
        return std::min({darkness_.at(column, row), darkness_.at(column + 1, row),
                         darkness_.at(column, row + 1), darkness_.at(column + 1, row + 1)});
    }

    bool is_surface(int column, int row) const {
        const Profile own = ground(column, row);
        return !own.empty() && (!own.full() || ground(column, row - 1).empty());
    }

    End cap_end(int column, int row, int direction) const {
        const int beside = column + direction;
        if (!plots_.has(beside, row)) return goes_on;
        const int height = ground(column, row).side(direction);
        for (int dy = -1; dy <= 1; ++dy) {
            const int theirs = ground(beside, row + dy).side(-direction) - dy * cell_size;
            if (theirs == height && is_surface(beside, row + dy)) return goes_on;
        }
        const Profile ahead = ground(beside, height == cell_size ? row - 1 : row);
        return ahead.side(-direction) > height % cell_size ? at_a_wall : in_the_open;
    }

    // The broken edges that show once a secret block is gone.
    Tile hollow(int column, int row) const {
        const auto stays = [&](int dx, int dy) {
            const Plot& plot = plots_.nearest(column + dx, row + dy);
            return !plot.ground.empty() && !plot.secret;
        };
        return tile(spr_hollow, bits({stays(-1, 0), stays(1, 0), stays(0, -1), stays(0, 1)}));
    }

    const Grid<Plot>& plots_;
    const TileSet& tiles_;
    Grid<int> darkness_;  // at the corners of the cells
};

struct Coat {
    const char* layer;
    int depth;
    Tile (Tiler::*choose)(int, int) const;
};

// Props lie between the back wall and the ladders, and doors just behind the ground.
constexpr Coat coats[] = {
    {"Tiles_3", 400, &Tiler::back_wall}, {"Tiles_3", 399, &Tiler::back_edge},
    {"Tiles_2", 111, &Tiler::platform},  {"Tiles_2", 110, &Tiler::ladder},
    {"Tiles_1", 100, &Tiler::fill},      {"Tiles_1", 99, &Tiler::shade},
    {"Tiles_1", 98, &Tiler::trim},       {"Tiles_1", 97, &Tiler::cap},
};

}  // namespace

std::vector<Layer> lay_tiles(const Grid<Plot>& plots, const TileSet& tiles) {
    if (!plots.has(0, 0)) return {};
    const Tiler tiler(plots, tiles);
    std::vector<Layer> layers;
    for (const Coat& coat : coats) {
        TileMap map(plots.columns(), plots.rows());
        plots.each(
            [&](int column, int row) { map.at(column, row) = (tiler.*coat.choose)(column, row); });
        if (std::ranges::none_of(map.cells, [](const Tile& t) { return bool(t.sprite); })) continue;
        layers.push_back({.name = coat.layer,
                          .depth = coat.depth,
                          .tiles = std::make_shared<const TileMap>(std::move(map))});
    }
    return layers;
}

}  // namespace draskel
