#pragma once

#include "core/world.hpp"

namespace draskel {

// Either player: the handlers behind the record that everything else sees.
struct Player : obj_player {
    void create(World& world) override;
    void room_start(World& world) override;
    void room_end(World& world) override;
    void on_timer(World& world, Timer timer) override;
    void step(World& world) override;
    void contacts(World& world) override;
    void outside_view(World& world) override;
    void draw(World& world, Canvas& canvas) override;
};

// Player 2 is parked unless co-op is on.
inline bool in_play(const World& world, const obj_player& p) {
    return p.is_first() || world.global.coop;
}

}  // namespace draskel
