// A room of two hills, with slopes of both steepnesses rising and falling, and where its ground
// lies: for the tests of how walkers are drawn on slopes.
#pragma once

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/body.hpp"
#include "support/playtest.hpp"

namespace draskel {

// Player 1 starts at the left end. Each hill rises two cells, one by a shallow slope and the
// other by a steep one.
inline constexpr std::string_view hills = R"(
    ###########################################
    #.........................................#
    #.........................................#
    #.........................................#
    #.........//###\........../###\\..........#
    #A......//######\......../######\\........#
    ###########################################)";

// The hills with a sign on the floor, so many cells from the left wall.
inline std::string hills_with(char sign, int column) {
    std::string map(hills);
    map[map.find('A') - 1 + column] = sign;
    return map;
}

struct HillSlope {
    int left, right;          // where it begins and ends
    int top_left, top_right;  // the height of the ground at each end

    // Degrees counterclockwise, as a sprite is turned: those of a rising slope are positive.
    double angle() const {
        return std::atan2(top_left - top_right, right - left) * 180 / std::numbers::pi;
    }
};

inline constexpr int hills_floor = 6 * 32, hills_top = 4 * 32;
inline constexpr std::array<HillSlope, 4> hill_slopes{{
    {8 * 32, 12 * 32, hills_floor, hills_top},
    {15 * 32, 17 * 32, hills_top, hills_floor},
    {25 * 32, 27 * 32, hills_floor, hills_top},
    {30 * 32, 34 * 32, hills_top, hills_floor},
}};

// The slope that x lies over, more than `margin` from either end.
inline std::optional<HillSlope> hill_slope_at(Real x, int margin = 0) {
    for (const HillSlope& slope : hill_slopes) {
        if (x > slope.left + margin && x < slope.right - margin) return slope;
    }
    return std::nullopt;
}

// The height of the ground at x.
inline double hills_ground_at(Real x) {
    for (const HillSlope& slope : hill_slopes) {
        if (x >= slope.left && x < slope.right) {
            const double share = (x.value() - slope.left) / (slope.right - slope.left);
            return slope.top_left + share * (slope.top_right - slope.top_left);
        }
    }
    const bool on_a_top = (x >= 12 * 32 && x < 15 * 32) || (x >= 27 * 32 && x < 30 * 32);
    return on_a_top ? hills_top : hills_floor;
}

// Whether x lies on level ground, more than `margin` from any slope.
inline bool hills_level_at(Real x, int margin) {
    for (const HillSlope& slope : hill_slopes) {
        if (x > slope.left - margin && x < slope.right + margin) return false;
    }
    return true;
}

// The drawing of a walker itself, at full strength: not its faint after-images, nor the flash
// drawn over it.
inline std::optional<DrawSprite> figure_in(const std::vector<DrawSprite>& drawings) {
    for (const DrawSprite& drawn : drawings) {
        if (drawn.alpha == 1) return drawn;
    }
    return std::nullopt;
}

// Where a walker's sprite puts its feet, which stand 46 below its origin.
inline std::array<double, 2> feet_of(const DrawSprite& drawn) {
    const double radians = drawn.angle * std::numbers::pi / 180;
    const double down = feet * drawn.yscale;
    return {drawn.x + down * std::sin(radians), drawn.y + down * std::cos(radians)};
}

}  // namespace draskel
