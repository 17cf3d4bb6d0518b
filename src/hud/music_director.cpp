// Chooses the music by room, and by what is going on.
#include <charconv>
#include <optional>

#include "core/signals.hpp"
#include "music.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

struct Cue {
    std::string_view family;
    Sound track;
    // Sister tracks carry on from where the last one stood.
    bool carries_on = false;
    // If it is only for the rooms named <family>_<number>: which numbers.
    std::optional<std::pair<int, int>> numbers;
};

// A room with no cue keeps the music of the room before.
constexpr Cue cues[] = {
    {"characterselect", mu_characterselect},
    {"Realtitlescreen", mu_title},
    {"hubroom", mu_hub},
    {"Titlescreen", mu_hub},
    {"halloweenentrance", mu_hub},
    {"PProom", mu_tutorial},
    {"entrance", mu_entrance, true},
    {"dungeon", mu_dungeon, true, {{0, 8}}},
    {"dungeon", mu_dungeondepth, true, {{9, 19}}},
    {"strongcold", mu_chateau, true, {{1, 1}}},
    {"strongcold", mu_strongcold, true, {{2, 8}}},
    {"strongcold", mu_dungeondepth, true, {{9, 19}}},
    {"medieval", mu_medievalentrance, true, {{0, 2}}},
    {"medieval", mu_medievalremix, true, {{3, 5}}},
    {"medieval", mu_medieval, true, {{6, 19}}},
    {"ruin", mu_ruin, true, {{0, 6}}},
    {"ruin", mu_ruinremix, true, {{7, 19}}},
    {"chateau", mu_chateau, true},
    {"chateausecret", mu_secret, true},
    {"strongcoldsecret", mu_secret, true},
    {"medievalsecret", mu_secret, true},
    {"ruinsecret", mu_secret, true},
    {"dungeonsecret", mu_secret, true},
};

const Cue* cue_for(Room room) {
    const std::string family = room_family(room);
    const std::string_view name = room_name(room);
    int number = -1;
    std::from_chars(name.data() + name.find('_') + 1, name.data() + name.size(), number);
    for (const Cue& cue : cues) {
        if (cue.family != family) continue;
        if (!cue.numbers || (number >= cue.numbers->first && number <= cue.numbers->second)) {
            return &cue;
        }
    }
    return nullptr;
}

struct MusicDirector : obj_music {
    void room_start(World& world) override {
        if (world.global.panic || world.global.vexochallenge) return;
        if (world.exists(Kind::obj_ravoderad)) start(world, mu_ravoderad);
        const Cue* cue = cue_for(world.room());
        if (cue && keep_playing(world, cue->track) && cue->carries_on) {
            world.audio.seek(world.global.music, fadeoff);
        }
    }

    void step(World& world) override {
        const Globals& global = world.global;
        const bool racing = !world.pause().pause && !world.camera().ded;
        if (global.panic && racing) keep_playing(world, mu_pizzatime);
        if (!global.miniboss) world.audio.stop(mu_miniboss);
        // With the escape on as well, the two tracks would restart each other in every step.
        if (global.vexochallenge && !global.panic && racing) {
            keep_playing(world, global.minutes >= 2 ? mu_vexochallenge : mu_vexochallengeend);
        }
        fadeoff = world.room() == Room::hub_room1 ? 0 : world.audio.position(global.music);
        // Not in the escape, or the fight's track and the escape's would restart each other.
        if (world.room() == Room::strongcold_miniboss && global.miniboss && !global.panic) {
            if (keep_playing(world, mu_miniboss)) scr_soundeffect(world, sfx_scream5);
        } else if (world.room() == Room::strongcold_endscreen) {
            keep_playing(world, mu_entrance);
        }
    }

    void start(World& world, Sound track) {
        world.audio.stop_all();
        scr_sound(world, track);
        pausedmusic = track;
    }

    // True if the track had to be started.
    bool keep_playing(World& world, Sound track) {
        if (world.audio.playing(track)) return false;
        start(world, track);
        return true;
    }
};

}  // namespace

void add_music_director(KindTable& kinds) {
    kinds.add(Kind::obj_music, MusicDirector{}, {.persistent = true});
}

}  // namespace draskel
