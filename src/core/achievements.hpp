// The nine achievements: each is a key in the save file, mirrored by a flag in the globals.
#pragma once

#include <array>
#include <string_view>

#include "core/world.hpp"

namespace draskel {

inline constexpr std::string_view achievement_section = "KAVO2019";

struct Achievement {
    std::string_view key;
    bool Globals::*earned;
};

// In the order of the file.
inline constexpr std::array<Achievement, 9> achievements{{
    {"shotgunvexo", &Globals::KAVOshotgunvexo},
    {"dungeonbackup", &Globals::KAVOdungeonbackup},
    {"srank", &Globals::KAVOsrank},
    {"vexosrank", &Globals::KAVOvexosrank},
    {"combo10", &Globals::KAVOcombo10},
    {"secret", &Globals::KAVOsecret},
    {"knight", &Globals::KAVOknight},
    {"toppin", &Globals::KAVOtoppin},
    {"treasure", &Globals::KAVOtreasure},
}};

// Writes every key as 0, unless the file has the section already.
void create_achievement_section(World& world);
// For a new run: takes the flags from the file, and forgets what the last run did towards them.
void load_achievements(World& world);
// Sets a flag and saves it: `award(world, &Globals::KAVOknight)`.
void award(World& world, bool Globals::*earned);

}  // namespace draskel
