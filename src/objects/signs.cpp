// What is only there to be seen: signs, the siren, pop-ups and the escape's banner.
#include "art/signs.hpp"

#include <algorithm>

#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {

namespace {

// The HUD draws later, so the banner passes under its corners and the clock.
constexpr int behind_the_hud = 1;

// Crosses the screen from the bottom to the top.
struct obj_itspizzatime : Instance {
    static constexpr Kind own_kind = Kind::obj_itspizzatime;

    int up = 560;

    void step(World& world) override {
        up -= 5;
        if (up == -50) world.remove(*this);
    }
    void draw(World&, Canvas&) override {}
    void draw_gui(World&, Canvas& canvas) override {
        canvas.sprite(sprite, frame, screen_width / 2, up);
    }
};

struct obj_siren : Instance {
    static constexpr Kind own_kind = Kind::obj_siren;

    void step(World& world) override {
        const Globals& global = world.global;
        if (global.panic || (global.miniboss && global.clock_seconds() < 33)) {
            frame_speed = 0.5;
        } else {
            play(sprite, 0);
        }
    }
};

struct obj_exitdoorsign : Instance {
    static constexpr Kind own_kind = Kind::obj_exitdoorsign;

    void create(World& world) override { step(world); }
    void step(World& world) override { visible = world.global.panic; }
    // Shown only in the escape, but read with the room.
    void list_art(std::vector<Sprite>& art) const override { art.push_back(sprite); }
};

struct obj_plusseconds : Instance {
    static constexpr Kind own_kind = Kind::obj_plusseconds;
    static constexpr Timer life_timer{0};

    void create(World&) override {
        vspeed = -2;
        timers.start(life_timer, 60);
    }
    void on_timer(World& world, Timer) override { world.remove(*this); }
};

// Draskel looks in at the corner of the screen.
struct obj_Odraskel : Instance {
    static constexpr Kind own_kind = Kind::obj_Odraskel;
    static constexpr Timer leave_timer{0};

    int Oy = screen_height;
    bool up = true;

    void create(World&) override { timers.start(leave_timer, 100); }
    void on_timer(World&, Timer) override { up = false; }

    void step(World& world) override {
        if (!up && Oy == screen_height) return world.remove(*this);
        // By whole strides, so that the way down ends exactly where the way up began.
        if (!up) {
            Oy += 10;
        } else if (Oy != screen_height - sprite.bounds().height()) {
            Oy -= 10;
        }
    }

    void draw(World&, Canvas&) override {}
    void draw_gui(World&, Canvas& canvas) override {
        canvas.sprite(sprite, frame, screen_width - sprite.bounds().width(), Oy);
    }
};

}  // namespace

void add_signs(KindTable& kinds) {
    constexpr int scenery_depth = 5;
    kinds.add<obj_itspizzatime>({.sprite = spr_itspizzatime, .depth = behind_the_hud});
    kinds.add(Kind::obj_goalsign, {.sprite = spr_goalsign, .depth = scenery_depth});
    kinds.add(Kind::obj_creditimages,
              {.sprite = spr_creditimages, .frame_speed = 0, .depth = scenery_depth});
    kinds.add<obj_siren>({.sprite = spr_siren, .frame_speed = 0, .depth = scenery_depth});
    kinds.add<obj_exitdoorsign>({.sprite = spr_exitdoorsign, .depth = 2});
    kinds.add<obj_plusseconds>({.sprite = spr_plusseconds, .depth = -20});
    kinds.add<obj_Odraskel>({.sprite = spr_Odraskel, .depth = -50});
}

}  // namespace draskel
