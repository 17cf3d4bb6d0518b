// The escape's short cut back to where the treasure lay.
#include "art/cast.hpp"
#include "art/locks.hpp"
#include "core/contact.hpp"
#include "core/world.hpp"
#include "engine/canvas.hpp"
#include "player/characters.hpp"

namespace draskel {

namespace {

// Whoever has touched this run's treasure, if anyone has.
const obj_player* treasure_finder(const World& world) {
    // The leader comes first, so its treasure counts when both have touched one. An empty `Room{}`
    // marks a player who hasn't, and null means neither has.
    for (const obj_player* p : {&world.leader(), &world.partner(world.leader())}) {
        if (p->treasure_room != Room{}) return p;
    }
    return nullptr;
}

struct obj_portalend : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_portalend;

    void step(World& world) override { alpha = world.global.panic ? 1 : 0.5; }

    // Ignored before the escape, while player 1 is already in `state_portal`, and when no treasure
    // gives a place to go. It only hides the team and starts the picture; `animation_end` makes
    // the journey.
    void touch(World& world, obj_player&) override {
        if (!world.global.panic || world.player1().in(state_portal)) return;
        if (!treasure_finder(world)) return;
        for (obj_player& p : Team(world)) {
            p.state = state_portal;
            p.hsp = p.grav = 0;
            p.visible = false;
        }
        play(spr_pizzaportalend);
    }

    void animation_end(World& world) override {
        const obj_player* finder = treasure_finder(world);
        // The idle picture can reach its end too, so only the end of `spr_pizzaportalend` counts.
        if (!shows(spr_pizzaportalend) || !finder) return;
        for (obj_player& p : Team(world)) {
            p.visible = true;
            p.play(spr_pizzaportalentrancestart, 0.35);
            p.player_x = finder->treasure_x;
            p.player_y = finder->treasure_y;
        }
        // Emptied before the room changes, so that boards and others that look themselves up here
        // in `room_start` stand again.
        world.global.baddieroom.clear();
        world.go_to(finder->treasure_room);
    }

    void draw(World& world, Canvas& canvas) override {
        const obj_player& leader = world.leader();
        canvas.begin_palette(leader.spr_palette, leader.paletteselect);
        canvas.sprite(in_character(leader, sprite), frame, x, y, style_of(*this));
        canvas.end_shader();
    }
};

// Only there for those who come through.
struct obj_portalentrance : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_portalentrance;

    void create(World& world) override {
        image_xscale = -1;
        draw_in(world.camera());
    }

    // Running `step` here puts camera and team on the spot as soon as the room starts.
    void room_start(World& world) override {
        if (!world.player1().in(state_portal)) return world.remove(*this);
        step(world);
    }

    void step(World& world) override {
        if (!world.player1().in(state_portal)) return;
        draw_in(world.camera());
        for (obj_player& p : Team(world)) draw_in(p);
    }

    void draw_in(Instance& other) const {
        other.x = x;
        other.y = y;
    }

    // The player shows the same picture on the same spot, so this one only keeps time with it.
    void touch(World&, obj_player& p) override {
        if (p.in(state_portal)) sprite = spr_pizzaportalentrancestart;
    }

    // The entrance idles on `spr_pizzaportal` until `touch` gives it the arrival picture, and goes
    // when that has played once. From then on its `step` no longer holds the players here.
    void animation_end(World& world) override {
        if (shows(spr_pizzaportalentrancestart)) world.remove(*this);
    }
};

}  // namespace

void add_portals(KindTable& kinds) {
    kinds.add<obj_portalend>({.sprite = spr_pizzaportal, .depth = 1});
    kinds.add<obj_portalentrance>({.sprite = spr_pizzaportal, .visible = false});
}

}  // namespace draskel
