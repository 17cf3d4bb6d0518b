// What the throwers throw. These two are known to whoever threw them.
#pragma once

#include "core/world.hpp"

namespace draskel {

// A banana peel.
struct obj_slipnslide : Touchable<Body> {
    static constexpr Kind own_kind = Kind::obj_slipnslide;

    Id baddieID = Id::none;
    int banana = 0;     // peels that its thrower has thrown since, itself included
    bool drop = false;  // it has been slipped on, and is falling out of the room

    obj_slipnslide() { grav = 0.4; }

    void step(World& world) override;
    void touch(World& world, obj_player& p) override;
    void outside_room(World& world) override { world.remove(*this); }
    void destroy(World& world) override;
};

// Lasts as long as the kick, and bowls a player over.
struct obj_drasgoblin_kickhitbox : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_drasgoblin_kickhitbox;

    Id baddieID = Id::none;

    void begin_step(World& world) override;
    void step(World& world) override;
    void touch(World& world, obj_player& p) override;
};

}  // namespace draskel
