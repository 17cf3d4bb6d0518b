// What helps two players share one screen: an arrow to the follower, a flag over the leader, and
// the face that a change of leader knocks off the HUD.
#include <numbers>

#include "art/coop.hpp"
#include "core/signals.hpp"
#include "hud/overlay.hpp"

namespace draskel {

namespace {

const obj_player& follower(const World& world) { return world.partner(world.leader()); }

struct obj_cooppointer : Instance {
    static constexpr Kind own_kind = Kind::obj_cooppointer;
    static constexpr int inset = 32;

    // It rides the view's edge, on the line from the centre to a follower who is out of sight.
    void draw(World& world, Canvas& canvas) override {
        const obj_player& p = follower(world);
        const Box view = world.view();
        if (p.bbox().overlaps(view) || world.room() == Room::characterselect ||
            world.room() == Room::Scootertransition) {
            return;
        }
        const Point centre{view.left + screen_width / 2, view.top + screen_height / 2};
        const Point away{p.x - centre.x, p.y - centre.y};
        const Real reach = max(abs(away.x) / (screen_width / 2 - inset),
                               abs(away.y) / (screen_height / 2 - inset));
        if (reach == 0) return;
        const Real degrees = std::atan2(-away.y.value(), away.x.value()) * 180 / std::numbers::pi;
        canvas.sprite(p.character == Character::glonk ? spr_arrowglonk : spr_arrowdraskel, 0,
                      centre.x + away.x / reach, centre.y + away.y / reach, {.angle = degrees});
    }
};

// Shows steadily for a while after a new character has taken the lead, then blinks out.
struct obj_coopflag : Instance {
    static constexpr Kind own_kind = Kind::obj_coopflag;
    static constexpr Timer hide_timer{0}, show_timer{1}, furl_timer{2};

    void create(World& world) override { stand_on(world.player1()); }

    void step(World& world) override {
        const obj_player& leader = world.leader();
        stand_on(leader);
        const Sprite colours = leader.is_draskel() ? spr_flagdraskel : spr_flagglonk;
        if (leader.character == Character::vexo || sprite == colours) return;
        sprite = colours;
        visible = true;
        timers.stop(show_timer);
        timers.start(hide_timer, 150);
        timers.start(furl_timer, 200);
    }

    void on_timer(World&, Timer timer) override {
        visible = timer == show_timer;
        if (timer == furl_timer) return timers.stop_all();
        timers.start(visible ? hide_timer : show_timer, 3);
    }

    void stand_on(const obj_player& p) {
        x = p.x;
        y = p.y;
        image_xscale = p.xscale;
    }
};

// Its position is on the GUI layer.
struct obj_fallingHUDface : Body {
    static constexpr Kind own_kind = Kind::obj_fallingHUDface;

    void create(World& world) override {
        x = face_at.x;
        y = face_at.y;
        hsp = world.random.real(-10, 10);
        vsp = world.random.real(-10, -5);
        grav = 0.4;
        sprite = plain_face(Character::draskel);
    }

    void step(World& world) override {
        if (vsp < 12) vsp += grav;
        x += hsp;
        y += floor(vsp);
        if (y > world.room_height() + 500) world.remove(*this);
    }

    void draw(World&, Canvas&) override {}

    void draw_gui(World& world, Canvas& canvas) override {
        canvas.begin_palette(follower(world).spr_palette, follower(world).paletteselect);
        canvas.instance(*this);
        canvas.end_shader();
    }
};

}  // namespace

void add_coop_aids(KindTable& kinds) {
    kinds.add<obj_cooppointer>({.depth = -99, .persistent = true});
    kinds.add<obj_coopflag>({.frame_speed = 0.35, .depth = -5, .persistent = true});
    kinds.add<obj_fallingHUDface>({.frame_speed = 0.35});
}

}  // namespace draskel
