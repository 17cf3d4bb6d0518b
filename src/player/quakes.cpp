/*
 * Finds the enemies whose position is in view and throws them up while the screen shakes. The
 * pointers returned refer to the world's own enemies, so use them before any of these can be
 * removed.
 */
#include "player/quakes.hpp"

#include "core/signals.hpp"

namespace draskel {

bool in_view(const World& world, const Instance& instance) {
    const Box view = world.view();
    return instance.x >= view.left && instance.x <= view.right && instance.y >= view.top &&
           instance.y <= view.bottom;
}

std::vector<obj_baddie*> enemies_in_view(const World& world) {
    std::vector<obj_baddie*> seen;
    for (obj_baddie& enemy : world.all<obj_baddie>()) {
        if (in_view(world, enemy)) seen.push_back(&enemy);
    }
    return seen;
}

std::vector<obj_baddie*> quake(World& world, const Quake& force) {
    shake(world, force.magnitude, force.decay);
    std::vector<obj_baddie*> thrown = enemies_in_view(world);
    if (!force.reaches_air) {
        // Enemies in the air are dropped from the result as well, not merely left unthrown.
        std::erase_if(thrown, [](const obj_baddie* enemy) { return !enemy->grounded; });
    }
    for (obj_baddie* enemy : thrown) {
        // Up is negative, so hop is given as a positive number.
        enemy->vsp = -force.hop;
        enemy->hsp = 0;
    }
    return thrown;
}

}  // namespace draskel
