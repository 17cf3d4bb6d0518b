/*
 * Waits until its last dish is gone, counts `refresh` down, then runs the pot's animation and
 * serves on one frame of it. serve() keeps the new id in `baddieid` and sets `refresh` to 100,
 * which holds the next round back until that dish has gone as well.
 */
#include "enemies/spawner.hpp"

#include "art/enemies.hpp"
#include "enemies/baddie.hpp"
#include "engine/field_reader.hpp"

namespace draskel {

void obj_baddiespawner::configure(World&, FieldReader& fields) {
    fields.require("content", content);
}

void obj_baddiespawner::step(World& world) {
    constexpr int lid_off_frame = 5;
    // The first dish comes after 20 steps, since no id is held yet. A dish that still exists stops
    // the count where it is.
    if (!world.exists(baddieid)) --refresh;
    if (refresh > 0) return;
    frame_speed = enemy_frame_speed;
    // The frame may last several steps, but serve() raises `refresh` again, so the check above
    // lets one dish out.
    if (whole_frame() == lid_off_frame) serve(world);
}

void obj_baddiespawner::animation_end(World&) { play(sprite, 0); }

// Not everything served is an enemy: a bomb is only tossed up.
void obj_baddiespawner::serve(World& world) {
    Instance& dish = world.spawn(content, x, y - 35);
    baddieid = dish.id;
    refresh = 100;
    if (auto* body = dynamic_cast<Body*>(&dish)) body->vsp = -5;
    if (auto* enemy = dynamic_cast<obj_baddie*>(&dish)) {
        enemy->state = state_stun;
        enemy->stunned = 50;
        enemy->important = true;
    }
}

void add_spawners(KindTable& kinds) {
    kinds.add<obj_baddiespawner>({.sprite = spr_baddiespawner, .frame_speed = 0, .depth = 1});
}

}  // namespace draskel
