// Hooks carry a hanging player along a cable as far as an obj_hookend, then drop off.
#include "moves/hooks.hpp"

#include <algorithm>

#include "art/cast.hpp"
#include "art/moves.hpp"
#include "core/terrain.hpp"
#include "engine/canvas.hpp"

namespace draskel {

namespace {

constexpr int hanging_depth = 40;
constexpr int cable_height = 32;

struct Hook : Touchable<Body> {
    int way = 0;  // -1 to the left, 1 to the right, 0 up

    bool hooked = false;
    bool drop = false;
    int track_length = 0;

    bool rises() const { return way == 0; }

    void create(World&) override { grav = 0.6; }

    void room_start(World& world) override { track_length = measure_track(world); }

    // As far as its end, or 0 if it has none.
    int measure_track(const World& world) const {
        const int longest = rises() ? world.room_height() : world.room_width();
        for (int gone = 0; gone < longest; gone += cell_size) {
            if (at_end(world, way * gone, rises() ? -gone : 0)) return gone + cell_size;
        }
        return 0;
    }

    bool at_end(const World& world, int dx = 0, int dy = 0) const {
        return world.meets(*this, Kind::obj_hookend, dx, dy - (rises() ? 1 : 31));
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
        if (hooked && at_end(world)) fling_players(world);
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
            p.machslideAnim = true;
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
        // Its riders would otherwise be snatched back with it, or left hanging from nothing.
        if (hooked) drop_players(world);
        x = xstart;
        y = ystart;
        hsp = vsp = hspeed = vspeed = 0;
        drop = false;
    }

    void draw(World&, Canvas& canvas) override {
        if (track_length > 0) draw_cable(canvas);
        canvas.instance(*this);
    }

    // A level one runs between two buffers, and an upright one is wound in.
    void draw_cable(Canvas& canvas) const {
        const int from = floor(xstart) - way * cell_size;
        const int to = floor(xstart) + way * track_length;
        const int level = floor(ystart) - cable_height;
        Box cable{std::min(from, to), level, std::max(from, to), level};
        if (rises()) {
            cable.top = floor(ystart) - track_length;
            cable.bottom = drop ? cable.top : std::max(floor(y) - cable_height, cable.top);
        }
        canvas.rectangle(cable.grown(3), Colour::hex(0x2a1b33));
        canvas.rectangle(cable.grown(1), Colour::hex(0xa9b8d0));
        if (!rises()) canvas.sprite(spr_hookend, 0, from, level);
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
