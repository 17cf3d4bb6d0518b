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

struct Step {
    int dx, dy;
};

constexpr Step sides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Step corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// The ways in which the eight cells round one can be marked: a bit for each side (left, right,
// top, bottom) and for each corner (clockwise from the top left), where a corner counts only if
// neither side beside it does. There are 47, numbered in the order of their bits.
constexpr std::pair<int, int> sides_beside[4] = {{0, 2}, {2, 1}, {1, 3}, {3, 0}};

constexpr bool is_surround(int bits) {
    for (int corner = 0; corner < 4; ++corner) {
        const auto [one, other] = sides_beside[corner];
        if ((bits >> (4 + corner) & 1) && (bits & (1 << one | 1 << other))) return false;
    }
    return true;
}

constexpr auto surrounds = [] {
    std::array<std::uint8_t, 47> found{};
    int count = 0;
    for (int bits = 0; bits < 256; ++bits) {
        if (is_surround(bits)) found.at(count++) = static_cast<std::uint8_t>(bits);
    }
    return found;
}();

int surround_number(int bits) {
    return static_cast<int>(std::ranges::lower_bound(surrounds, bits) - surrounds.begin());
}

// Frames of a back wall's edging: for each surround of open cells, whether ground overhangs it
// and whether the air beyond is the open sky, in two variants; then likewise for the air, by
// the back wall round it.
constexpr int edgings_of_wall = 8 * std::ssize(surrounds);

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
        : plots_(plots),
          tiles_(tiles),
          darkness_(plots.columns() + 1, plots.rows() + 1),
          sky_(plots.columns(), plots.rows()) {
        darkness_.each([&](int column, int row) {
            int& darkness = darkness_.at(column, row);
            while (darkness < darkest && is_buried(column, row, darkness + 2)) ++darkness;
        });
        find_the_sky();
    }

    Tile back_wall(int column, int row) const {
        const Plot& plot = plots_.at(column, row);
        return plot.secret || (plot.back_wall && !plot.ground.full())
                   ? patterned(tiles_.back_wall, column, row, 0)
                   : Tile{};
    }

    // The frame of an opening in the back wall, on the wall round it and in the air inside it.
    Tile back_edge(int column, int row) const {
        const Plot& plot = plots_.at(column, row);
        if (plot.secret) return hollow(column, row);
        if (plot.ground.full()) return {};
        const bool wall = plot.back_wall;
        // A wall marks the open cells round it, and the air the walls.
        const auto marked = [&](Step to) {
            return wall ? is_open(column + to.dx, row + to.dy)
                        : is_wall(column + to.dx, row + to.dy);
        };
        int marks = 0;
        bool sky = !wall && sky_.at(column, row);
        const auto mark = [&](Step to, int bit) {
            marks |= 1 << bit;
            sky |= wall && sky_.nearest(column + to.dx, row + to.dy);
        };
        for (int side = 0; side < 4; ++side) {
            if (marked(sides[side])) mark(sides[side], side);
        }
        // A corner is marked only where neither side beside it is, and both are walls, for a wall,
        // or not, for the air.
        const auto alike = [&](Step to) {
            return !marked(to) && is_wall(column + to.dx, row + to.dy) == wall;
        };
        for (int corner = 0; corner < 4; ++corner) {
            const auto [one, other] = sides_beside[corner];
            if (alike(sides[one]) && alike(sides[other]) && marked(corners[corner])) {
                mark(corners[corner], 4 + corner);
            }
        }
        const bool ceiling = wall && ground(column, row - 1).full();
        if (marks == 0 && !ceiling) return {};
        const int variant =
            static_cast<int>((unsigned(column) * 0x9e3779b1u ^ unsigned(row) * 0x85ebca6bu) >> 31);
        const int number = surround_number(marks);
        const int frame = wall ? 8 * number + 4 * ceiling + 2 * sky + variant
                               : edgings_of_wall + 4 * number + 2 * sky + variant;
        // The sky shows through most of the air untouched.
        if (tiles_.back_edge->frames[frame].width == 0) return {};
        return tile(tiles_.back_edge, frame);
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

    // Air with no back wall, through which the backgrounds show.
    bool is_open(int column, int row) const {
        const Plot& plot = plots_.nearest(column, row);
        return !plot.back_wall && !plot.ground.full();
    }

    bool is_wall(int column, int row) const {
        const Plot& plot = plots_.nearest(column, row);
        return plot.back_wall && !plot.ground.full();
    }

    // Open air that reaches the room's edge is out of doors, and it is open sky unless a back wall
    // roofs it over, as an arch does. The rest is seen through an opening.
    void find_the_sky() {
        Grid<bool> outdoors(plots_.columns(), plots_.rows());
        std::vector<std::pair<int, int>> reached;
        const auto reach = [&](int column, int row) {
            if (!plots_.has(column, row) || outdoors.at(column, row) || !is_open(column, row)) {
                return;
            }
            outdoors.at(column, row) = true;
            reached.emplace_back(column, row);
        };
        plots_.each([&](int column, int row) {
            if (column == 0 || row == 0 || column == plots_.columns() - 1 ||
                row == plots_.rows() - 1) {
                reach(column, row);
            }
        });
        while (!reached.empty()) {
            const auto [column, row] = reached.back();
            reached.pop_back();
            for (const Step to : sides) reach(column + to.dx, row + to.dy);
        }
        for (int column = 0; column < plots_.columns(); ++column) {
            bool roofed = false;
            for (int row = 0; row < plots_.rows(); ++row) {
                if (!is_open(column, row)) roofed = is_wall(column, row);
                sky_.at(column, row) = outdoors.at(column, row) && !roofed;
            }
        }
    }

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
    Grid<bool> sky_;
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
