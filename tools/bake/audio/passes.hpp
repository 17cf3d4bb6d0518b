// The audio baker's two passes.
#pragma once

#include "bake/kitchen.hpp"

namespace draskel::bake {

// Writes sounds.hpp and music.hpp, which name every effect and every track.
void name_audio(const Folders& folders);

// Writes data/audio and audio_table.cpp.
void bake_audio(const Folders& folders);

}  // namespace draskel::bake
