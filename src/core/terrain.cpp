#include "core/terrain.hpp"

#include <cmath>
#include <numbers>

#include "art/terrain.hpp"
#include "engine/canvas.hpp"

namespace draskel {

namespace {

constexpr int platform_pitch = 16;  // platform tops lie on this grid

// A slope is met at the mover's uphill edge.
bool meets_surface(const Box& mover, const Instance& slope) {
    const int edge = slope.image_xscale > 0 ? mover.right - 1 : mover.left;
    return mover.bottom - 1 >= slope_surface(slope, edge);
}

bool in_slope(const World& world, const Box& mover) {
    return world.any_in_box(mover, Kind::obj_slope,
                            [&](const Instance& slope) { return meets_surface(mover, slope); });
}

// Whether going down from its own height to (x, y) takes `who` into the top of a one-way kind.
bool lands_on(const World& world, const Instance& who, Kind kind, Real x, Real y) {
    const Box there = who.bbox_at(x, y);
    return y > who.y && (there.bottom - 1) % platform_pitch == 0 &&
           world.in_box(there, kind, &who) && !world.in_box(who.bbox_at(x, who.y), kind, &who);
}

bool rests_on(const World& world, const Instance& who, Kind kind) {
    return world.meets(who, kind, 0, 1) && !world.meets(who, kind);
}

bool walled(const World& world, const Instance& who, Real x, Real y) {
    const Box there = who.bbox_at(x, y);
    return world.in_box(there, Kind::obj_solid, &who) || in_slope(world, there);
}

// Rounding halves away from zero keeps a resting body at vsp 0.5, while 0.25 moves nothing.
int pixels(Real speed) { return round(abs(speed)); }

// `blocked(dx, dy)` tests the spot at that offset from wherever the body has got to.
template <class Blocked>
void move(const World& world, Body& body, Real top_fall_speed, Blocked blocked) {
    const int dy = sign(body.vsp);
    for (int left = pixels(body.vsp); left > 0; --left) {
        if (blocked(0, dy)) {
            body.vsp = 0;
            break;
        }
        body.y += dy;
    }

    const int dx = sign(body.hsp);
    for (int left = pixels(body.hsp); left > 0; --left) {
        if (blocked(dx, 0)) {
            if (blocked(dx, -1)) {
                body.hsp = 0;
                break;
            }
            body.y -= 1;
        } else if (!blocked(dx, 1) && blocked(dx, 2)) {
            body.y += 1;
        }
        body.x += dx;
    }

    if (body.vsp < top_fall_speed) body.vsp += body.grav;
    body.grounded = blocked(0, 1) || rests_on(world, body, Kind::obj_platform);
}

// Along one axis, whose unit step is (dx, dy): stops flush against an obj_null in the way.
void stop_at_null(const World& world, Body& body, Real& position, Real& speed, int dx, int dy) {
    const auto meets = [&](int by) { return world.meets(body, Kind::obj_null, by * dx, by * dy); };
    if (!meets(floor(speed))) return;
    position = floor(position);
    for (int left = std::abs(floor(speed)); left > 0 && !meets(sign(speed)); --left) {
        position += sign(speed);
    }
    speed = 0;
}

// Calls `draw(x, y)` for each of a stretched piece's cells that may be in sight.
template <class Draw>
void for_cells_in_sight(const Instance& piece, const Canvas& canvas, Draw draw) {
    const Box box = piece.bbox();
    const Box sight = canvas.view().grown(cell_size);
    if (!box.overlaps(sight)) return;
    for (int y = box.top; y < box.bottom; y += cell_size) {
        for (int x = box.left; x < box.right; x += cell_size) {
            if (sight.contains(x, y)) draw(x, y);
        }
    }
}

// Shows its picture in every cell, instead of stretching it.
struct Repeated : Instance {
    void draw(World&, Canvas& canvas) override {
        for_cells_in_sight(*this, canvas,
                           [&](int left, int top) { canvas.sprite(sprite, frame, left, top); });
    }
};

// A pool may be made of several pieces, and has waves only where it meets the air.
struct obj_water2 : Instance {
    static constexpr Kind own_kind = Kind::obj_water2;

    void draw(World& world, Canvas& canvas) override {
        for_cells_in_sight(*this, canvas, [&](int left, int top) {
            const Box above{left, top - 1, left + cell_size, top};
            const bool deep = world.in_box(above, own_kind) || world.in_box(above, Kind::obj_solid);
            canvas.sprite(deep ? spr_water2deep : sprite, frame, left, top);
        });
    }
};

}  // namespace

int slope_surface(const Instance& slope, int column) {
    const Box box = slope.bbox();
    const bool rises_right = slope.image_xscale > 0;
    const double gradient = double(box.height() - 1) / (box.width() - 1);
    const int climbed = static_cast<int>(std::nearbyint(gradient * (column - box.left)));
    return rises_right ? box.bottom - 1 - climbed : box.top + climbed;
}

Real slope_angle(const Instance& slope) {
    const Box box = slope.bbox();
    const double degrees = std::atan2(box.height(), box.width()) * 180 / std::numbers::pi;
    return slope.image_xscale > 0 ? degrees : -degrees;
}

bool scr_solid(const World& world, const Instance& who, Real x, Real y) {
    return walled(world, who, x, y) || lands_on(world, who, Kind::obj_platform, x, y);
}

bool scr_solid_player(const World& world, const obj_player& p, Real x, Real y) {
    return walled(world, p, x, y) ||
           (!p.in(state_ladder) && lands_on(world, p, Kind::obj_platform, x, y)) ||
           (p.in(state_mach2, state_grind) && lands_on(world, p, Kind::obj_grindrail, x, y));
}

bool scr_slope(const World& world, const Instance& who) {
    return in_slope(world, who.bbox_at(who.x, who.y + 1));
}

void scr_collide(const World& world, Body& body) {
    move(world, body, 10,
         [&](int dx, int dy) { return scr_solid(world, body, body.x + dx, body.y + dy); });
}

void scr_collide_player(const World& world, obj_player& p) {
    move(world, p, 20,
         [&](int dx, int dy) { return scr_solid_player(world, p, p.x + dx, p.y + dy); });
    p.grinding = rests_on(world, p, Kind::obj_grindrail);
    p.grounded |= p.grinding;
}

void fly_freely(const World& world, Body& body) {
    stop_at_null(world, body, body.x, body.hsp, 1, 0);
    body.x += body.hsp;
    stop_at_null(world, body, body.y, body.vsp, 0, 1);
    body.y += floor(body.vsp);
}

int conveyor_push(const World& world, const Instance& who) {
    constexpr int speed = 5;
    if (world.meets(who, Kind::obj_railh, 0, 1)) return -speed;
    return world.meets(who, Kind::obj_railh2, 0, 1) ? speed : 0;
}

void add_terrain(KindTable& kinds) {
    // One cell, which rooms stretch. The tiles show these.
    constexpr Box cell{0, 0, cell_size, cell_size};
    for (const Kind kind : {Kind::obj_solid, Kind::obj_platform, Kind::obj_slope, Kind::obj_null}) {
        kinds.add(kind, {.mask = cell, .visible = false, .fixed = true});
    }
    for (const Kind marker : marker_kinds) {
        kinds.add(marker, {.mask = cell, .visible = false, .fixed = true});
    }
    KindTraits shown{.mask = cell, .depth = 5, .fixed = true};
    shown.sprite = spr_grindrail;
    kinds.add(Kind::obj_grindrail, Repeated{}, shown);
    shown.parent = Kind::obj_solid;
    shown.sprite = spr_railh;
    kinds.add(Kind::obj_railh, Repeated{}, shown);
    shown.sprite = spr_railh2;
    kinds.add(Kind::obj_railh2, Repeated{}, shown);
    kinds.add<obj_water2>({.sprite = spr_water2, .mask = cell, .depth = -9, .fixed = true});
}

}  // namespace draskel
