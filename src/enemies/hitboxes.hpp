// Enemies do no harm by touch. What hurts is a hitbox that follows its owner about.
#pragma once

#include "core/world.hpp"

namespace draskel {

// What the owner of a hitbox is, besides an instance.
struct Wielder {
    bool hitboxcreate = false;  // its hitbox exists

    // Asked in every step. Once it says no, the hitbox goes and `hitboxcreate` is cleared.
    virtual bool keeps_hitbox(const World& world) const = 0;

protected:
    ~Wielder() = default;
};

// The owner must be a Wielder. A fork hitbox covers the prongs held out in front, until its
// maker gives it another mask.
Instance& make_hitbox(World& world, const Instance& owner, Kind kind = Kind::obj_forkhitbox);

// Makes one unless the owner has one, and returns it or null.
template <class Owner>
Instance* arm(World& world, Owner& owner, Kind kind = Kind::obj_forkhitbox) {
    if (owner.hitboxcreate) return nullptr;
    owner.hitboxcreate = true;
    return &make_hitbox(world, owner, kind);
}

}  // namespace draskel
