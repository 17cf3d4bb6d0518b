// Being hurt costs points or the weapon, never health.
#pragma once

#include "core/world.hpp"

namespace draskel {

// Does nothing to a player who is protected, posing or in a form that can't be hurt.
void scr_hurtplayer(World& world, obj_player& p, const Instance& hazard);

// Its two halves, for hazards with rules of their own. Neither asks whether the player is safe.
void knock_back(World& world, obj_player& p, const Instance& hazard);
void lose_points(World& world, const obj_player& p, int pieces = 10);

// The base of whatever hurts at a touch. Give the kind `.parent = Kind::obj_hurtbox` as well.
template <class Base = Instance>
struct Hurtbox : Touchable<Base> {
    void touch(World& world, obj_player& p) override { scr_hurtplayer(world, p, *this); }
};

using obj_hurtbox = Hurtbox<>;

}  // namespace draskel
