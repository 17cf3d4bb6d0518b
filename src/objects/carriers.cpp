// What takes a player somewhere else in the room: the taxis and the grabbing hand.
#include "art/cast.hpp"
#include "art/gimmicks.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/forms.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Its player is its passenger.
struct Cab : Attachment {
    static constexpr int driving_speed = 10;

    int hsp = 0;
    int dust = 0;

    void step(World& world) override {
        // Moves by plain addition with no `scr_collide`, so walls don't stop a cab.
        x += hsp;
        // `dust` counts only while the cab moves. At speed 10 a puff comes every 40 steps, or 400
        // pixels.
        if (hsp == 0 || ++dust < 40) return;
        dust = 0;
        world.spawn(Kind::obj_cloudeffect, x, y + 43);
    }

    // Undoes what `take_aboard` did to the passenger. Leaving `state_taxi` also makes `occupied`
    // false, so the cab that stands in drives on empty and is removed once out of view.
    void set_down(World& world) const {
        obj_player& p = player(world);
        scr_soundeffect(world, sfx_taxistop);
        p.state = state_normal;
        p.visible = true;
        p.cutscene = false;
    }
};

// Stands in for the first taxi at the far end of the journey.
struct obj_taxidud : Cab {
    static constexpr Kind own_kind = Kind::obj_taxidud;

    void create(World&) override { hsp = driving_speed; }

    bool occupied(World& world) const { return player(world).in(state_taxi); }

    void contacts(World& world) override {
        if (occupied(world) && world.meets(*this, Kind::obj_stopsign)) set_down(world);
    }
    void outside_view(World& world) override {
        // With its passenger aboard it has to survive out of view, because it starts half a screen
        // to the left of the stop sign.
        if (!occupied(world)) world.remove(*this);
    }
};

struct obj_taxi : Touchable<Cab> {
    static constexpr Kind own_kind = Kind::obj_taxi;
    static constexpr Timer return_timer{0};

    void touch(World& world, obj_player&) override {
        for (obj_player& p : Team(world)) {
            if (shows(spr_taxiidle) && !p.in(state_taxi)) take_aboard(world, p);
        }
    }

    void take_aboard(World& world, obj_player& p) {
        p.visible = false;
        p.sprite = p.spr_idle;
        p.hsp = p.vsp = 0;
        p.state = state_taxi;
        scr_soundeffect(world, sfx_taxienter);
        playerid = p.id;
        // The picture doubles as the taxi's state: `touch` takes players only while it is idle,
        // and `outside_view` acts only while it is moving.
        sprite = spr_taximove;
        hsp = driving_speed;
    }

    void outside_view(World& world) override {
        if (!shows(spr_taximove)) return;
        // Changed before anything else, so that later calls while still out of view return early
        // and don't start the timer again.
        sprite = spr_taxiidle;
        timers.start(return_timer, 10);
        const Instance* stop = world.first(Kind::obj_stopsign);
        if (!stop) return set_down(world);
        player(world).x = stop->x;
        player(world).y = stop->y;
        world.spawn<obj_taxidud>(stop->x - screen_width / 2, stop->y).playerid = playerid;
    }

    void on_timer(World&, Timer) override {
        hsp = 0;
        x = xstart;
        y = ystart;
    }
};

// Drops on a player, hauls its catch to the drop spot through anything, and goes back.
struct obj_grabbiehand : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_grabbiehand;
    static constexpr int full_delay = 5;
    static constexpr int climb = -3;

    // `room_start` reads these before it changes them, so they need their values by then.
    Real dropspotx, dropspoty;
    bool grabbing = false;
    bool released = false;
    int delay = full_delay;

    // The drop spot is the room's corner, or the nearest place to it that isn't wall.
    void room_start(World& world) override {
        const auto walled_in = [&] {
            const Box space = standing_mask.grown(10).moved(round(dropspotx), round(dropspoty));
            return world.in_box(space, Kind::obj_solid) != nullptr;
        };
        // Each pass moves the spot up to one cell nearer the hand on both axes. It ends at the
        // first free place, or on the hand itself, which `approach` reaches exactly, so the loop
        // can't run for ever.
        while (walled_in() && !within(0, dropspotx, dropspoty)) {
            dropspotx = approach(dropspotx, x, cell_size);
            dropspoty = approach(dropspoty, y, cell_size);
        }
    }

    void step(World& world) override {
        // `delay` drops only on steps when the hand is home with player 1 below, and isn't
        // refilled if they leave. The fifth such step lets the hand fall, even if the five were
        // not in a row.
        if (at_home() && player1_under(world, *this, 50, 400) && --delay <= 0) drop(world);
        if (grabbing) {
            // A catch goes through `carry` until the drop spot, then `go_home` until both flags
            // are cleared. Without a catch, the other branch brings the hand back up.
            released ? go_home() : carry(world);
        } else {
            climb_after_a_miss();
        }
        scr_collide(world, *this);
    }

    bool within(int reach, Real spot_x, Real spot_y) const {
        return abs(x - spot_x) <= reach && abs(y - spot_y) <= reach;
    }
    // The window of 6 pixels either way is wider than the climb of 3 a step, so a rising hand
    // can't jump over it. The hand may come to rest a few pixels off its start.
    bool at_home() const { return within(6, xstart, ystart); }
    void move_towards(Real spot_x, Real spot_y) {
        x = approach(x, spot_x, 4);
        y = approach(y, spot_y, 4);
    }

    void drop(World& world) {
        scr_sound(world, sound_enemythrow);
        sprite = spr_grabbiehand_fall;
        grav = 0.35;
        vsp = 10;
        delay = full_delay;
    }

    void climb_after_a_miss() {
        if (grounded && shows(spr_grabbiehand_fall)) {
            sprite = spr_grabbiehand_idle;
            grav = 0;
            vsp = climb;
        }
        // The exact comparison works because `grav` was cleared together with setting `vsp`, so
        // the climb keeps its speed.
        if (vsp == climb && abs(y - ystart) <= 6) vsp = 0;
    }

    void carry(World& world) {
        move_towards(dropspotx, dropspoty);
        if (!within(5, dropspotx, dropspoty)) return;
        for (obj_player& p : Team(world)) p.state = state_freefall;
        play(spr_grabbiehand_release);
        released = true;
    }

    void go_home() {
        if (on_last_frame()) sprite = spr_grabbiehand_idle;
        // Waits here until the release animation has played out and the idle picture is back.
        if (!shows(spr_grabbiehand_idle)) return;
        move_towards(xstart, ystart);
        if (at_home()) grabbing = released = false;
    }

    void touch(World& world, obj_player& p) override {
        if (shows(spr_grabbiehand_fall)) catch_hold(world, p);
        // A catch made on the line above carries straight on, so the player is pinned in the same
        // step. Later touches pin them again as the hand moves, until `carry` changes the picture.
        if (!shows(spr_grabbiehand_catch)) return;
        p.state = state_bump;
        p.hsp = p.vsp = 0;
        p.x = x;
        p.y = y;
        for (obj_player& each : Team(world)) each.sprite = spr_player_caught;
    }

    void catch_hold(World& world, obj_player& caught) {
        for (const obj_player& p : Team(world)) {
            if (shed_wrapping(world, p)) scr_sound(world, sound_losetransformation);
        }
        // With no fall left, the `scr_collide` that ends `step` doesn't pull the hand off its way
        // to the drop spot.
        grav = vsp = 0;
        grabbing = true;
        sprite = spr_grabbiehand_catch;
        // Reset here and not in `touch`, which would hold the animation on its first frame.
        caught.frame = 0;
        scr_sound(world, sound_suplex1);
    }
};

}  // namespace

void add_carriers(KindTable& kinds) {
    kinds.add<obj_taxi>({.sprite = spr_taxiidle, .depth = 1});
    kinds.add<obj_taxidud>({.sprite = spr_taximove, .depth = 1});
    // Has no class of its own: the taxis only look it up, as the place to set down.
    kinds.add(Kind::obj_stopsign, {.sprite = spr_stopsign, .depth = 10});
    kinds.add<obj_grabbiehand>({.sprite = spr_grabbiehand_idle, .depth = -8});
}

}  // namespace draskel
