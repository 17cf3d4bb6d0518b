// The end of a level, in three beats: the exit gate, the white fade, the rank.
#include "levels/level_end.hpp"

#include "art/escape.hpp"
#include "art/moves.hpp"
#include "art/ranks.hpp"
#include "core/achievements.hpp"
#include "core/signals.hpp"
#include "levels/passages.hpp"
#include "levels/records.hpp"
#include "music.hpp"
#include "player/run_reset.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Both players' points count together. Only S is granted on the exact threshold; the others must
// be beaten, so with an arank of 8000 a total of 8000 is still a B and 8001 an A. The tests run
// from the top down and rely on the thresholds falling in that order.
Rank grade(const Globals& global) {
    const int total = global.collect + global.collectN;
    if (total >= global.srank) return Rank::s;
    if (total > global.arank) return Rank::a;
    if (total > global.brank) return Rank::b;
    return total > global.crank ? Rank::c : Rank::d;
}

// The level whose results an exit gate in this room saves.
Level level_ending_in(Room room) {
    if (room == Room::strongcold_escape) return Level::strongcold;
    const std::string family = room_family(room);
    if (family == "vexochallengeend") return Level::vexochallenge;
    const Level level = find_level(family);
    // Goes by the order in which Level is declared: whatever comes after chateau gives none, and
    // end_level then saves nothing. Strongcold and the challenge are therefore picked out by hand
    // above.
    return level <= Level::chateau ? level : Level::none;
}

void grant_achievements(World& world, Level level) {
    const Globals& global = world.global;
    if (level == Level::medieval && !global.KAVOknighttaken) award(world, &Globals::KAVOknight);
    if (level == Level::dungeon && world.player1().backupweapon) {
        award(world, &Globals::KAVOdungeonbackup);
    }
    if (level == Level::vexochallenge && global.KAVOshotgunvexonumber >= 6) {
        award(world, &Globals::KAVOshotgunvexo);
    }
}

obj_player& winner(const World& world) {
    // A tie goes to player 1.
    return world.player(world.global.collect >= world.global.collectN ? 1 : 2);
}

// Started by end_level, it covers the level in white, moves on to the rank room and opens there.
// Being persistent, it carries its rank timer across the change of room.
struct obj_endlevelfade : Fade {
    static constexpr Kind own_kind = Kind::obj_endlevelfade;
    static constexpr Timer rank_timer{0};

    void step(World& world) override {
        // Repeated at each step in the rank room, so the players are held in place until the rank
        // appears.
        if (world.room() == Room::rank_room) line_up(world);
        world.camera().visible = false;
        if (closed()) {
            fadein = true;
            // The test keeps a fade that is closed in the rank room from asking for the same room
            // again.
            if (world.room() != Room::rank_room) world.go_to(Room::rank_room);
        }
        advance();
    }

    void on_timer(World& world, Timer) override {
        world.spawn(Kind::obj_rank, world.room_width() / 2, world.room_height() / 2);
        for (obj_player& p : world.players()) p.visible = false;

        // The loser is whoever isn't the winner, so on a tie the blast falls on player 2. Its
        // sound is kept for the case where player 1 loses.
        const obj_player& loser = world.partner(winner(world));
        world.spawn(Kind::obj_dashcloud, loser.x, loser.y).sprite = spr_bombexplosion;
        spawn_many(world, 6, Kind::obj_baddiegibs, loser.x, loser.y);
        if (loser.is_first()) scr_soundeffect(world, sfx_explosion);
    }

    void draw(World&, Canvas& canvas) override { canvas.cover(colours::white, fadealpha); }

    static void line_up(World& world) {
        for (obj_player& p : world.players()) {
            if (!p.is_first() && !world.global.coop) continue;
            // A lone player stands at 480; in coop the two stand 100 to either side of that.
            p.x = !world.global.coop ? 480 : p.is_first() ? 380 : 580;
            p.y = 270;
        }
    }
};

struct obj_exitgate : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_exitgate;
    static constexpr int shut = 0, waiting = 1;

    void create(World& world) override {
        frame = waiting;
        world.global.progress = room_family(world.room());
        if (world.player1().character == Character::vexo) world.remove(*this);
    }

    void touch(World& world, obj_player& p) override {
        const bool ready = p.grounded && abs(p.x - x) < 160 && p.key_up && afoot(p);
        // Outside an escape or the challenge the gate does nothing. end_level clears both flags,
        // so a key still held, or a second player at the gate, can't end the level twice.
        if (!ready || !(world.global.panic || world.global.vexochallenge)) return;
        end_level(world, p);
        frame = shut;
    }
};

struct obj_rank : Instance {
    static constexpr Kind own_kind = Kind::obj_rank;
    static constexpr Timer leave_timer{0};

    void create(World& world) override {
        constexpr Sprite draskel[] = {spr_rankS, spr_rankA, spr_rankB, spr_rankC, spr_rankD};
        constexpr Sprite glonk[] = {spr_rankNS, spr_rankNA, spr_rankNB, spr_rankNC, spr_rankND};
        // none has no picture in the tables, so it is shown as a D. The tables are indexed by the
        // enum's value and must keep its order, S first.
        const Rank rank = world.global.rank == Rank::none ? Rank::d : world.global.rank;
        const bool is_draskel = winner(world).character == Character::draskel;
        sprite = (is_draskel ? draskel : glonk)[static_cast<int>(rank)];
        timers.start(leave_timer, 500);
    }

    void step(World&) override {
        // Plays the animation once and holds its last frame until the timer runs out.
        if (on_last_frame()) frame_speed = 0;
    }

    void on_timer(World& world, Timer) override {
        // Read before the reset, so that the choice below doesn't depend on what the reset does to
        // the globals.
        const bool timed = world.global.timeattack;
        scr_playerreset(world);
        for (obj_player& p : world.players()) p.state = timed ? state_normal : state_titlescreen;
        world.player1().targetDoor = Marker::A;
        world.go_to(timed ? Room::Titlescreen : Room::strongcold_endscreen);
    }

    void draw(World& world, Canvas& canvas) override {
        canvas.begin_palette(winner(world).spr_palette, winner(world).paletteselect);
        canvas.instance(*this);
        canvas.end_shader();
    }
};

}  // namespace

void stop_race_music(World& world) {
    for (const Sound track : {mu_pizzatime, mu_vexochallenge, mu_vexochallengeend}) {
        world.audio.stop(track);
    }
}

// Shared by the exit gate and the customer at the door. p supplies the place where the fade is
// spawned and loses its targetDoor; the grade, the saving and the closing pose are for everyone.
void end_level(World& world, obj_player& p) {
    Globals& global = world.global;
    if (global.timeattack) world.timeattack().stop = true;
    p.targetDoor = Marker::none;
    world.camera().timers.stop(obj_camera::drain_timer);

    // Settled before anything else that goes by it: the S rank check and the jingle below both
    // read it.
    global.rank = grade(global);
    if (global.vexochallenge && global.rank == Rank::s) global.KAVOvexosrank = true;
    stop_race_music(world);
    constexpr Sound jingles[] = {mu_ranks, mu_ranka, mu_rankc, mu_rankc, mu_rankd};
    scr_soundeffect(world, jingles[static_cast<int>(global.rank)]);

    if (const Level level = level_ending_in(world.room()); level != Level::none) {
        save_results(world, level);
        grant_achievements(world, level);
    }

    // Keeps a second call from adding another fade with a rank timer of its own.
    if (!world.exists(Kind::obj_endlevelfade)) {
        world.spawn<obj_endlevelfade>(p.x, p.y).timers.start(obj_endlevelfade::rank_timer, 235);
    }
    for (obj_player& each : world.players()) {
        each.state = state_door;
        each.sprite = each.spr_lookdoor;
    }
    // Left until last because the S rank check above still needs to know that this was the
    // challenge.
    global.panic = global.vexochallenge = false;
}

void add_level_end(KindTable& kinds) {
    kinds.add<obj_exitgate>({.sprite = spr_exitgate, .frame_speed = 0, .depth = 2, .fixed = true});
    kinds.add<obj_endlevelfade>({.depth = -1000, .persistent = true});
    kinds.add<obj_rank>({.frame_speed = 0.5, .depth = -8});
}

}  // namespace draskel
