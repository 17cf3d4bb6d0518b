// The black fade of a room change, and three irises.
#include "art/cast.hpp"
#include "art/passages.hpp"
#include "core/signals.hpp"
#include "levels/passages.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Darkens until closed, changes the room under full cover, then lightens and removes itself. It is
// registered as persistent because the second half plays out in the new room.
struct obj_fadeout : Fade {
    static constexpr Kind own_kind = Kind::obj_fadeout;

    void create(World& world) override { world.remove_all(Kind::obj_pausefadeout); }

    void step(World& world) override {
        world.remove_all(Kind::obj_pausefadeout);
        if (closed()) {
            fadein = true;
            change_room(world);
        }
        advance();
        if (fadein) {
            // Asked at each step of the lightening, but it acts once per player: both ways out
            // leave the states that let_out looks for.
            for (obj_player& p : world.players()) let_out(world, p);
        }
        if (open_again()) world.remove(*this);
    }

    // Whoever reaches the first scene still in the title pose drops in from the sky.
    void room_start(World& world) override {
        obj_player& p = world.player1();
        if (world.room() != Room::Titlescreen || !p.in(state_titlescreen)) return;
        p.sprite = spr_player_machfreefall;
        p.state = state_backbreaker;
        p.movespeed = 6;
        p.vsp = 5;
        p.xscale = 1;
        p.player_x = p.player_y = 50;
    }

    void draw(World&, Canvas& canvas) override { canvas.cover(colours::black, fadealpha); }

    static void change_room(World& world) {
        for (const obj_player& p : world.players()) {
            // A golden door outranks any target room: if either player stands at one, the world
            // restarts and targetRoom isn't read.
            if (world.meets(p, Kind::obj_goldendoor)) return world.restart();
        }
        for (const obj_player& p : world.players()) {
            // Without coop the second player's targetRoom is ignored, so a stale one can't pull
            // player 1 along. A target equal to the present room asks for no change.
            const bool playing = p.is_first() || world.global.coop;
            if (playing && p.targetRoom != world.room()) world.go_to(p.targetRoom);
        }
    }

    static void let_out(World& world, obj_player& p) {
        const bool at_door = world.meets(p, Kind::obj_door) || world.meets(p, Kind::obj_startgate);
        const bool walks_out = at_door && p.in(state_door, state_victory);
        // Leaving by a pizza box needs no door, only the box sprite in state_door. If both tests
        // hold, walking out wins below.
        const bool drops_out = p.in(state_door) && p.shows(p.spr_downpizzabox, p.spr_uppizzabox);
        if (!walks_out && !drops_out) return;
        for (obj_player& each : world.players()) {
            // In coop one player who is ready to leave brings out the other as well; otherwise
            // only that player is changed.
            if (&each != &p && !world.global.coop) continue;
            each.state = walks_out ? state_comingoutdoor : state_crouchjump;
            if (walks_out) each.frame = 0;
        }
    }
};

// A black disc that grows or shrinks.
struct Iris : Instance {
    Sound sound;
    // growth is the size of a step and stays positive even when shrinking; the direction comes
    // from until.
    Real from, growth, until;
    bool stays = false;

    Iris(Sound sound, Real from, Real growth, Real until, bool stays)
        : sound(sound), from(from), growth(growth), until(until), stays(stays) {}

    void create(World& world) override {
        image_xscale = image_yscale = from;
        if (!sound) return;
        world.audio.set_gain(sound, 0.7);
        sound_unless_playing(world, sound);
    }

    void step(World& world) override {
        // Read before the scale moves, so a growing iris keeps its full size for one step. From 1
        // to 60 by 1 it arrives on step 59 and goes on step 60. A shrinking one is removed in the
        // very step it reaches 0.
        const bool was_there = image_xscale == until;
        image_xscale = image_yscale = approach(image_xscale, until, growth);
        if (!stays && (was_there || image_xscale == 0)) world.remove(*this);
    }
};

}  // namespace

void add_fades(KindTable& kinds) {
    constexpr int over_the_room = -1000;
    kinds.add<obj_fadeout>({.depth = over_the_room, .persistent = true});
    const KindTraits iris{.sprite = spr_doortransition, .depth = over_the_room};
    kinds.add(Kind::obj_doortransition, Iris(sfx_door, 1, 1, 60, false), iris);
    kinds.add(Kind::obj_doortransitionend, Iris(sfx_victory, 1, 0.5, 51, true), iris);
    kinds.add(Kind::obj_doortransition2, Iris({}, 60, 1, 0, false), iris);
}

}  // namespace draskel
