// What starts the escape, and the small objects that keep a run's books.
#include "levels/escape.hpp"

#include <string>

#include "art/cast.hpp"
#include "art/effects.hpp"
#include "art/escape.hpp"
#include "art/signs.hpp"
#include "core/signals.hpp"
#include "hud/backgrounds.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void start_clock(World& world, int minutes, int seconds) {
    Globals& global = world.global;
    global.minutes = minutes;
    global.seconds = seconds;
    global.wave = 0;
    // Worked out from the clock, so minutes and seconds have to be stored first. A clock of 2:30
    // is 150 seconds and gives 150 * steps_per_second.
    global.maxwave = global.clock_seconds() * steps_per_second;
    if (global.panicbg) scr_panicbg_init(world);
    world.camera().timers.start(obj_camera::tick_timer, steps_per_second);
}

}  // namespace

void start_guest_challenge(World& world) {
    world.global.vexochallenge = true;
    // Sets the score outright, so whatever was collected before is lost. Unlike start_escape this
    // leaves panic alone; vexochallenge is the flag that marks this run.
    world.global.collect = 10000;
    start_clock(world, 9, 59);
}

void start_escape(World& world, int minutes, int seconds) {
    world.global.panic = true;
    start_clock(world, minutes, seconds);
}

void start_escape(World& world, std::span<const RoomClock> clocks) {
    for (const RoomClock& clock : clocks) {
        // The first entry for the room wins, so a second one for the same room would have no
        // effect.
        if (clock.room == world.room()) return start_escape(world, clock.minutes, clock.seconds);
    }
    // Hands the present time back in, because panic, the wave counters and the camera's tick timer
    // still have to be set up.
    start_escape(world, world.global.minutes, world.global.seconds);
}

void charge_for_a_second(Globals& global) {
    for (int* score : {&global.collect, &global.collectN}) {
        // The two scores are charged separately, and one below the penalty is left whole: 5 drops
        // to 0, but 4 stays 4. Neither can be pushed below zero here.
        if (*score >= time_penalty) *score -= time_penalty;
    }
}

namespace {

constexpr RoomClock pillar_clocks[] = {
    {Room::entrance_10, 2, 30},     {Room::medieval_secret6, 2, 15}, {Room::ruin_secret5, 3, 30},
    {Room::dungeon_secret6, 3, 30}, {Room::chateau_treasure, 2, 15}, {Room::chateau_10, 3, 30},
    {Room::strongcold_1, 3, 0},
};

// Holds up the level.
struct obj_hungrypillar : Instance {
    static constexpr Kind own_kind = Kind::obj_hungrypillar;

    void room_start(World& world) override {
        if (world.global.saveroom.has(*this) || world.global.vexochallenge) world.remove(*this);
    }

    void step(World& world) override {
        for (obj_player& p : world.players()) {
            // Looks at where this step's horizontal speed would carry the player, so a hit counts
            // before the two overlap. At x 100 with hsp 8 the box is tested at 108.
            if (!p.bbox_at(p.x + p.hsp, p.y).overlaps(bbox())) continue;
            // Winding up doesn't fell the pillar. It takes the player out of state_handstandjump,
            // so the blow isn't started over on the next step; the pillar goes when an
            // obj_swordhitbox meets it, or at once for a player with instakillmove.
            if (p.in(state_handstandjump)) wind_up(world, p);
            if (p.instakillmove) world.remove(*this);
        }
        if (world.meets(*this, Kind::obj_swordhitbox)) world.remove(*this);
    }

    static void wind_up(World& world, obj_player& p) {
        p.state = state_finishingblow;
        p.play(world.random.pick({p.spr_finishingblow1, p.spr_finishingblow2, p.spr_finishingblow3,
                                  p.spr_finishingblow4, p.spr_finishingblow5}));
        p.hsp = p.movespeed = 0;
    }

    // All that its fall brings on at once.
    void list_art(std::vector<Sprite>& art) const override {
        art.insert(art.end(), {sprite, spr_bangeffect, spr_slapstar, spr_baddiegibs,
                               spr_hungrypillar_dead, spr_itspizzatime});
    }

    void destroy(World& world) override {
        // Turns away the same two cases that room_start removes, so clearing a pillar on entry
        // sets off no effects and no second escape. add also records this pillar, which is how
        // room_start knows it on the next visit.
        if (world.global.vexochallenge || !world.global.saveroom.add(*this)) return;
        scr_soundeffect(world, sfx_pillardestroy);
        world.spawn(Kind::obj_bangeffect, x, y);
        spawn_many(world, 3, Kind::obj_slapstar, x, y);
        spawn_many(world, 3, Kind::obj_baddiegibs, x, y);
        shake(world, 3, 3);
        world.spawn(Kind::obj_sausageman_dead, x, y).sprite = spr_hungrypillar_dead;
        scr_soundeffect(world, sfx_killenemy);
        world.spawn(Kind::obj_itspizzatime, x, y + 600);
        start_escape(world, pillar_clocks);
    }
};

struct obj_phonebooth : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_phonebooth;

    void create(World&) override { image_xscale = -1; }

    void touch(World& world, obj_player&) override {
        // The sprite doubles as the used flag: it becomes spr_phonepicked below, and later touches
        // end here.
        if (sprite != spr_phone) return;
        // Every player is halted, not just the one who touched the booth.
        for (obj_player& p : world.players()) {
            p.hsp = p.movespeed = 0;
            p.sprite = spr_player_phoneidle;
            p.state = state_backbreaker;
        }
        sprite = spr_phonepicked;
    }
};

// Counts its room as a secret, once in a run.
struct obj_secretfound : Instance {
    static constexpr Kind own_kind = Kind::obj_secretfound;
    static constexpr int secrets_in_a_level = 6;

    void create(World& world) override {
        Globals& global = world.global;
        if (global.vexochallenge || !global.saveroom.add(*this)) return;
        // Some levels lead on into the next, whose secrets must not swell this one's record.
        if (global.secretfound < secrets_in_a_level) ++global.secretfound;
        // Shown even when the count is already at its cap, so a seventh secret still reads 6 out
        // of 6.
        show_message(world,
                     "YOU HAVE FOUND " + std::to_string(global.secretfound) + " SECRET OUT OF 6",
                     150);
        scr_soundeffect(world, sfx_secretfound);
    }
};

// Makes its room forget everything that was used up.
struct obj_saveroom : Instance {
    static constexpr Kind own_kind = Kind::obj_saveroom;

    // Empties the whole set, so pillars and secrets recorded in it count as new again, whichever
    // room they stand in.
    void create(World& world) override { world.global.saveroom.clear(); }
};

struct obj_controller : Instance {
    static constexpr Kind own_kind = Kind::obj_controller;

    void game_start(World& world) override {
        for (obj_player& p : world.players()) {
            // Everyone gets player 1's starting point, the second player included.
            p.player_x = world.player1().xstart;
            p.player_y = world.player1().ystart;
        }
    }
};

}  // namespace

void add_escape(KindTable& kinds) {
    kinds.add<obj_hungrypillar>({.sprite = spr_hungrypillar, .depth = 2});
    kinds.add<obj_phonebooth>({.sprite = spr_phone, .depth = 2});
    kinds.add<obj_secretfound>();
    kinds.add<obj_saveroom>();
    kinds.add<obj_controller>({.persistent = true});
}

}  // namespace draskel
