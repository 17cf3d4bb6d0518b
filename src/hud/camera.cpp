// Places the view, runs the countdown, and draws the HUD's left corner and the clock.
#include "core/achievements.hpp"
#include "core/signals.hpp"
#include "hud/backgrounds.hpp"
#include "hud/overlay.hpp"
#include "levels/escape.hpp"
#include "music.hpp"
#include "objects/collectibles.hpp"

namespace draskel {

namespace {

constexpr int drain_interval = 3;

// Everything else is silenced first, since stopping all sounds afterwards would cut off the jingle
// too.
void play_death_jingle(World& world) {
    world.audio.stop_all();
    scr_soundeffect(world, mu_death);
}

struct Camera : obj_camera {
    Real p2pdistancex;  // in co-op, how far the view shifts toward the follower
    bool bang = false;  // this shove has knocked the old face off

    void room_start(World& world) override {
        Globals& global = world.global;
        // The camera is persistent, so a shake from the last room would otherwise go on in this
        // one.
        shake_mag = shake_mag_acc = 0;
        if ((global.panic || global.vexochallenge) && global.panicbg) scr_panicbg_init(world);
        // Turns the time left into steps spent. If maxwave is worth 120 seconds and the clock
        // shows 90, wave is worth 30 seconds and escape_share gives 0.25. Within this camera it is
        // set only on entering a room, so the share doesn't creep up as the clock runs.
        global.wave = global.maxwave - global.clock_seconds() * steps_per_second;
        // The room is drawn once before its first step.
        show_where_wanted(world);
        place_view(world);
    }

    void step(World& world) override {
        if (world.global.coop) lean_toward_follower(world);
        // The shove ends before knock_off_old_face is called below, which then clears bang in the
        // same step and is ready for the next shove.
        if (whole_frame() == 10) shoving = false;
        show_where_wanted(world);
        if (world.global.combo >= 10) award(world, &Globals::KAVOcombo10);
        knock_off_old_face(world);
        // Without ded, each step at zero would start the drain timer over, and it would never run
        // out.
        if (world.global.clock_seconds() <= 0 && !ded) begin_drain();
        if (world.global.panic) shake(world, 2, 3);
        shake_mag = approach(shake_mag, 0, shake_mag_acc);

        const obj_player& leader = world.leader();
        // On game over the view stays where it is, as place_view is not reached.
        if (leader.in(state_gameover)) return;
        const bool look_ahead = leader.in(state_mach3, state_machroll);
        // The look-ahead grows and shrinks by 2 a step. With xscale 1 it takes 50 steps to reach
        // 100, and turning round at full stretch takes 100 steps to reach -100.
        chargecamera = approach(chargecamera, look_ahead ? leader.xscale * 100 : 0, 2);
        place_view(world);
    }

    void on_timer(World& world, Timer timer) override {
        if (timer == tick_timer) tick(world.global);
        if (timer == drain_timer) drain(world);
    }

    // The picture darkens with the share of the escape that was spent on entering the room.
    void post_draw(World& world, Canvas& canvas) override {
        const Globals& global = world.global;
        if (!global.panic || !global.panicbg) return;
        // A share of 0 gives full opacity, 0.5 gives 0.67 and 1 gives 0.34, so the picture never
        // goes wholly dark.
        const Real opacity = 1 - 0.66 * escape_share(world);
        canvas.present({.opacity = static_cast<float>(opacity.value()), .fill_height = true});
    }

    void draw_gui(World& world, Canvas& canvas) override {
        const Globals& global = world.global;
        const obj_player& p = world.player1();
        draw_portrait(world, canvas, frame, see_through(world, portrait_box(), alpha));
        if (p.in(state_gameover)) return;
        // Fades the corner while player 1 is near the room's top left. The portrait has been drawn
        // by now, so it follows at the next drawing, while the inventory below uses the new value
        // at once.
        alpha = p.x < 200 && p.y < 200 ? 0.5 : 1;
        if (clock_runs(global)) {
            const Colour colour = global.clock_seconds() <= 30 ? colours::red : colours::white;
            draw_clock(world, canvas, global.minutes, global.seconds, 65, colour);
        }
        draw_inventory(world, canvas, frame, see_through(world, portrait_box(), alpha));
    }

    void show_where_wanted(const World& world) {
        switch (world.room()) {
            case Room::strongcold_endscreen:
            case Room::rank_room:
            case Room::timesuproom:
            case Room::Realtitlescreen:
            case Room::characterselect: visible = false; break;
            default: visible = true;
        }
    }

    void lean_toward_follower(const World& world) {
        const obj_player& leader = world.leader();
        const obj_player& follower = world.partner(leader);
        const Real half = hypot(follower.x - leader.x, follower.y - leader.y) / 2;
        // Half the straight distance, height included, though the shift is only sideways: a
        // follower 300 to the right and 400 below gives 250. At equal x the shift goes left.
        p2pdistancex = follower.x <= leader.x ? -half : half;
    }

    void knock_off_old_face(World& world) {
        if (!shoving) bang = false;
        // The face comes off at frame 3 of a shove, and bang holds off a second one on the frames
        // that follow.
        if (!shoving || frame < 3 || bang) return;
        bang = true;
        const obj_player& p = world.player1();
        const bool draskel_falls = !p.spotlight && p.character == Character::draskel;
        Body& face = world.spawn<Body>(Kind::obj_fallingHUDface, x, y);
        // The face is picked from player 1's present state. Draskel's falls to the left and
        // glonk's to the right.
        face.sprite = plain_face(draskel_falls ? Character::draskel : Character::glonk);
        face.hsp = draskel_falls ? world.random.real(-5, -1) : world.random.real(1, 5);
    }

    // A shake is only ever up and down, and may show a little beyond the room's edge.
    void place_view(World& world) const {
        // The reach is rounded once for all three rolls: a shake_mag of 2.6 gives whole numbers
        // from -3 to 3. They come from the world's own random numbers, so their order bears on how
        // a seeded run plays out.
        const auto jitter = [&, reach = round(shake_mag)] {
            return world.random.whole(-reach, reach);
        };
        const int shift = jitter();
        const int top_slack = jitter();
        const int bottom_slack = jitter();
        const obj_player& leader = world.leader();
        // Dropping out of co-op would otherwise leave the view off centre for good.
        const Real lead = chargecamera + (world.global.coop ? p2pdistancex : 0);
        // The limits jitter as well as the position, or a view resting against the room's top or
        // bottom would lose half of its shake. At the top, a shift of -3 with a top_slack of -2
        // puts the view at -2. Sideways the limits are the room's edges.
        world.move_view(
            clamp(leader.x - screen_width / 2 + lead, 0, world.room_width() - screen_width),
            clamp(leader.y - screen_height / 2 + shift, top_slack,
                  world.room_height() - screen_height + bottom_slack));
    }

    void tick(Globals& global) {
        // Started again before the test below, so that the timer keeps going while the clock
        // stands still and the countdown can resume.
        timers.start(tick_timer, steps_per_second);
        if (!clock_runs(global)) return;
        // From 2:00 the seconds fall to -1, which turns the clock to 1:59.
        if (--global.seconds < 0) {
            global.seconds = 59;
            --global.minutes;
        }
        charge_for_a_second(global);
    }

    // The tick gives way to the drain, so the clock is not taken below zero. The first loss comes
    // drain_interval steps later.
    void begin_drain() {
        timers.stop(tick_timer);
        timers.start(drain_timer, drain_interval);
        ded = true;
    }

    void drain(World& world) {
        Globals& global = world.global;
        // This comes first because losing the challenge or ejecting the players stops the timer
        // further down; started after them, the drain would carry on. If the clock no longer reads
        // 0, the timer is left to lapse.
        if (global.clock_seconds() == 0) timers.start(drain_timer, drain_interval);
        for (const obj_player& p : world.players()) {
            // A reference, so the penalty reaches the stored score. A player with nothing left is
            // passed over and drops no piece.
            int& score = global.score_of(p.number());
            if (score <= 0) continue;
            score -= time_penalty;
            Instance& piece = world.spawn(Kind::obj_pizzaloss, p.x, p.y);
            // Only the first player's piece gets a random sprite; any other keeps the one it was
            // spawned with.
            if (p.is_first()) piece.sprite = world.random.pick(drain_pieces);
        }
        if (global.vexochallenge && global.collect == 0) lose_challenge(world);
        if (global.miniboss) eject_players(world);
    }

    void lose_challenge(World& world) {
        for (obj_player& p : world.players()) {
            p.state = state_gameover;
            p.play(p.spr_deathstart);
        }
        play_death_jingle(world);
        timers.stop(drain_timer);
    }

    void eject_players(World& world) {
        for (obj_player& p : world.players()) {
            world.spawn(Kind::obj_bangeffect, p.x, p.y);
            spawn_many(world, 6, Kind::obj_slapstar, p.x, p.y);
            p.state = state_ejected;
            p.vsp = -10;
        }
        play_death_jingle(world);
        timers.stop(drain_timer);
        // With the flag cleared, a later drain doesn't eject the players again.
        world.global.miniboss = false;
    }
};

}  // namespace

// The prototype is registered under obj_camera, so code that knows only that base type can work
// with the camera without seeing this one.
void add_camera(KindTable& kinds) {
    kinds.add(Kind::obj_camera, Camera{}, {.frame_speed = 0.35, .persistent = true});
}

}  // namespace draskel
