/*
 * Keeps the movement sounds in step with what the players are doing. For each player,
 * scr_playersounds reads the state and the sprite, starts a sound that should be heard and is not
 * playing, and stops the ones whose cause is gone. The voices are kept in the player, because a
 * later call needs them to stop what an earlier one began.
 */
#include "player/movement_sounds.hpp"

#include "player/animation.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Plays the sound again whenever it has run out.
void keep_playing(Audio& audio, Voice& voice, Sound sound) {
    if (!audio.playing(sound)) voice = audio.play(sound);
}

void play_while(Audio& audio, Voice& voice, Sound sound, bool wanted) {
    if (wanted) {
        keep_playing(audio, voice, sound);
    } else {
        audio.stop(voice);
    }
}

void sound_running(Audio& audio, obj_player& p) {
    const bool crazy = p.shows(p.spr_crazyrun);
    play_while(audio, p.mach1snd, sfx_mach1, p.in(state_mach1) && p.grounded);
    play_while(audio, p.mach2snd, sfx_mach2, p.shows(p.spr_mach) || p.in(state_climbwall));
    // The crazy run is still mach 3 by state, so it is left out here to let sfx_mach4 replace this
    // sound.
    play_while(audio, p.mach3snd, sfx_mach3,
               (p.in(state_mach3) || p.shows(p.spr_mach3boost)) && !crazy);
    play_while(audio, p.knightslide, sfx_knightslide, p.in(state_knightdrasslopes));
    play_while(audio, p.bombdras1snd, sfx_bombdras1,
               p.shows(p.spr_bombdrasrun, p.spr_bombdrasrunabouttoexplode));
    play_while(audio, p.mach4snd, sfx_mach4, crazy);
}

void sound_tumbling(Audio& audio, obj_player& p) {
    if (p.shows(p.spr_tumblestart) && p.whole_frame() < tumble_tuck_frame) {
        keep_playing(audio, p.tumble1snd, sfx_tumble1);
    }
    // At the tuck the second sound takes over from the first, which is stopped so that they don't
    // overlap.
    if (p.shows(p.spr_tumblestart) && p.whole_frame() == tumble_tuck_frame) {
        keep_playing(audio, p.tumble2snd, sfx_tumble2);
        audio.stop(p.tumble1snd);
    }
    if (p.shows(p.spr_tumble, p.spr_machroll)) keep_playing(audio, p.tumble3snd, sfx_tumble3);
    // The roll shares the third tumbling sound, so leaving state_tumble is not enough to silence
    // these.
    if (!p.in(state_tumble) && !p.shows(p.spr_machroll)) {
        for (const Voice voice : {p.tumble1snd, p.tumble2snd, p.tumble3snd}) audio.stop(voice);
    }
}

}  // namespace

void scr_playersounds(World& world) {
    for (obj_player& p : world.players()) {
        sound_running(world.audio, p);
        if (!p.in(state_Sjumpprep)) world.audio.stop(p.superjumpholdsnd);
        sound_tumbling(world.audio, p);
        if (!p.in(state_handstandjump)) world.audio.stop(p.suplexdashsnd);
    }
}

}  // namespace draskel
