// The ravoderad, a dinner that chases its cook through walls until it meets a banana peel, and
// what else belongs in its hall.
#include "art/bosses.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "enemies/missiles.hpp"
#include "objects/blocks.hpp"
#include "objects/particles.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Goes from waiting to fright, charge and fall. `screamintro` marks the fright as done and `dead`
// the fall; the charge has no flag of its own and is read from the sprite.
struct obj_ravoderad : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_ravoderad;
    static constexpr int least_speed = 5;

    bool screamintro = false;  // the players have been given their fright
    bool dead = false;
    // The pace for the next step, a whole number of at least least_speed.
    int spd = 0;

    // Any change of sprite ends the charge. The bow wave and the pepper bomb spawner ask this too,
    // so the charging sprite must stay in place for as long as the boss runs.
    bool charging() const { return shows(spr_ravoderad_charge); }

    void create(World&) override { grav = 0.5; }
    // The deed is recorded on removal, not at the slip, and room_start() reads it to keep a beaten
    // boss from coming back.
    void destroy(World& world) override { world.global.saveroom.add(UsedList::Deed::draskah); }

    void room_start(World& world) override {
        if (world.global.saveroom.has(UsedList::Deed::draskah)) world.remove(*this);
    }

    // It is always half a pixel slower than a runner, so only stumbles let it catch up.
    void step(World& world) override {
        const obj_player& quarry = world.player1();
        // Uses the speed worked out in the step before, so it answers the player one step late. A
        // quarry at 8.7 gives a spd of 8 and then a move of 7.5; one at 3 gives 5 and a move of
        // 4.5. It adds to x and asks no terrain, so the charge runs to the right through
        // everything.
        if (charging()) x += spd - Real(0.5);
        spd = charging() && quarry.movespeed > least_speed ? floor(quarry.movespeed) : least_speed;

        // Waits until player 1 is through the door, as the fright overwrites the player's state.
        if (!screamintro && !quarry.in(state_comingoutdoor)) frighten_players(world);
        // The fright puts the players in state_backbreaker, so the charge holds off until player 1
        // has come out of it. The test for charging() keeps a new wave from being made at each
        // step, and the one for `dead` keeps the hurt sprite from being taken for a boss yet to
        // start.
        if (screamintro && !quarry.in(state_backbreaker) && !charging() && !dead) {
            world.spawn(Kind::obj_ravoderadcharge, x, y);
            sprite = spr_ravoderad_charge;
        }
        if (dead) tumble();
    }

    void contacts(World& world) override {
        // A fallen boss catches nobody, breaks no china and slips on nothing more.
        if (dead) return;
        Touchable::contacts(world);
        for (Instance* block : world.all_meeting(*this, Kind::obj_ravoderaddestroyable)) {
            world.remove(*block);
        }
        for (obj_slipnslide& peel : world.all<obj_slipnslide>()) {
            // A peel that has already dropped is falling away and no longer counts. One is enough,
            // so the search ends there.
            if (!peel.drop && touches(peel)) return slip_on(world, peel);
        }
    }

    void touch(World& world, obj_player& p) override {
        // Without this the same player would be thrown up again at each step of contact.
        if (p.in(state_ejected)) return;
        world.spawn(Kind::obj_bangeffect, p.x, p.y);
        spawn_many(world, 6, Kind::obj_slapstar, p.x, p.y);
        p.state = state_ejected;
        p.vsp = -10;
    }

    void outside_view(World& world) override {
        // A living boss may be left behind off screen and still gives chase. Only the fallen one
        // is cleared away, which is also what records the deed.
        if (!dead) return;
        world.remove_all(Kind::obj_ravoderadcharge);
        world.remove(*this);
    }

    void frighten_players(const World& world) {
        screamintro = true;
        for (obj_player& p : Team(world)) {
            p.xscale = -1;
            p.state = state_backbreaker;
            p.play(p.spr_bossintro);
        }
    }

    // Leaves the key where it fell and takes the peel down with it. The hurt sprite makes
    // charging() false, so step() stops moving it; hsp takes over the last spd and fly() carries
    // the body on at that pace.
    void slip_on(World& world, obj_slipnslide& peel) {
        world.spawn(Kind::obj_key, x, y);
        dead = peel.drop = true;
        play(spr_ravoderad_hurt, 0);
        hsp = spd;
    }

    void tumble() {
        fly(*this);
        angle += 3;
    }
};

// The wave of air that it pushes along.
struct obj_ravoderadcharge : Instance {
    static constexpr Kind own_kind = Kind::obj_ravoderadcharge;

    void step(World& world) override {
        const auto* boss = world.first<obj_ravoderad>();
        // It needs no order to end: the boss's change of sprite, or its removal, is enough.
        if (!boss || !boss->charging()) return world.remove(*this);
        image_xscale = boss->image_xscale;
        x = boss->x + image_xscale * 35;
        y = boss->y + 20;
    }
};

// Stacked china: a wall to the players, and none to the boss.
struct obj_ravoderaddestroyable : Block {
    static constexpr Kind own_kind = Kind::obj_ravoderaddestroyable;

    obj_ravoderaddestroyable() : Block({.secret = true, .fragment_sprite = spr_chinadebris}) {}

    void shatter(World& world) override {
        scr_soundeffect(world, {sfx_breakblock1, sfx_breakblock2});
    }
};

struct obj_pepperbombspawner : Instance {
    static constexpr Kind own_kind = Kind::obj_pepperbombspawner;
    static constexpr Timer bomb_timer{0};
    static constexpr int interval = 500;

    bool start = false;

    void step(World& world) override {
        const auto* boss = world.first<obj_ravoderad>();
        if (!boss) return world.remove(*this);
        // `start` lets the timer be set once. Without it every step of the charge would wind it
        // back to 500 and no bomb would come.
        if (start || !boss->charging()) return;
        start = true;
        timers.start(bomb_timer, interval);
    }

    // Sets the timer again after each bomb. The first comes 500 steps after the charge is noticed
    // and the others 500 apart, until the boss is gone and step() removes the spawner.
    void on_timer(World& world, Timer) override {
        world.spawn(Kind::obj_ravoderadbomb, x, y);
        timers.start(bomb_timer, interval);
    }
};

// A peppercorn with a fuse. It hangs harmless for a moment, then drops and runs.
struct obj_ravoderadbomb : Body {
    static constexpr Kind own_kind = Kind::obj_ravoderadbomb;
    static constexpr Timer arming_timer{0};

    bool drop = false;

    void create(World& world) override {
        grav = 0.5;
        // The way it will run is settled here, from where player 1 stands now, and is not looked
        // at again.
        image_xscale = side_of(world.player1(), *this);
        world.spawn(Kind::obj_bangeffect, x, y);
        timers.start(arming_timer, 50);
    }

    // Bombs do not last into a new start of the room; the spawner makes fresh ones.
    void room_start(World& world) override { world.remove(*this); }
    void on_timer(World&, Timer) override { drop = true; }

    void step(World& world) override {
        // The run begins on the ground, so a bomb drops straight down first.
        if (grounded) hsp = image_xscale * 5;
        // Everything that moves it or sets it off comes after this line. For its first 50 steps it
        // therefore hangs in the air and can be touched without harm.
        if (!drop) return;
        if (world.meets(*this, Kind::obj_player)) {
            world.spawn(Kind::obj_bombexplosion, x, y);
            return world.remove(*this);
        }
        // A hallway swallows it with no explosion.
        if (world.meets(*this, Kind::obj_hallway)) return world.remove(*this);
        scr_collide(world, *this);
    }
};

}  // namespace

void add_ravoderad(KindTable& kinds) {
    kinds.add<obj_ravoderad>({.sprite = spr_ravoderad_wait, .depth = -1});
    kinds.add<obj_ravoderadcharge>({.sprite = spr_ravoderad_bowwave, .depth = -2});
    kinds.add<obj_ravoderaddestroyable>(
        {.parent = Kind::obj_solid, .sprite = spr_ravoderaddestroyable, .depth = 1, .fixed = true});
    kinds.add<obj_pepperbombspawner>({.sprite = spr_pepperbombspawner, .depth = -1});
    kinds.add<obj_ravoderadbomb>({.sprite = spr_ravoderadbomb, .mask = crouch_mask});
}

}  // namespace draskel
