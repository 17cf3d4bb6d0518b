#pragma once

#include <algorithm>
#include <cmath>

#include "engine/real.hpp"

namespace draskel {

// The size of the view and of the GUI layer, whatever the window's.
inline constexpr int screen_width = 960;
inline constexpr int screen_height = 540;

inline constexpr int steps_per_second = 60;

struct Point {
    Real x, y;
};

// A rectangle of whole pixels. `right` and `bottom` are the first column and row outside it.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    constexpr Box moved(int dx, int dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }
    constexpr Box grown(int margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr bool contains(Real x, Real y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    constexpr bool overlaps(const Box& other) const {
        return left < other.right && other.left < right && top < other.bottom &&
               other.top < bottom && !empty() && !other.empty();
    }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

// The shortest way across the gap between two boxes: 0 when they touch or overlap.
inline Real distance(const Box& a, const Box& b) {
    const int dx = std::max({0, a.left - b.right, b.left - a.right});
    const int dy = std::max({0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

}  // namespace draskel
