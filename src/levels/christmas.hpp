#pragma once

#include "core/world.hpp"

namespace draskel {

// Waits beside the title until a game is started, then snatches Draskel from his folder.
struct obj_santasleight : Body {
    static constexpr Kind own_kind = Kind::obj_santasleight;

    bool go = false;

    void step(World& world) override;
    void draw(World& world, Canvas& canvas) override;
};

}  // namespace draskel
