#pragma once

#include "core/world.hpp"

namespace draskel {

// Sends a player sliding.
void put_on_ice(obj_player& p);

// A block of cheese that crumbles under a player and grows back.
struct obj_destructibleplatform : Instance {
    static constexpr Kind own_kind = Kind::obj_destructibleplatform;
    static constexpr int steps_away = 100;

    bool falling = false;
    int reset = steps_away;

    void crumble() {
        falling = true;
        frame_speed = 0.35;
    }

    void step(World& world) override;
};

}  // namespace draskel
