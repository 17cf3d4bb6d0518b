// Enemies that are no obj_baddie: hazards, quakes and taunts pass them by, and they do their own
// hurting.
#include <algorithm>

#include "art/cast.hpp"
#include "art/enemies.hpp"
#include "core/signals.hpp"
#include "enemies/brawl.hpp"
#include "enemies/collision_box.hpp"
#include "enemies/deaths.hpp"
#include "moves/forms.hpp"
#include "player/damage.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Both states turn a touch into a kill for the piraneapple: such a player is not bitten.
bool rams(const obj_player& p) { return p.in(state_mach3, state_handstandjump); }

// A pineapple that flies on its leaves. Once awake it homes in on player 1 through any wall,
// overshoots and swings back.
struct obj_piraneapple : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_piraneapple;

    // Speed without a sign. The direction comes from image_xscale and `turning`; home_in() moves
    // the value in steps of 0.1, up to about 8.
    Real movespeed;
    bool turning = false;  // it has turned its face, and is still braking
    bool attack = false;

    // Faces left from the start, and again at every room start.
    void create(World&) override { image_xscale = -1; }

    void room_start(World& world) override {
        image_xscale = -1;
        // destroy() looks at the same list and returns early, so one that is taken away here gets
        // no fanfare.
        if (world.global.baddieroom.has(*this)) world.remove(*this);
    }

    void step(World& world) override {
        const obj_player& prey = world.player1();
        // While it brakes it already faces the new way but still drifts the old one. At speed 3 to
        // the right, a player who slips past on the left flips image_xscale to -1 and sets
        // `turning`; the next hsp is still 3, and only when the speed has run down to 0 does it
        // set off to the left.
        hsp = (turning ? -image_xscale : image_xscale) * movespeed;
        // Wakes within 400 pixels to either side, at any height above it or less than 200 below.
        // Nothing here clears `attack`, so it keeps hunting however far the player then runs.
        if (abs(prey.x - x) < 400 && prey.y < y + 200) attack = true;
        if (attack) home_in(prey);
        if (movespeed == 0) turning = false;
        // The test for equal x is needed because sign() would give 0 there, which matches neither
        // facing and would flip it on the spot.
        if (prey.x != x && sign(prey.x - x) != image_xscale) {
            image_xscale = -image_xscale;
            turning = true;
        }
        // Position is changed directly, with no call to scr_collide, and that is what lets it pass
        // through walls. The floor keeps the vertical move whole: a vsp of 0.5 moves it 0 pixels,
        // one of -0.5 moves it 1 up.
        x += hsp;
        y += floor(vsp);
    }

    void contacts(World& world) override {
        Touchable::contacts(world);
        if (struck_by_weapon(world, *this)) world.remove(*this);
    }

    // The forms are asked for first because each pays in its own way: armour is lost, and a bomb
    // goes off where the player stands. A player who is hurt, bumped, in a cutscene or ramming is
    // not bitten.
    void touch(World& world, obj_player& p) override {
        if (p.in(state_knightdras)) {
            shed_armour(world, p);
            // Pushed towards the side the player is already on: at x 90 against 100 the direction
            // is -1.
            knock_out_of_form(p, p.x < x ? -1 : 1);
        } else if (p.in(state_bombdras) && !p.hurted) {
            world.spawn(Kind::obj_bombexplosion, p.x, p.y);
        } else if (!p.hurted && !p.cutscene && !p.in(state_hurt, state_bump) && !rams(p)) {
            bite(world, p);
        }
        if (rams(world.player1())) world.remove(*this);
    }

    void destroy(World& world) override {
        if (world.global.baddieroom.has(*this)) return;
        die_with_fanfare(world, *this, spr_piraneapple_dead);
        obj_player& p = world.player1();
        const auto mashes = {spr_player_suplexmash1, spr_player_suplexmash2, spr_player_suplexmash3,
                             spr_player_suplexmash4};
        // The pose is drawn at random, but a player who already shows one of the four keeps it, so
        // a further kill during the same move does not swap it.
        if (p.in(state_handstandjump) && std::ranges::count(mashes, p.sprite) == 0) {
            p.sprite = world.random.pick(mashes);
        }
    }

    // Vertical speed swings about the player's height in steps of 0.5 and stays between -4 and
    // 4.5. Horizontal speed grows while it flies forward and shrinks while it turns, which gives
    // the overshoot.
    void home_in(const obj_player& prey) {
        sprite = spr_piraneappleattack;
        if (y < prey.y && vsp <= 4) vsp += 0.5;
        if (y >= prey.y && vsp > -4) vsp -= 0.5;
        if (!turning && movespeed < 8) movespeed += 0.1;
        if (turning && movespeed != 0) movespeed -= 0.1;
    }

    void bite(World& world, obj_player& p) const {
        if (world.global.collect > 20) nibble(world, p, 2);
        if (world.global.collect == 10) nibble(world, p, 1);
        scr_soundeffect(world, sound_touchspike);
        knock_back(world, p, *this);
    }

    // Each piece is ten points.
    static void nibble(World& world, const obj_player& p, int pieces) {
        for (; pieces > 0; --pieces) {
            world.global.collect -= 10;
            Body& piece = world.spawn<Body>(Kind::obj_pizzaloss, p.x, p.y);
            piece.hsp = -p.xscale;
            piece.vsp = world.random.real(-6, -3);
        }
    }
};

// An old walnut who lets nobody past. Only armour or a flying enemy cracks him.
struct obj_grandpa : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_grandpa;

    void step(World&) override {
        // Nothing else ends the punch, and until the sprite is back to spr_grandpa further hits do
        // not restart the animation.
        if (shows(spr_grandpa_punch) && on_last_frame()) play(spr_grandpa);
    }

    void contacts(World& world) override {
        Touchable::contacts(world);
        // An enemy reaches him through its collision box. It cracks him if it is in flight, or if
        // player 1 is in state_superslam, and it dies with him. Once he is removed active() fails,
        // so the remaining boxes are passed over and kill nothing more.
        for (Instance* box : world.all_meeting(*this, Kind::obj_baddiecollisionbox)) {
            const Baddie* enemy = enemy_in(world, *box);
            if (!active() || !enemy) continue;
            if (!enemy->in_flight() && !world.player1().in(state_superslam)) continue;
            kill_through(world, *box);
            world.remove(*this);
        }
    }

    // Order matters: armour breaks him before anything else is asked. An unhurt bombdras and the
    // boxxed and cheesed forms simply pass, and a player still reeling in state_hurt or state_bump
    // is not punched again at each step of contact.
    void touch(World& world, obj_player& p) override {
        if (p.cutscene) return;
        if (p.in(state_knightdras, state_knightdrasslopes)) return world.remove(*this);
        if (p.in(state_bombdras) && !p.hurted) return;
        if (p.in(state_boxxeddras, state_cheesedras, state_cheesedrasstick)) return;
        if (!p.in(state_hurt, state_bump)) punch(world, p);
    }

    void destroy(World& world) override {
        // When go_out_with_a_bang() says no, there is neither a corpse nor a step on the combo.
        if (!go_out_with_a_bang(world, *this)) return;
        throw_corpse(world, *this, spr_grandpa_dead);
        ++world.global.combo;
    }

    // Always the way that he faces, and blinking is no protection.
    void punch(World& world, obj_player& p) {
        if (!shows(spr_grandpa_punch)) play(spr_grandpa_punch);
        p.xscale = -sign(image_xscale);
        p.hsp = sign(image_xscale) * 10;
        knock_back(world, p, *this);
        lose_points(world, p, 12);
    }
};

}  // namespace

void add_loners(KindTable& kinds) {
    kinds.add<obj_piraneapple>({.sprite = spr_piraneapple});
    kinds.add<obj_grandpa>({.sprite = spr_grandpa});
}

}  // namespace draskel
