#include "player/quakes.hpp"

#include "core/signals.hpp"

namespace draskel {

std::vector<obj_baddie*> enemies_in_view(const World& world) {
    const Box view = world.view();
    std::vector<obj_baddie*> seen;
    for (obj_baddie& enemy : world.all<obj_baddie>()) {
        if (enemy.x >= view.left && enemy.x <= view.right && enemy.y >= view.top &&
            enemy.y <= view.bottom) {
            seen.push_back(&enemy);
        }
    }
    return seen;
}

std::vector<obj_baddie*> quake(World& world, const Quake& force) {
    shake(world, force.magnitude, force.decay);
    std::vector<obj_baddie*> thrown = enemies_in_view(world);
    if (!force.reaches_air) {
        std::erase_if(thrown, [](const obj_baddie* enemy) { return !enemy->grounded; });
    }
    for (obj_baddie* enemy : thrown) {
        enemy->vsp = -force.hop;
        enemy->hsp = 0;
    }
    return thrown;
}

}  // namespace draskel
