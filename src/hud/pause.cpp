// The pause screen, and the fade that freezes and thaws the game behind it.
#include <optional>

#include "art/hud.hpp"
#include "core/signals.hpp"
#include "hud/menus.hpp"
#include "levels/escape.hpp"
#include "levels/passages.hpp"
#include "player/characters.hpp"
#include "player/run_reset.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Where a retry begins again, from a level's numbered or secret rooms.
std::optional<Room> first_room_of_level(Room room) {
    // For a retry, a plain room and its secret rooms count as one level: a family equal to a
    // level's own, or to that name with "secret" added, gives the same first room.
    const std::string family = room_family(room);
    for (const Room first : {Room::entrance_1, Room::medieval_1, Room::chateau_1, Room::ruin_1,
                             Room::dungeon_1, Room::strongcold_10}) {
        const std::string level = room_family(first);
        if (family == level || family == level + "secret") return first;
    }
    // Without the challenge, start_again answers this empty result with a sound and leaves the
    // menu open.
    return std::nullopt;
}

// At most one pause fade exists at a time, so asking again while one is running changes nothing.
void start_pause_fade(World& world) {
    if (!world.exists(Kind::obj_pausefadeout)) world.spawn(Kind::obj_pausefadeout, 0, 0);
}

// Opening and resuming don't touch the pause flag here. They spawn the fade, which flips the flag
// once the screen is covered, and step reads the menu's keys only while the flag is set. Retry and
// exit skip that fade and clear the flag at once in abandon_run.
struct PauseMenu : obj_pause {
    enum Entry { resume, retry, exit, entry_count };

    int selected = resume;
    Keys keys;

    void step(World& world) override {
        if (!pause && !fading(world) && world.player1().key_start && can_pause(world.room())) {
            selected = resume;
            start_pause_fade(world);
        }
        if (fading(world)) world.remove_all(Kind::obj_pausefadeout);
        if (!pause) return;

        scr_getinput(world, keys);
        if (keys.key_down2) move_cursor(world, selected, 1, entry_count);
        if (keys.key_up2) move_cursor(world, selected, -1, entry_count);
        // The cursor has already moved in this step, so a press acts on the entry it has just
        // reached.
        if (keys.key_jump && selected == retry) start_again(world);
        if (keys.key_jump2 && selected == exit) leave_for_title(world);
        if (keys.key_jump2 && selected == resume) start_pause_fade(world);
    }

    void draw_gui(World&, Canvas& canvas) override {
        if (pause) canvas.sprite(spr_pausescreen, selected, 0, 0);
    }

    static bool can_pause(Room room) {
        return room != Room::rank_room && room != Room::Realtitlescreen &&
               room != Room::timesuproom;
    }

    void start_again(World& world) {
        // Copied before abandon_run resets the players, so the first room and the restarted
        // challenge rest on the same answer.
        const bool challenge = world.global.vexochallenge;
        const std::optional<Room> first =
            challenge ? Room::medieval_1 : first_room_of_level(world.room());
        if (!first) {
            scr_soundeffect(world, sfx_enemyprojectile);
            return;
        }
        abandon_run(world, *first);
        if (challenge) start_guest_challenge(world);
    }

    void leave_for_title(World& world) {
        world.player1().character = Character::draskel;
        scr_characterspr(world.player1());
        abandon_run(world, Room::Realtitlescreen);
        // This follows the reset inside abandon_run, which could otherwise overwrite the title
        // state.
        for (obj_player& p : world.players()) p.state = state_titlescreen;
        world.global.cowboyhat = false;
        world.global.coop = false;
    }

    void abandon_run(World& world, Room destination) {
        pause = false;
        // freeze put everything to sleep but the fade and this menu, so the rest is woken before
        // the room change and the reset.
        world.activate_all();
        world.go_to(destination);
        scr_playerreset(world);
        for (obj_player& p : world.players()) p.targetDoor = Marker::A;
    }
};

struct obj_pausefadeout : Fade {
    static constexpr Kind own_kind = Kind::obj_pausefadeout;

    void step(World& world) override {
        // fadein is set at the flip, so the pause changes once per fade and not again while the
        // screen is still covered.
        if (closed() && !fadein) {
            world.pause().pause ? thaw(world) : freeze(world);
            fadein = true;
        }
        advance();
        if (open_again()) world.remove(*this);
    }

    void draw_gui(World&, Canvas& canvas) override { canvas.cover(colours::black, fadealpha); }

    void freeze(World& world) const {
        world.audio.pause_all();
        world.pause().pause = true;
        world.deactivate_all_but(*this);
        // The menu was put to sleep with everything else. Unless it is woken, nothing reads the
        // keys that end the pause.
        world.activate(world.pause());
    }

    // Only the music goes on. Effects left paused would hold their voices for ever.
    static void thaw(World& world) {
        world.pause().pause = false;
        world.activate_all();
        // The music is resumed before stop_paused, which would otherwise end it along with the
        // paused effects.
        world.audio.resume(world.music().pausedmusic);
        world.audio.stop_paused();
    }
};

}  // namespace

void add_pause(KindTable& kinds) {
    constexpr int over_everything = -30000;
    kinds.add(Kind::obj_pause, PauseMenu{}, {.depth = over_everything + 1, .persistent = true});
    kinds.add<obj_pausefadeout>({.depth = over_everything});
}

}  // namespace draskel
