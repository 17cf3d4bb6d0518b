// The art baker's two passes.
#pragma once

#include "bake/kitchen.hpp"

namespace draskel::bake::art {

// generated/art/<folder>.hpp, for each folder of assets/art.
void write_names(const Folders& folders);

// data/art/<sprite>.png and generated/art_table.cpp.
void bake_sprites(const Folders& folders);

}  // namespace draskel::bake::art
