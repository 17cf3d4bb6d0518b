// Doors that don't simply open: the key door with its key, and the one that has to be smashed.
#include "art/locks.hpp"
#include "art/passages.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "levels/passages.hpp"
#include "objects/blocks.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Only one can be carried; another that turns up meanwhile is lost for the run.
struct obj_key : Body {
    static constexpr Kind own_kind = Kind::obj_key;

    // Turns away a key while another is carried. One taken earlier is caught in `room_start`
    // instead: `destroy` enters the key into `saveroom`, so it doesn't come back on the next
    // visit.
    void create(World& world) override {
        grav = 0.4;
        if (world.global.key_inv) world.remove(*this);
    }
    void room_start(World& world) override {
        if (world.global.saveroom.has(*this)) world.remove(*this);
    }
    void destroy(World& world) override { world.global.saveroom.add(*this); }

    void step(World& world) override {
        // Adds 0.4 a step, so from rest about 30 steps bring it to 12, where the pull stops.
        if (vsp < 12) vsp += grav;
        scr_collide(world, *this);
        // Returning at the first taker keeps the key from being given twice when both players
        // touch it.
        for (obj_player& p : Team(world)) {
            if (touches(p) && has_a_hand_free(p)) return give_to(world, p);
        }
    }

    static bool has_a_hand_free(const obj_player& p) {
        return !armoured(p) && !p.in(state_bombdras, state_cheeseball, state_boxxeddras,
                                     state_cheesedras, state_hurt);
    }

    // Setting `key_inv` is what later lets `obj_keydoor` unlock and makes `create` turn away
    // further keys.
    void give_to(World& world, obj_player& p) {
        world.remove(*this);
        world.global.key_inv = true;
        scr_soundeffect(world, sfx_collecttoppin);
        p.key_particles = true;
        p.timers.start(obj_player::protection_timer, 30);
        p.state = state_keyget;
        p.frame = 0;
    }
};

// Its sprite tells whether it is locked, swinging open, or open since an earlier visit.
struct obj_keydoor : Passage {
    static constexpr Kind own_kind = Kind::obj_keydoor;

    void room_start(World& world) override {
        if (world.global.saveroom.has(*this)) sprite = spr_doorvisited;
    }

    void step(World& world) override {
        find_letter(world, Marker::D);
        // The opening picture runs at 0.35 a step, reaches frame 2 after about six steps and is
        // held there.
        if (whole_frame() == 2) frame_speed = 0;
        const obj_player& p = world.player1();
        // Waits for the end of player 1's victory animation, which `unlock` began. This may hold
        // on several steps, as `start_fade` does nothing while a fade exists.
        if (shows(spr_doorkeyopen) && p.in(state_victory) && p.on_last_frame()) {
            direct_players(world);
            start_fade(world);
        }
    }

    void touch(World& world, obj_player& p) override {
        if (!p.key_up) return;
        if (shows(spr_doorkey)) {
            // The first player may also be winding up a super jump, whatever state that began in;
            // the second has to be in `state_normal`.
            const bool ready =
                p.is_first() ? afoot(p) || p.in(state_Sjumpprep) : p.in(state_normal);
            if (ready && world.global.key_inv) unlock(world, p);
        } else if (shows(spr_doorvisited) && afoot(p) && p.y == y + door_standing_height &&
                   !doors_shut(world) && !fading(world)) {
            enter(world);
        }
    }

    // Records the door as opened and uses up the key at once, before the animation has run, so the
    // next visit finds it open and one key opens one door.
    void unlock(World& world, const obj_player& opener) {
        world.global.saveroom.add(*this);
        world.global.key_inv = false;
        bring_partner(world, opener);
        for (obj_player& p : Team(world)) {
            p.state = state_victory;
            p.frame = 0;
        }
        play(spr_doorkeyopen, 0.35);
        world.spawn(Kind::obj_lock, x + 50, y + 50);
    }

    // Passing a door that is already open needs no key and no victory animation: the team goes
    // straight to `state_door` and the fade starts at once.
    void enter(World& world) const {
        world.camera().chargecamera = 0;
        direct_players(world);
        for (obj_player& p : Team(world)) {
            p.play(p.spr_lookdoor);
            p.state = state_door;
            p.mach2 = 0;
        }
        start_fade(world);
    }
};

// Keeps no record, so it stands again at every entry.
struct obj_breakabledoor : Instance {
    static constexpr Kind own_kind = Kind::obj_breakabledoor;

    void contacts(World& world) override { break_on_weapons(world, *this); }
    void destroy(World& world) override {
        spawn_many(world, 8, Kind::obj_wooddebris, x + 16, y + 50);
    }
};

}  // namespace

void add_locks(KindTable& kinds) {
    kinds.add<obj_key>({.sprite = spr_key, .frame_speed = 0.35});
    kinds.add<obj_keydoor>({.sprite = spr_doorkey, .depth = door_depth, .fixed = true});
    kinds.add<obj_breakabledoor>(fixed_solid(spr_breakabledoor, Kind::obj_destructibles));
}

}  // namespace draskel
