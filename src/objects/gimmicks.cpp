// What changes how a player moves: ladders, springs, pads and floors that can't be trusted.
#include "objects/gimmicks.hpp"

#include "art/cast.hpp"
#include "art/gimmicks.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/forms.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr Box cell{0, 0, cell_size, cell_size};

// The room's tiles show it.
struct obj_ladder : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_ladder;

    void step(World& world) override {
        for (obj_player& p : Team(world)) {
            if (climbs_down(world, p)) take(world, p, p.y + 5);
        }
    }

    void touch(World& world, obj_player& p) override {
        const bool free = p.in(state_normal, state_mach1, state_mach2, state_mach3, state_jump,
                               state_shotgunjump, state_highjump);
        if (!free || !p.key_up || p.ladderbuffer != 0) return;
        if (take(world, p, p.y)) p.mach2 = 0;
    }

    bool climbs_down(const World& world, const obj_player& p) const {
        const bool ducks = p.in(state_crouch) ||
                           (p.character == Character::vexo && p.in(state_normal, state_mach1));
        return ducks && p.key_down && stands_on(p, *this) &&
               world.meets(p, Kind::obj_platform, 0, 1);
    }

    // Climbing goes by two pixels, so only an even height arrives level with the top. A foot may
    // stand on a slope, which the player is lifted out of rather than left in for good; with no
    // room at all, the ladder is not taken.
    bool take(const World& world, obj_player& p, Real y) const {
        const State before = p.state;
        p.state = state_ladder;  // which goes through platforms
        const Real centre = x + cell_size / 2;
        for (int lift = 0; lift <= cell_size; lift += 2) {
            if (scr_solid_player(world, p, centre, 2 * floor(y / 2) - lift)) continue;
            p.x = centre;
            p.y = 2 * floor(y / 2) - lift;
            return true;
        }
        p.state = before;
        return false;
    }
};

// Rests on its first frame, and plays through once when it is set off.
template <class Base>
struct Springy : Base {
    void boing() { this->play(this->sprite, 0.35); }
    void animation_end(World&) override { this->play(this->sprite, 0); }
};

struct obj_superspring : Springy<Touchable<>> {
    static constexpr Kind own_kind = Kind::obj_superspring;

    void create(World&) override {
        frame = 5;
        frame_speed = 0.5;
    }

    void touch(World& world, obj_player&) override {
        for (obj_player& p : Team(world)) {
            if (!p.in(state_Sjump)) launch(world, p);
        }
    }

    void launch(World& world, obj_player& p) {
        if (armoured(p)) shed_armour(world, p);
        if (p.in(state_bombdras)) world.spawn(Kind::obj_bombexplosion, p.x, p.y);
        scr_sound(world, sound_superjumprelease);
        p.sprite = p.spr_superjump;
        p.state = state_Sjump;
        p.vsp = -10;
        boing();
    }
};

struct obj_sidesuperspring : Springy<Touchable<>> {
    static constexpr Kind own_kind = Kind::obj_sidesuperspring;

    void touch(World& world, obj_player&) override {
        frame_speed = 0.35;
        for (obj_player& p : Team(world)) {
            p.xscale = sign(image_xscale);
            p.movespeed = max(p.movespeed, 10);
        }
    }
};

struct obj_tomatoblock : Springy<Instance> {
    static constexpr Kind own_kind = Kind::obj_tomatoblock;

    void step(World& world) override {
        for (obj_player& p : Team(world)) {
            if (stands_on(p, *this) && !p.in(state_gameover)) bounce(world, p);
        }
    }

    void bounce(World& world, obj_player& p) {
        p.vsp = -11;
        if (p.key_jump2) {
            for (obj_player& each : Team(world)) each.vsp = -20;
        }
        if (p.in(state_jump)) p.sprite = p.spr_superjump;
        boing();
    }
};

struct obj_balloon : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_balloon;

    void touch(World& world, obj_player&) override {
        world.spawn(Kind::obj_balloonpop, x, y);
        world.remove(*this);
        for (obj_player& p : Team(world)) p.vsp = -10;
    }
};

struct obj_wetfloor : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_wetfloor;

    void touch(World& world, obj_player&) override {
        for (obj_player& p : Team(world)) {
            p.state = state_slipnslide;
            p.movespeed = max(p.movespeed, 8);
        }
    }
};

struct obj_iceblock : Instance {
    static constexpr Kind own_kind = Kind::obj_iceblock;

    void step(World& world) override {
        for (obj_player& p : Team(world)) {
            if (stands_on(p, *this)) put_on_ice(p);
        }
    }
};

// Points the other way once the escape has begun.
struct obj_dashpad : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_dashpad;
    static constexpr int boost = 14;

    bool turned = false;

    void create(World&) override {
        grav = 0.5;
        grounded = true;
    }

    void step(World& world) override {
        if (world.global.panic && !turned) {
            image_xscale = -image_xscale;
            turned = true;
        }
        scr_collide(world, *this);
    }

    void touch(World& world, obj_player&) override {
        for (obj_player& p : Team(world)) {
            if (!p.grounded) continue;
            if (p.in(state_mach1, state_mach2)) shift_up(world, p);
            if (!p.in(state_mach3)) continue;
            p.flash = true;
            p.movespeed = max(p.movespeed, boost);
            spawn_facing(world, Kind::obj_jumpdust, p.x, p.y, p.xscale);
        }
    }

    void shift_up(World& world, obj_player& p) const {
        p.xscale = sign(image_xscale);
        p.mach2 = 100;
        p.state = state_mach3;
        p.sprite = p.spr_mach4;
        p.movespeed = boost;
        spawn_facing(world, Kind::obj_jumpdust, p.x, p.y, p.xscale);
    }
};

struct obj_skateboard : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_skateboard;

    void create(World&) override { grav = 0.35; }

    void step(World& world) override {
        if (vsp < 30) vsp += grav;
        frame_speed = hsp != 0 ? 0.35 : 0;
        if (flanked_by(world, *this, Kind::obj_solid)) {
            world.spawn(Kind::obj_skateboarddebris1, x, y + 10);
            world.spawn(Kind::obj_skateboarddebris2, x, y + 10);
            return world.remove(*this);
        }
        scr_collide(world, *this);
    }

    void touch(World& world, obj_player&) override {
        if (world.player1().vsp <= 0) return;
        for (obj_player& p : Team(world)) {
            p.movespeed = 10;
            p.state = state_skateboard;
        }
        world.remove(*this);
    }
};

// Unseen while its machine is being ridden.
struct obj_washingmachinemount : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_washingmachinemount;

    void step(World& world) override {
        if (!world.player1().in(state_hookshot)) visible = true;
    }

    void touch(World&, obj_player& p) override {
        if (!visible || p.y >= y) return;
        p.play(spr_player_washingmount);
        p.state = state_hookshot;
        visible = false;
    }
};

}  // namespace

void put_on_ice(obj_player& p) {
    const bool knight = p.in(state_knightdras, state_knightdrasslopes);
    p.state = knight ? state_knightdrasslopes : state_slipnslide;
    p.movespeed = max(p.movespeed, 12);
}

void obj_destructibleplatform::step(World& world) {
    if (shows(spr_cheeseblock) && falling && on_last_frame()) {
        mask = {};
        frame_speed = 0;
        visible = false;
    }
    const Box space = cell.moved(round(x), round(y));
    if (!visible && --reset < 0 && !world.in_box(space, Kind::obj_player)) {
        reset = steps_away;
        falling = false;
        mask = cell;
        visible = true;
        play(spr_cheeseblockreform, 0.35);
    }
    if (shows(spr_cheeseblockreform) && on_last_frame()) play(spr_cheeseblock, 0);
}

void add_gimmicks(KindTable& kinds) {
    const auto cell_of = [](Sprite sprite, Real frame_speed) {
        return KindTraits{.parent = Kind::obj_solid,
                          .sprite = sprite,
                          .mask = cell,
                          .frame_speed = frame_speed,
                          .fixed = true};
    };
    kinds.add<obj_ladder>({.mask = cell, .depth = 2, .visible = false, .fixed = true});
    kinds.add<obj_superspring>({.sprite = spr_superspring});
    kinds.add<obj_sidesuperspring>({.sprite = spr_sidesuperspring, .frame_speed = 0});
    kinds.add<obj_tomatoblock>(cell_of(spr_tomatoblock, 0));
    kinds.add<obj_iceblock>(cell_of(spr_iceblock, 0.35));
    kinds.add(Kind::obj_railv, cell_of(spr_railv, -1));
    kinds.add<obj_balloon>({.sprite = spr_balloon});
    kinds.add<obj_wetfloor>({.sprite = spr_wetfloor});
    kinds.add<obj_dashpad>({.sprite = spr_dashpad});
    kinds.add<obj_skateboard>({.sprite = spr_skateboard});
    kinds.add<obj_washingmachinemount>({.sprite = spr_washingmachinemount});
    kinds.add<obj_destructibleplatform>(
        {.parent = Kind::obj_solid, .sprite = spr_cheeseblock, .mask = cell, .frame_speed = 0});
}

}  // namespace draskel
