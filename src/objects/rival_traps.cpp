// Glonk's ambushes: bombs, a pushed rock, a boulder, and fire in the hay.
#include "art/cast.hpp"
#include "art/traps.hpp"
#include "core/contact.hpp"
#include "core/enemy.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/forms.hpp"
#include "objects/blocks.hpp"
#include "objects/hazards.hpp"
#include "objects/particles.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Looks one pixel down, so a thing that rests on a solid counts without overlapping it.
bool on_solid(const World& world, const Instance& thing) {
    return world.meets(thing, Kind::obj_solid, 0, 1);
}

// However it ends, it explodes.
struct obj_bomb : Body {
    static constexpr Kind own_kind = Kind::obj_bomb;

    // It loses 0.5 a step, so the fuse burns for 100 steps. Halves are exact in binary, so the
    // count meets the test for exactly 0; a step such as 0.35 could miss it.
    Real countdown = 50;

    void create(World&) override { grav = 0.5; }
    void room_start(World& world) override { world.remove(*this); }
    void destroy(World& world) override { world.spawn(Kind::obj_bombexplosion, x, y); }

    void step(World& world) override {
        countdown -= 0.5;
        sprite = spr_rivalbomblit;
        // BombBlock breaks on touching an explosion, not a bomb, so the bomb has to put one beside
        // it.
        if (adjoins(world, *this, Kind::obj_bombblock)) world.spawn(Kind::obj_bombexplosion, x, y);
        // A bomb that has landed stops dead instead of sliding on until the fuse runs out.
        if (on_solid(world, *this)) hsp = 0;
        if (vsp < 12) vsp += grav;
        if (countdown == 0) return world.remove(*this);
        travel(world, x, hsp, 1, 0);
        travel(world, y, vsp, 0, 1);
    }

    // Along one axis, as far as a solid lets it; unlike a walker it climbs no slope.
    void travel(const World& world, Real& position, Real& speed, int across, int down) {
        const int way = sign(speed);
        // floor comes before abs, so a rise gets the longer move: at -4.5 the bomb climbs 5
        // pixels, at 4.5 it falls 4. At speed 0 the loop doesn't run.
        for (int left = std::abs(floor(speed)); left > 0; --left) {
            // Tested pixel by pixel from the place reached so far, so a fast bomb can't jump a
            // thin solid and comes to rest right against it.
            if (scr_solid(world, *this, x + way * across, y + way * down)) {
                speed = 0;
                return;
            }
            position += way;
        }
    }

    void contacts(World& world) override {
        // One explosion sets off the bombs it touches, and each of these leaves its own explosion
        // through destroy.
        if (world.meets(*this, Kind::obj_bombexplosion) || world.meets(*this, own_kind)) {
            world.remove(*this);
        }
    }
};

// All the throwers of a room have one bomb between them.
struct obj_glonkbombspawner : Instance {
    static constexpr Kind own_kind = Kind::obj_glonkbombspawner;

    bool canthrowbomb = true;

    void step(World& world) override {
        // At 0.35 frames a step, frame 2 lasts two or three steps, so the frame alone would allow
        // several throws. The flag and the test for a live bomb keep it to one.
        if (whole_frame() == 2 && canthrowbomb && !world.exists(Kind::obj_bomb)) lob(world);
        // Holds the last frame until a throw is allowed again. It reads the flag before the next
        // line renews it, so the picture moves on one step after the way is clear.
        frame_speed = on_last_frame() && !canthrowbomb ? 0 : 0.35;
        // While player 1 is in state_bombdras no new bomb comes, even though none is left in the
        // room.
        canthrowbomb = !world.exists(Kind::obj_bomb) && !world.player1().in(state_bombdras);
    }

    void lob(World& world) {
        scr_sound(world, sound_enemythrow);
        Body& bomb = world.spawn<obj_bomb>(x + 10 * image_xscale, y - 20);
        bomb.hsp = 4 * image_xscale;
        bomb.vsp = -5;
        canthrowbomb = false;
    }
};

// It is harmless at rest, while it is pushed and after its one hit; only the fall stuns. The speed
// that moves it along comes from obj_glonktrap_rock.
struct obj_glonkrock : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_glonkrock;

    bool falling = false;
    bool hit = false;

    void create(World&) override { grav = 0.8; }

    void step(World& world) override {
        // hit is never cleared, so a rock that has struck once can't count as falling again.
        falling = !hit && vsp > 0 && !on_solid(world, *this);
        // Uses the value of falling just found: a rock in the air loses its push and drops
        // straight down, and one on the ground stops when the pusher no longer meets it.
        if (falling || !world.meets(*this, Kind::obj_glonktrap_rock)) hsp = 0;
        scr_collide(world, *this);
    }

    void touch(World& world, obj_player&) override {
        if (!falling) return;
        hit = true;
        falling = false;
        bounce_off_heads(world, *this);
        // Follows bounce_off_heads so that this sprite has the last word, for the whole team and
        // not only the player who was hit.
        for (obj_player& p : Team(world)) p.sprite = spr_player_stunned;
    }
};

// Glonk pushes the rock over the edge and makes off.
struct obj_glonktrap_rock : Body {
    // Goes one way through three stages: it waits, it pushes once player 1 is within 200, and it
    // jumps off when the rock falls. Neither flag is cleared, so no stage comes twice.
    static constexpr Kind own_kind = Kind::obj_glonktrap_rock;
    static constexpr int pace = 3;

    bool pushing = false;
    bool jumpaway = false;

    void create(World&) override { grav = 0.5; }

    void step(World& world) override {
        if (!pushing && !jumpaway && player1_near(world, *this, 200)) {
            pushing = true;
            sprite = spr_glonktrap_push;
            hsp = pace * image_xscale;
        }
        // Looks ahead by its own speed, so the rock is set moving before the pusher runs into it.
        // All rocks of the room get the speed, but one that meets no pusher drops it in its own
        // step.
        if (world.meets(*this, Kind::obj_glonkrock, hsp)) {
            for (Body& rock : world.all<obj_glonkrock>()) rock.hsp = hsp;
        }
        const auto* rock = world.first<obj_glonkrock>();
        // A fall may already have ended on a player by now, which clears falling, so hit has to
        // count as well. Without a rock in the room the pointer is null and the pushing goes on.
        if (!jumpaway && rock && (rock->falling || rock->hit)) make_off();
        if (shows(spr_playerN_jump) && on_last_frame()) sprite = spr_playerN_fall;
        // Once it jumps, it no longer collides, so it drops through the floor and is removed
        // outside the room.
        jumpaway ? fly(*this) : scr_collide(world, *this);
    }

    void make_off() {
        jumpaway = true;
        play(spr_playerN_jump);
        // Turns first, since the speed is taken from the new facing: from image_xscale 1 it goes
        // to -1 and leaves at hsp -3.
        image_xscale = -image_xscale;
        hsp = pace * image_xscale;
        vsp = -5;
    }

    void outside_room(World& world) override { world.remove(*this); }
};

// Sleeps until the escape, rolls until a wall, and drops out of the room.
struct obj_boulder : Body {
    static constexpr Kind own_kind = Kind::obj_boulder;

    bool activated = false;
    bool hitwall = false;

    void step(World& world) override {
        // activated stays set, so the boulder rolls on even when the player gets away from it.
        if (world.global.panic && player1_near(world, *this, 100)) {
            activated = true;
            grav = 0.5;
            frame_speed = 0.35;
        }
        if (activated && !hitwall) roll(world);
        // roll may have set hitwall just now, in which case the hop starts in this same step. From
        // then on no floor holds the boulder.
        hitwall ? fly(*this) : scr_collide(world, *this);
    }

    void roll(World& world) {
        // Contact lasts for many steps; without the test for state_stunned, each of them would
        // start the squished picture anew.
        if (world.meets(*this, Kind::obj_player) && !world.player1().in(state_stunned)) {
            for (obj_player& p : Team(world)) {
                p.state = state_stunned;
                p.play(p.spr_squished);
            }
        }
        // On a slope or a platform too: one that lay still would pin a player for good.
        if (!grounded) return;
        if (vsp > 0) hsp = 8 * image_xscale;
        // A slope ahead is no wall, even where a solid is met too, so the boulder can go on up it.
        if (world.meets(*this, Kind::obj_solid, hsp) && !world.meets(*this, Kind::obj_slope, hsp)) {
            hitwall = true;
            hsp = 0;
            vsp = -5;
        }
    }

    void outside_room(World& world) override { world.remove(*this); }
};

// Its explosion is only for show.
struct obj_glonkdynamite : Instance {
    static constexpr Kind own_kind = Kind::obj_glonkdynamite;

    void create(World& world) override { visible = world.global.panic; }

    void step(World& world) override {
        visible = world.global.panic;
        if (shows(spr_dynamiteexplosion) && on_last_frame()) world.remove(*this);
    }

    void contacts(World& world) override {
        for (const obj_boulder& boulder : world.all<obj_boulder>()) {
            // Only a boulder that is already awake sets it off, and the test for the unlit sprite
            // keeps a longer contact from starting the explosion again.
            if (boulder.activated && shows(spr_dynamite) && touches(boulder)) {
                play(spr_dynamiteexplosion);
            }
        }
    }
};

// Its sprite tells whether it is whole, catching fire or burning.
struct obj_haystack : Instance {
    static constexpr Kind own_kind = Kind::obj_haystack;

    static void kindle(Instance& hay) {
        // Only whole hay takes fire, so a burning neighbour can't send a stack back to its first
        // flames at every step.
        if (hay.shows(spr_haystack)) hay.play(spr_haystackburningup);
    }

    void step(World& world) override {
        for (const obj_baddie& peasant : world.all<obj_baddie>(Kind::obj_peasanto)) {
            // The hay is a solid that a peasant can't enter, so the test looks ahead by the speed
            // of the charge.
            if (peasant.in(state_charge) && would_touch(peasant, peasant.hsp, 0, *this)) {
                kindle(*this);
            }
        }
        // Stands before the change to burning, so a stack passes the fire on only from the step
        // after, though it scorches at once. This makes the fire cross a row stack by stack.
        if (shows(spr_haystackburning)) spread(world);
        if (shows(spr_haystackburningup) && on_last_frame()) sprite = spr_haystackburning;
        if (shows(spr_haystackburning)) scorch(world);
    }

    void spread(const World& world) const {
        for (const auto& [dx, dy] : four_sides) {
            if (Instance* next = world.meeting(*this, own_kind, dx, dy)) kindle(*next);
        }
    }

    void scorch(const World& world) const {
        if (!bears_a_player(world, *this)) return;
        // Player 1's state decides for the whole team: someone already on fire isn't lit again,
        // and state_knightdras isn't lit at all.
        if (world.player1().in(state_fireass, state_knightdras)) return;
        for (obj_player& p : Team(world)) set_alight(p, -5);
    }
};

struct obj_glonkmatch : Body {
    static constexpr Kind own_kind = Kind::obj_glonkmatch;

    void create(World&) override {
        vsp = -2;
        grav = 0.5;
    }
    void step(World&) override { fly(*this); }

    void contacts(World& world) override {
        if (Instance* hay = world.meeting(*this, Kind::obj_haystack)) {
            // Doesn't go through kindle, so hay that already burns begins again with catching
            // fire.
            hay->play(spr_haystackburningup);
            world.remove(*this);
        }
    }
};

struct obj_glonkhotair : Instance {
    static constexpr Kind own_kind = Kind::obj_glonkhotair;

    bool goingup = false;

    void step(World& world) override {
        // The throw happens once: the sprite guards it while it plays, and goingup for good
        // afterwards.
        if (!goingup && !shows(spr_glonkhotairthrow) && player1_near(world, *this, 800)) {
            play(spr_glonkhotairthrow);
        }
        if (shows(spr_glonkhotairthrow)) throw_match(world);
        if (goingup) y -= 5;
    }

    void throw_match(World& world) {
        // Frame 4 lasts more than one step, and the match still in the air keeps it from throwing
        // a second.
        if (whole_frame() == 4 && !world.exists(Kind::obj_glonkmatch)) {
            world.spawn(Kind::obj_glonkmatch, x - 10 * image_xscale, y);
        }
        if (!on_last_frame()) return;
        sprite = spr_glonkhotair;
        goingup = true;
    }

    void outside_room(World& world) override { world.remove(*this); }
};

}  // namespace

void add_rival_traps(KindTable& kinds) {
    kinds.add<obj_bomb>({.sprite = spr_rivalbomb, .depth = -1});
    kinds.add<obj_glonkbombspawner>({.sprite = spr_glonkbombspawner, .depth = 1});
    kinds.add<obj_glonkrock>({.sprite = spr_glonkrock});
    kinds.add<obj_glonktrap_rock>(
        {.sprite = spr_playerN_idle, .mask = standing_mask, .frame_speed = 0.35});
    // Its picture stands still until the step that wakes it sets a speed.
    kinds.add<obj_boulder>({.sprite = spr_boulder, .frame_speed = 0, .depth = -10});
    kinds.add<obj_glonkdynamite>({.sprite = spr_dynamite, .depth = -11});
    kinds.add<obj_haystack>(fixed_solid(spr_haystack));
    kinds.add<obj_glonkmatch>({.sprite = spr_glonkmatch, .depth = 2});
    kinds.add<obj_glonkhotair>({.sprite = spr_glonkhotair, .depth = 1});
}

}  // namespace draskel
