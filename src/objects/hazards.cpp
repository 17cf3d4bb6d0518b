// What burns, shocks, bites, cuts or stuns.
#include "objects/hazards.hpp"

#include "art/hazards.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "engine/field_reader.hpp"
#include "moves/forms.hpp"
#include "objects/particles.hpp"
#include "player/damage.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr int behind_tiles = 101;

// Rooms stretch it. Its sprite is a cell's width of the surface.
struct Sauce : Instance {
    static constexpr int scald_speed = -25;

    void draw(World&, Canvas& canvas) override {
        constexpr Colour depths = Colour::hex(0xb02f35);
        const Box pool = bbox();
        if (!pool.grown(cell_size).overlaps(canvas.view())) return;
        canvas.rectangle({pool.left, pool.top + cell_size / 2, pool.right, pool.bottom}, depths);
        for (int left = pool.left; left < pool.right; left += cell_size) {
            canvas.sprite(sprite, frame, left, pool.top);
            // The copies that a rising pool leaves are all under its surface.
            if (placement == 0) continue;
            canvas.sprite(spr_saucebubble, frame + left / cell_size * 7, left, pool.top);
        }
    }
};

struct obj_boilingsauce : Sauce {
    static constexpr Kind own_kind = Kind::obj_boilingsauce;

    void step(World& world) override {
        for (obj_player& p : Team(world)) {
            if (!stands_on(p, *this) || p.in(state_gameover)) continue;
            set_alight(p, scald_speed);
            scr_soundeffect(world, sfx_scream5);
        }
    }
};

// Rises during the escape, and fills the space behind it with copies.
struct obj_risingboilingsauce : Sauce {
    static constexpr Kind own_kind = Kind::obj_risingboilingsauce;
    static constexpr Timer pour_timer{0};
    static constexpr int interval = 10;

    Id last_copy = Id::none;

    void create(World&) override { timers.start(pour_timer, interval); }

    void on_timer(World& world, Timer) override {
        timers.start(pour_timer, interval);
        const Instance* last = world.find(last_copy);
        if ((last && last->y == y) || bbox().bottom < 0) return;
        Instance& copy = spawn_facing(world, Kind::obj_boilingsauce, x, y, image_xscale);
        copy.image_yscale = image_yscale;
        copy.frame = frame;
        copy.depth = behind_tiles;  // whoever is overtaken must still see the ledges
        last_copy = copy.id;
    }

    void step(World& world) override {
        if (bears_a_player(world, *this) && !world.player1().in(state_gameover)) {
            for (obj_player& p : Team(world)) set_alight(p, scald_speed);
        }
        if (world.global.panic) y -= 0.5;
    }
};

struct obj_movingoutlet : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_movingoutlet;
    static constexpr Timer turn_timer{0};
    static constexpr int leg_steps = 70;

    int spd = 2;
    bool side = true;  // to and fro, rather than down and up

    void create(World&) override { timers.start(turn_timer, leg_steps); }
    void configure(World&, FieldReader& fields) override { fields.read("side", side); }

    void on_timer(World&, Timer) override {
        spd = -spd;
        timers.start(turn_timer, leg_steps);
    }
    void step(World&) override { (side ? x : y) += spd; }

    void touch(World& world, obj_player&) override {
        for (obj_player& p : Team(world)) shock(world, p);
    }

    void shock(World& world, obj_player& p) const {
        if (armoured(p) && !p.cutscene) {
            shed_armour(world, p);
            knock_out_of_form(p, side_of(p, *this));
        } else if (p.in(state_bombdras) && !p.hurted) {
            world.spawn(Kind::obj_bombexplosion, p.x, p.y);
        } else if (shed_wrapping(world, p)) {
            knock_out_of_form(p, side_of(p, *this));
        } else if (!p.hurted && !p.cutscene && !p.in(state_hurt, state_bump)) {
            knock_back(world, p, *this);
            lose_points(world, p, 12);
        }
    }
};

// Tells a trapped player to hammer the buttons.
struct obj_press : Instance {
    static constexpr Kind own_kind = Kind::obj_press;

    Id ID = Id::none;

    void step(World& world) override;
};

struct obj_beartrap : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_beartrap;
    static constexpr int presses_to_open = 8;  // each counts twice

    int press = 0;
    bool closed = false;
    bool drop = false;

    bool forced() const { return press >= presses_to_open; }

    void create(World&) override { grav = 0.5; }

    void step(World& world) override {
        if (on_last_frame()) frame_speed = 0;
        if (closed) y = world.player1().y;
        // A catch that is dragged or knocked out of it leaves it nothing to hold.
        if (closed && !world.meets(*this, Kind::obj_player)) press = presses_to_open;
        if (forced() && !drop) let_go(world);
        if (drop) fly(*this, 20);
    }

    void let_go(World& world) {
        for (obj_player& p : Team(world)) {
            if (!p.in(state_bossintro)) continue;
            p.frame = 0;
            p.timers.start(obj_player::recovery_timer, 60);
            p.state = state_hurt;
        }
        drop = true;
        closed = false;
    }

    void touch(World& world, obj_player&) override {
        if (world.player1().in(state_gameover, state_timesup)) return;
        // Once it has let go, each prompt goes again at its first step: a flicker as it falls past.
        if (!world.player1().in(state_bossintro)) world.spawn<obj_press>(x, y - 75).ID = id;
        for (obj_player& p : Team(world)) {
            p.hsp = 0;
            if (!drop) hold(world, p);
        }
        if (frame == 0) frame_speed = 0.35;
        if (!forced()) closed = true;
    }

    void hold(World& world, obj_player& p) {
        if (!p.in(state_bossintro)) {
            p.sprite = p.spr_hurt;
            world.spawn(Kind::obj_spikehurteffect, p.x, p.y);
        }
        if (p.grounded && (p.key_jump || p.key_attack2 || p.key_slap2)) {
            p.vsp = -4;
            press += 2;
        }
        p.state = state_bossintro;
    }

    void outside_room(World& world) override { world.remove(*this); }
};

void obj_press::step(World& world) {
    const auto* trap = world.find<obj_beartrap>(ID);
    if (!trap || trap->forced()) world.remove(*this);
}

struct obj_bowlingball : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_bowlingball;

    bool falling = false;

    void step(World& world) override {
        if (!falling && player1_under(world, *this, 8, 200)) {
            falling = true;
            sprite = spr_bowlingballfall;
            vsp = 15;
            grav = 0.35;
        }
        if (falling) fly(*this, 30);
    }

    void touch(World& world, obj_player&) override {
        if (vsp <= 0) return;
        bounce_off_heads(world, *this);
        hsp = 5;
    }

    void outside_room(World& world) override {
        if (falling) world.remove(*this);
    }
};

// An arm that swings a blade round.
struct obj_pizzacutter1 : Instance {
    static constexpr Kind own_kind = Kind::obj_pizzacutter1;

    void step(World&) override { angle = floor(angle + 4) % 360; }
};

// An arm that pushes a blade down and pulls it up.
struct obj_pizzacutterthwomp1 : Body {
    static constexpr Kind own_kind = Kind::obj_pizzacutterthwomp1;

    bool ydown = true;

    void step(World& world) override {
        if (y >= ystart + 40) ydown = false;
        if (y <= ystart) ydown = true;
        vsp = ydown ? 1 : -1;
        scr_collide(world, *this);
    }
};

// The blade for either arm. It lies an arm's length from its origin, so turning swings it round.
struct obj_pizzacutter2 : obj_hurtbox {
    static constexpr Kind own_kind = Kind::obj_pizzacutter2;

    void room_start(World& world) override {
        if (const Instance* arm = world.meeting(*this, Kind::obj_pizzacutter1)) {
            x = arm->x;
            y = arm->y;
        }
    }

    void step(World& world) override {
        if (const Instance* arm = world.meeting(*this, Kind::obj_pizzacutter1)) angle = arm->angle;
        if (const Instance* arm = world.meeting(*this, Kind::obj_pizzacutterthwomp1)) {
            x = arm->x;
            y = arm->y + 120;
        }
    }
};

}  // namespace

void bounce_off_heads(World& world, Body& weight) {
    world.spawn(Kind::obj_stompeffect, weight.x, weight.y);
    for (obj_player& p : Team(world)) {
        p.frame = 0;
        p.state = state_stunned;
    }
    weight.vsp = -5;
    shake(world, 10, 30);
}

void add_hazards(KindTable& kinds) {
    kinds.add<obj_boilingsauce>({.sprite = spr_boilingsauce, .depth = 10});
    kinds.add<obj_risingboilingsauce>({.sprite = spr_boilingsauce, .depth = -100});
    kinds.add<obj_movingoutlet>({.sprite = spr_movingoutlet, .depth = 1});
    kinds.add<obj_beartrap>({.sprite = spr_beartrap, .frame_speed = 0, .depth = -8});
    kinds.add<obj_press>({.sprite = spr_press, .depth = -20});
    kinds.add<obj_bowlingball>({.sprite = spr_bowlingball});
    kinds.add<obj_pizzacutter1>({.sprite = spr_pizzacutter1, .depth = -2});
    kinds.add<obj_pizzacutterthwomp1>({.sprite = spr_pizzacutterthwomp1, .depth = behind_tiles});
    kinds.add<obj_pizzacutter2>(
        {.parent = Kind::obj_hurtbox, .sprite = spr_pizzacutter2, .depth = -3});
}

}  // namespace draskel
