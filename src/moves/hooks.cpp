// Hooks carry a hanging player along a cable as far as an obj_hookend, then drop off.
#include "moves/hooks.hpp"

#include <algorithm>

#include "art/cast.hpp"
#include "art/moves.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"

namespace draskel {

namespace {

constexpr int hanging_depth = 40;
constexpr int cable_height = 32;

struct Hook : Touchable<Body> {
    int way = 0;  // -1 to the left, 1 to the right, 0 up

    bool hooked = false;
    bool drop = false;
    Box cable;

    bool rises() const { return way == 0; }
    int end_height() const { return rises() ? 1 : cable_height - 1; }

    void create(World&) override { grav = 0.6; }

    void room_start(World& world) override {
        const Box start = bbox_at(x, y - end_height());
        const Box track{way < 0 ? 0 : start.left, rises() ? 0 : start.top,
                        way > 0 ? world.room_width() : start.right, start.bottom};
        const Instance* nearest = nullptr;
        const auto distance = [&](const Instance& end) { return hypot(end.x - x, end.y - y); };
        for (const Instance& end : world.all(Kind::obj_hookend)) {
            if (!end.bbox().overlaps(track)) continue;
            if (!nearest || distance(end) < distance(*nearest)) nearest = &end;
        }
        if (nearest) string_cable(*nearest);
    }

    void string_cable(const Instance& end) {
        const int from_x = floor(x), from_y = floor(y) - cable_height;
        const int to_x = rises() ? from_x : floor(end.x), to_y = rises() ? floor(end.y) : from_y;
        cable = {std::min(from_x, to_x), to_y, std::max(from_x, to_x), from_y};
        if (!rises()) (way > 0 ? cable.left : cable.right) -= way * 24;
    }

    bool can_take(const obj_player& p) const {
        if (drop || (way > 0 && p.y <= y)) return false;
        return p.in(state_jump, state_Sjump, state_mach2) || (way >= 0 && p.in(state_mach3));
    }

    // Along a level cable it takes a run's momentum to get going.
    void touch(World&, obj_player& p) override {
        if (!can_take(p)) return;
        hooked = true;
        if (rises()) {
            vspeed = -5;
            p.mach2 = 0;
        } else if (p.mach2 >= 35) {
            hspeed = 10 * way;
        }
        p.state = state_hang;
        p.image_xscale = way < 0 ? -1 : 1;
        p.sprite = hspeed == 0 ? spr_player_hang : spr_player_hangslide;
    }

    void step(World& world) override {
        if (hooked) carry_players(world);
        if (hooked && world.player1().key_jump) drop_players(world);
        if (hooked && world.meets(*this, Kind::obj_hookend, 0, -end_height())) fling_players(world);
        if (drop) {
            if (vsp < 12) vsp += grav;
            fly_freely(world, *this);
        }
    }

    void carry_players(World& world) const {
        for (obj_player& p : world.players()) {
            p.x = x;
            p.y = y + hanging_depth;
        }
    }

    void drop_players(World& world) {
        hooked = false;
        drop = true;
        for (obj_player& p : world.players()) {
            p.state = state_jump;
            p.vsp = 1;
            p.frame = 0;
            p.jumpAnim = false;
        }
    }

    void fling_players(World& world) {
        hooked = false;
        drop = true;
        vsp = world.random.real(-4, 0);
        hsp = world.random.real(-4, 4);
        for (obj_player& p : world.players()) p.state = rises() ? state_jump : state_mach2;
    }

    // Unseen, it is back at its start as good as new.
    void outside_view(World& world) override {
        if (hooked) drop_players(world);
        x = xstart;
        y = ystart;
        hsp = vsp = hspeed = vspeed = 0;
        drop = false;
    }

    void draw(World&, Canvas& canvas) override {
        if (cable != Box{}) {
            canvas.rectangle(cable.grown(3), Colour::hex(0x2a1b33));
            canvas.rectangle(cable.grown(1), Colour::hex(0xa9b8d0));
        }
        canvas.instance(*this);
    }
};

}  // namespace

void let_go_of_hooks(World& world) {
    for (Hook& hook : world.all<Hook>(Kind::obj_hook)) hook.hooked = false;
}

void add_hooks(KindTable& kinds) {
    const auto add_hook = [&](Kind kind, int way, Sprite sprite) {
        Hook hook;
        hook.way = way;
        kinds.add(kind, hook, {.sprite = sprite, .depth = 2});
    };
    add_hook(Kind::obj_hookleft, -1, spr_hookleft);
    add_hook(Kind::obj_hook, 1, spr_hook);
    add_hook(Kind::obj_hookup, 0, spr_hookup);
    kinds.add(Kind::obj_hookend, {.sprite = spr_hookend, .depth = 1, .fixed = true});
}

}  // namespace draskel
