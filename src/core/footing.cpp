#include "core/footing.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/terrain.hpp"

namespace draskel {

namespace {

constexpr int reach = 20;         // below its feet; a steep slope falls 15 under half a mask
constexpr Real lean_share = 0.7;  // of the slope's angle: enough to run along it, still upright
constexpr Real lean_pace = 0.4;   // of the way to the lean wanted, in each step
constexpr Real lean_step = 8;     // degrees in a step, at most
constexpr Real settle_step = 1;   // degrees in a step, at least, so that it comes to rest
constexpr Real rise_speed = 4;    // pixels a step, back to its mask, once off the ground

struct Ground {
    int top;
    Real angle;  // of a slope; level ground has 0
    bool slope;
};

// The ground straight below the middle of `who`, if it is near.
std::optional<Ground> ground_below(const World& world, const Instance& who) {
    const Box box = who.bbox();
    const int column = box.left + box.width() / 2;
    const Box probe{column, box.bottom, column + 1, box.bottom + reach + 1};
    std::optional<Ground> nearest;
    const auto offer = [&](int top, Real angle, bool slope) {
        top = std::max(top, box.bottom);
        if (!nearest || top < nearest->top) nearest = Ground{top, angle, slope};
        return false;
    };
    for (const Kind level : {Kind::obj_solid, Kind::obj_platform, Kind::obj_grindrail}) {
        world.any_in_box(probe, level, [&](const Instance& ground) {
            return offer(ground.bbox().top, 0, false);
        });
    }
    world.any_in_box(probe, Kind::obj_slope, [&](const Instance& slope) {
        const int top = slope_surface(slope, column);
        return top < probe.bottom && offer(top, slope_angle(slope), true);
    });
    return nearest;
}

}  // namespace

void step_footing(const World& world, const Body& who, Footing& footing, bool leans) {
    // A step may be drawn more than once, and steps played unseen are not drawn at all.
    if (footing.step == world.steps()) return;
    const bool smooth = footing.step == world.steps() - 1;
    footing.step = world.steps();

    // Only slopes move the feet: where level ground ends under its middle, a walker stands on.
    const Box box = who.bbox();
    const Box below{box.left, box.top, box.right, box.bottom + reach + 1};
    std::optional<Ground> ground;
    if (who.grounded && world.in_box(below, Kind::obj_slope)) ground = ground_below(world, who);
    if (ground && !ground->slope && !scr_slope(world, who)) ground.reset();

    const Real drop = ground ? ground->top - box.bottom : 0;
    footing.drop = who.grounded || !smooth ? drop : approach(footing.drop, 0, rise_speed);

    const Real lean = ground && leans ? lean_share * ground->angle : 0;
    const Real pace = clamp(abs(lean - footing.lean) * lean_pace, settle_step, lean_step);
    footing.lean = smooth ? approach(footing.lean, lean, pace) : lean;
}

Stance stance(Point at, Point feet_at, const Footing& footing, SpriteStyle style) {
    if (footing.lean == 0) return {at.x, at.y + footing.drop, style};
    style.angle += footing.lean;
    // Turned as the renderer turns a sprite about its origin, counterclockwise on the screen.
    const double radians = footing.lean.value() * std::numbers::pi / 180;
    const Real sine = std::sin(radians), cosine = std::cos(radians);
    const Real across = at.x - feet_at.x, down = at.y - feet_at.y;
    return {feet_at.x + across * cosine + down * sine,
            feet_at.y + footing.drop + down * cosine - across * sine, style};
}

}  // namespace draskel
