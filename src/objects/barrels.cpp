// Barrels: to knock away, to climb into, and afloat.
#include "art/gimmicks.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Lets a running player knock barrels away, and lets the team ride in the kind that has room
// inside. A `Barrel` boarded from above, or an `obj_barrelfloat` once its timer has run out,
// passes the whole team through `climb_in` and removes itself. Player 1's state decides for
// everybody. The `barrel` flag set here also stops a float from boarding somebody who already
// wears one, and tells `BarrelSpawner` that its barrel is in use and not lost.
void climb_in(obj_player& p, State state) {
    p.state = state;
    p.frame = 0;
    p.barrel = true;
    p.vsp = 10;
}

struct Barrel : Body {
    bool bounce = false;  // knocked, and not yet landed

    bool has_room_inside() const { return kind == Kind::obj_transformbarrel; }

    void create(World&) override { grav = 0.4; }

    void step(World& world) override {
        if (has_room_inside() && is_boarded(world)) {
            for (obj_player& p : Team(world)) climb_in(p, state_barrelcrouch);
            return world.remove(*this);
        }
        if (vsp < 12) vsp += grav;
        // Landing is settled before the knock. The other way round, a barrel knocked off the
        // ground would still count as grounded and lose its speed and `bounce` at once.
        if (grounded) {
            hsp = 0;
            bounce = false;
        }
        for (const int way : {1, -1}) {
            if (!bounce && is_run_into(world, way)) knock(world, way);
        }
        scr_collide(world, *this);
    }

    // Player 1 has to be within 8 pixels of the middle and in one of three calm states, so a
    // barrel at x 100 takes a player from 92 to 108.
    bool is_boarded(const World& world) const {
        const obj_player& p = world.player1();
        return bears_a_player(world, *this) && abs(p.x - x) <= 8 &&
               p.in(state_normal, state_crouch, state_mach1);
    }

    // It goes by the way the player's mask is turned, which only barrels and hooks change.
    bool is_run_into(const World& world, int way) const {
        const obj_player& p = world.player1();
        const bool running = p.in(state_mach1, state_mach2) || (way == 1 && p.in(state_mach3));
        // A whole stride ahead, or the run would stop at it as at any wall.
        const Real reach = max(5, p.hsp * way + 1);
        return running && p.image_xscale == way &&
               world.meets(*this, Kind::obj_player, -reach * way);
    }

    void knock(World& world, int way) {
        const int hop = has_room_inside() ? 3 : 5;
        hsp = hop * way;
        vsp = -hop;
        bounce = true;
        for (obj_player& p : Team(world)) {
            p.state = state_tackle;
            p.frame = 0;
            if (way == 1 || !has_room_inside()) p.mach2 = 0;
        }
        world.audio.set_gain(sfx_bump, 0.7);
        sound_unless_playing(world, sfx_bump);
    }

    void outside_view(World& world) override {
        // A barrel still at its start stays for the player's return. One that has moved goes,
        // which leaves a spawner free to replace it.
        if (x != xstart || y != ystart) world.remove(*this);
    }
};

// What a player leaves on the water by jumping out.
struct obj_barrelfloat : Body {
    static constexpr Kind own_kind = Kind::obj_barrelfloat;
    static constexpr Timer boarding_timer{0};

    bool enterbarrel = false;

    // For the first 10 steps nobody can board, or the player who has just jumped out would be
    // taken straight back in.
    void create(World&) override { timers.start(boarding_timer, 10); }
    void on_timer(World&, Timer) override { enterbarrel = true; }

    void step(World& world) override {
        if (is_boarded(world)) return take_aboard(world);
        // Upward speed builds by 1 a step in the water and is dropped on the first step out, so it
        // doesn't carry the float on into the air.
        vsp = world.meets(*this, Kind::obj_water2) ? vsp - 1 : 0;
        scr_collide(world, *this);
    }

    bool is_boarded(const World& world) const {
        const obj_player& p = world.player1();
        return enterbarrel && p.y < y && !p.barrel && !p.in(state_hurt) &&
               world.meets(*this, Kind::obj_player);
    }

    void take_aboard(World& world) {
        for (obj_player& p : Team(world)) {
            climb_in(p, state_barrelnormal);
            p.x = x;
            // The barrel goes on the way it floated: it faces, runs and rolls along `xscale`.
            p.image_xscale = image_xscale;
            p.xscale = image_xscale < 0 ? -1 : 1;
        }
        world.remove(*this);
    }

    void outside_view(World& world) override { world.remove(*this); }
};

// Replaces a lost barrel while nobody is looking.
struct BarrelSpawner : Instance {
    Kind makes;

    explicit BarrelSpawner(Kind makes) : makes(makes) {}

    void room_start(World& world) override { world.spawn(makes, x, y); }

    void step(World& world) override {
        const bool worn = makes == Kind::obj_transformbarrel && world.player1().barrel;
        // `exists` asks about the whole room, so one barrel of this kind, or one float, holds back
        // every spawner of the kind.
        const bool lost = !worn && !world.exists(makes) && !world.exists(Kind::obj_barrelfloat);
        const Box view = world.view();
        // The 50 pixels on each side keep a new barrel from appearing right at the edge of the
        // view.
        const Box sight{view.left - 50, view.top, view.right + 50, view.bottom};
        if (lost && !sight.contains(x, y)) world.spawn(makes, x, y);
    }
};

}  // namespace

void add_barrels(KindTable& kinds) {
    constexpr Box staves{-19, 6, 19, feet};
    // Both barrel kinds and their spawners share this mask. The barrels share one class too, and
    // `has_room_inside` tells them apart by `kind`.
    kinds.add(Kind::obj_barrel, Barrel{},
              {.parent = Kind::obj_solid, .sprite = spr_barrel, .mask = staves});
    kinds.add(Kind::obj_transformbarrel, Barrel{},
              {.parent = Kind::obj_solid, .sprite = spr_transformbarrel, .mask = staves});
    kinds.add<obj_barrelfloat>({.sprite = spr_barrelfloat, .mask = crouch_mask});
    kinds.add(Kind::obj_barrelspawner, BarrelSpawner(Kind::obj_barrel), {.mask = staves});
    kinds.add(Kind::obj_transformbarrelspawner, BarrelSpawner(Kind::obj_transformbarrel),
              {.mask = staves});
}

}  // namespace draskel
