// Turns a score into a finished track, by way of abc2midi, FluidSynth and oggenc.
#pragma once

#include "bake/audio/score.hpp"
#include "bake/audio/signal.hpp"

namespace draskel::bake {

// Every track is this loud over its whole length, in decibels.
inline constexpr double track_loudness = -19;
// The game plays a looping track at 0.6 of full gain and a jingle, as an effect, at full gain.
// So a jingle is made quieter by the difference, 20 log 0.6, to land as loud as the music.
inline constexpr double jingle_loudness = track_loudness - 4.44;

// Cuts a performance to the score's length, closes its loop and levels it.
// Throws if it cannot reach the level, or if the seam has a gap or a click.
void master(Channels& performance, const Score& score);

// Writes the Ogg Vorbis file, using the folder that it lies in for scratch.
void render_track(const Score& score, const fs::path& ogg);

}  // namespace draskel::bake
