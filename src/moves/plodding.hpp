// The cheese and the knight walk alike, and both crouch before they jump.
#pragma once

#include "core/world.hpp"

namespace draskel {

struct Plodder {
    Sprite idle, walk, jumpstart, jump, fall, land;

    // In any other pose the keys don't move it.
    bool steerable(const obj_player& p) const { return p.shows(idle, walk, jump, fall); }
    // Each says whether it happened.
    bool wind_up_jump(obj_player& p) const;
    bool take_off(obj_player& p) const;
};

}  // namespace draskel
