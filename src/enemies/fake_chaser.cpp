// A wind-up rag doll of Draskel that follows him through the escape. Its grab is the only thing
// in the game that costs health.
#include "art/bosses.hpp"
#include "art/moves.hpp"
#include "core/footing.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "player/damage.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

bool can_be_caught(const World& world, const obj_player& p) {
    // Player 1 in state_gameover protects whoever is asked about; the other tests look at p alone.
    return !world.player1().in(state_gameover) && !p.in(state_hurt, state_bump) && !p.hurted &&
           !p.cutscene;
}

// A carried gun is lost in place of the health.
void take_health(World& world, const obj_player& p) {
    // Both the gun and the health are shared: it is player 1's shotgunAnim that counts, whoever
    // was caught, but the dropped gun appears where the victim is.
    if (!world.player1().shotgunAnim) {
        --world.global.playerhealth;
        return;
    }
    world.player1().shotgunAnim = false;
    world.spawn(Kind::obj_knightdebris, p.x, p.y).play(spr_shotgun, 0.35);
}

struct obj_fakedraskel : Creature {
    static constexpr Kind own_kind = Kind::obj_fakedraskel;

    int appeartimer = 200;  // steps of the escape until it comes in where the player did
    Real start_x, start_y;
    Id caught = Id::none;

    void create(World&) override {
        state = state_idle;
        movespeed = 8;
        grav = 0.5;
    }

    void room_start(World& world) override {
        start_x = world.player1().x;
        start_y = world.player1().y;
        // Parked outside the room until appeartimer runs out. The entry point is noted now because
        // player 1 will have moved on by then.
        x = y = -100;
    }

    void step(World& world) override {
        if (world.global.panic) run_state(world);
        // Breakable blocks in its way are removed instead of jumped, which is why wall_ahead
        // doesn't count them as walls.
        if (Instance* block = world.meeting(*this, Kind::obj_destructibles, hsp)) {
            world.remove(*block);
        }
        // Counts only during the escape, since && skips the decrement otherwise. The 200th such
        // step gives 0; after that the count goes negative, so it comes in only once.
        if (world.global.panic && --appeartimer == 0) {
            x = start_x;
            y = start_y;
        }
        const obj_player& quarry = world.player1();
        // The dash needs the upright walk, exactly the same height and a gap under 200: 199 will
        // do, 200 won't. A crawling doll shows another sprite and so can't start one.
        if (shows(spr_fakedraskel_walk) && quarry.y == y && abs(quarry.x - x) < 200) {
            begin(state_hit, spr_fakedraskel_grabdash, 8);
        }
    }

    void end_step(World& world) override {
        // The move waits for the end of the step, so it uses the hsp that run_state worked out,
        // after the block ahead has been cleared.
        if (world.global.panic) scr_collide(world, *this);
    }

    void draw(World& world, Canvas& canvas) override {
        step_footing(world, *this, footing, in(state_walk) && hsp != 0);
        const Stance stood = stance(x, y, footing, style_of(*this));
        canvas.sprite(sprite, frame, stood.x, stood.y, stood.style);
    }

    void run_state(World& world) {
        // Worked out before the state runs, so a speed or a turn chosen by a state first shows in
        // the next step's move.
        hsp = image_xscale * movespeed;
        switch (state) {
            case state_idle: return scr_fakedraskel_idle(world);
            case state_walk: return scr_fakedraskel_walk(world);
            case state_jump: return scr_fakedraskel_jump(world);
            default: return scr_fakedraskel_hit(world);
        }
    }

    void scr_fakedraskel_idle(const World& world) {
        // Directly above or below the quarry the side is 0, and the old facing is kept, because a
        // scale of 0 would stop it dead.
        if (const int side = side_of_quarry(world)) image_xscale = side;
        if (finished(spr_fakedraskel_land)) play(spr_fakedraskel_idle);
        if (finished(spr_fakedraskel_idle)) begin(state_walk, spr_fakedraskel_walk, 8);
    }

    void scr_fakedraskel_walk(const World& world) {
        // Both heights must be blocked before it crawls. In a low passage it neither jumps nor
        // turns, but goes straight on until there is room overhead.
        const bool low = scr_solid(world, *this, x, y - 16) && scr_solid(world, *this, x, y - 32);
        sprite = low ? spr_fakedraskel_crawl : spr_fakedraskel_walk;
        movespeed = low ? 4 : 6;
        if (low) return;
        if (wall_ahead(world)) return begin(state_jump, spr_fakedraskel_jumpstart, 0);
        // It doesn't turn on the spot: it stands, and the idle state turns it, so doubling back
        // wins the player a whole idle animation.
        if (image_xscale != side_of_quarry(world)) stand();
    }

    void scr_fakedraskel_jump(const World& world) {
        if (finished(spr_fakedraskel_jumpstart)) {
            begin(state_jump, spr_fakedraskel_jump, 8);
            vsp = -15;
        }
        if (finished(spr_fakedraskel_jump)) play(spr_fakedraskel_fall);
        // Only the falling sprite can land, and that follows the whole jump animation, so the
        // floor it leaves isn't taken for a landing.
        if (shows(spr_fakedraskel_fall) && has_footing(world)) {
            begin(state_idle, spr_fakedraskel_land, 0);
        }
    }

    void scr_fakedraskel_hit(World& world) {
        for (obj_player& p : world.players()) {
            if (touches(p) && can_be_caught(world, p)) seize(world, p);
        }
        if (finished(spr_fakedraskel_grabattack)) {
            // The harm comes on the grab's last frame, long after the touch, so the victim is
            // looked up again and may be gone.
            if (auto* victim = world.find<obj_player>(caught)) maul(world, *victim);
            stand();
        }
        if (finished(spr_fakedraskel_grabdash)) stand();
    }

    // One victim at a time: a second would be left in the pose for ever.
    void seize(const World& world, obj_player& p) {
        if (shows(spr_fakedraskel_grabattack)) return;
        caught = p.id;
        begin(state_hit, spr_fakedraskel_grabattack, 0);
        // Someone already in state_backbreaker is noted as caught, but keeps their own pose and
        // place.
        if (p.in(state_backbreaker)) return;
        p.state = state_backbreaker;
        p.sprite = p.spr_hurt;
        p.y = y;
        p.x = x;
        // At arm's length, unless a wall is nearer.
        for (int out = 0; out < 50 && !scr_solid(world, p, p.x + image_xscale, y); ++out) {
            p.x += image_xscale;
        }
    }

    void maul(World& world, obj_player& p) const {
        // Asked again here because a cutscene or the end of the time may have begun since the
        // grab.
        if (p.cutscene || p.in(state_timesup)) return;
        // Tested before knock_back, which may change the victim's state.
        if (!p.in(state_hurt)) scr_soundeffect(world, sound_touchspike);
        knock_back(world, p, *this);
        lose_points(world, p, 12);
        take_health(world, p);
    }

    void begin(State next, Sprite animation, Real speed) {
        state = next;
        play(animation);
        movespeed = speed;
    }
    void stand() { begin(state_idle, spr_fakedraskel_idle, 0); }

    bool finished(Sprite animation) const { return shows(animation) && on_last_frame(); }
    int side_of_quarry(const World& world) const { return sign(world.player1().x - x); }

    bool wall_ahead(const World& world) const {
        // With hsp 6 it looks 6 ahead, and also 12 ahead and 1 up, so a lip one unit high isn't
        // taken for a wall. Standing on a slope rules out the jump too.
        return world.meets(*this, Kind::obj_solid, 2 * hsp, -1) &&
               world.meets(*this, Kind::obj_solid, hsp) &&
               !world.meets(*this, Kind::obj_slope, 0, 1) &&
               !world.meets(*this, Kind::obj_destructibles, hsp);
    }

    bool has_footing(const World& world) const {
        const auto on = [&](Kind ground) { return world.meets(*this, ground, 0, 1); };
        return on(Kind::obj_solid) || on(Kind::obj_slope) || on(Kind::obj_platform);
    }
};

}  // namespace

// With the low mask it fits wherever a player can crawl.
void add_fake_chaser(KindTable& kinds) {
    kinds.add<obj_fakedraskel>({.sprite = spr_fakedraskel_idle, .mask = crouch_mask, .depth = -1});
}

}  // namespace draskel
