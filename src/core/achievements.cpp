/*
 * Keeps the achievement flags in the globals in step with their keys in the save file, both driven
 * by one table.
 */
#include "core/achievements.hpp"

#include <algorithm>

namespace draskel {

void create_achievement_section(World& world) {
    if (world.save().has_section(achievement_section)) return;
    for (const Achievement& achievement : achievements) {
        world.save().write(achievement_section, achievement.key, 0);
    }
}

void load_achievements(World& world) {
    for (const auto& [key, earned] : achievements) {
        // A missing key reads as 0, so it counts as not earned.
        world.global.*earned = world.save().number(achievement_section, key, 0) != 0;
    }
    world.global.KAVOshotgunvexonumber = 0;
    world.global.KAVOknighttaken = false;
}

void award(World& world, bool Globals::*earned) {
    world.global.*earned = true;
    // The flag must be one from the table, which supplies the key to write.
    world.save().write(achievement_section,
                       std::ranges::find(achievements, earned, &Achievement::earned)->key, 1);
}

}  // namespace draskel
