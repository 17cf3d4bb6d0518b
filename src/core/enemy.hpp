// What everything else may read and write of an enemy. Its behaviour lives in enemies/.
#pragma once

#include "core/body.hpp"
#include "core/kinds.hpp"

namespace draskel {

// It faces by `image_xscale`.
struct obj_baddie : Creature {
    static constexpr Kind own_kind = Kind::obj_baddie;
    static constexpr Timer trail_timer{1};
    static constexpr Timer flash_timer{2};
    static constexpr Timer bang_timer{3};

    int hp = 1;
    int stunned = 0;
    int grabbedby = 0;       // the number of the player who holds it or gets its kill, or 0
    bool important = false;  // spawned: its death is silent, pays nothing and is not remembered
    bool birdcreated = false;
    bool boundbox = false;  // its collision box has been made

    Sprite idlespr, walkspr, stunfallspr, grabbedspr, scaredspr, spr_dead;

    int facing() const { return sign(image_xscale); }
};

}  // namespace draskel
