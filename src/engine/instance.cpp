/*
 * Converts between an instance's own coordinates and the room's, where scale comes first, then
 * rotation, then position. `transformed` does the first two and gives the upright box around the
 * result, while `covers` takes a point back through all three and tests it against the unrotated
 * mask.
 */
#include "engine/instance.hpp"

#include <numbers>

#include "engine/canvas.hpp"

namespace draskel {

namespace {

// Counterclockwise as seen on the screen, where y grows downward.
Point rotated(Point point, Real degrees) {
    const double radians = degrees.value() * std::numbers::pi / 180;
    const Real sine = std::sin(radians);
    const Real cosine = std::cos(radians);
    // At 90 degrees (1, 0) becomes (0, -1), which is up on the screen.
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

}  // namespace

void Instance::draw(World&, Canvas& canvas) { canvas.instance(*this); }

bool Instance::covers(Point point) const {
    // A zero scale leaves no area to hit, and would be a divisor below.
    if (image_xscale == 0 || image_yscale == 0) return false;
    const Point local = rotated({point.x - x, point.y - y}, -angle);
    return mask.contains(local.x / image_xscale, local.y / image_yscale);
}

Box Instance::transformed(const Box& local) const {
    // The `abs` below would turn an inside-out box into one with an area.
    if (local.empty()) return {};
    Point centre{(local.left + local.right) * image_xscale / 2,
                 (local.top + local.bottom) * image_yscale / 2};
    // `abs` keeps left before right when a negative scale mirrors: 0 to 10 at scale -1 has centre
    // -5 and half 5, so it spans -10 to 0.
    Point half{abs(local.width() * image_xscale) / 2, abs(local.height() * image_yscale) / 2};
    if (angle != 0) {
        const Point across = rotated({half.x, 0}, angle);
        const Point down = rotated({0, half.y}, angle);
        centre = rotated(centre, angle);
        // Half 10 by 5 turned by 90 degrees gives 5 by 10.
        half = {abs(across.x) + abs(down.x), abs(across.y) + abs(down.y)};
    }
    return {round(centre.x - half.x), round(centre.y - half.y), round(centre.x + half.x),
            round(centre.y + half.y)};
}

}  // namespace draskel
