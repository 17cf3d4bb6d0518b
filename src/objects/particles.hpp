// Pieces that fly through everything until they have left the room.
#pragma once

#include "core/world.hpp"

namespace draskel {

// One step of flight with no collision. The fall is by whole pixels.
void fly(Body& body, Real top_fall_speed = 12);

// Its picture stands still, and a kind's `create` gives it its launch.
struct obj_parentparticle : Body {
    void step(World&) override;
    void outside_room(World& world) override { world.remove(*this); }
};

// Spawns something up to `spread` off to any side of `centre`.
Instance& spawn_near(World& world, Kind kind, const Instance& centre, Real spread);

// Throws fragments that all show `sprite`, or with none their kind's own.
void scatter_debris(World& world, Kind kind, int count, Real x, Real y, Sprite sprite = {});

}  // namespace draskel
