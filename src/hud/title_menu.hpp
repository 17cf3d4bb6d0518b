#pragma once

#include "core/world.hpp"

namespace draskel {

// One of the title's three folders. Draskel is in it, in player 1's colours.
struct Folder : Instance {
    void draw(World& world, Canvas& canvas) override;
};

// The first is Draskel alone, so that the sleigh can take him; his folder is a prop of the room.
struct obj_file1 : Folder {
    static constexpr Kind own_kind = Kind::obj_file1;

    bool santaed = false;

    void step(World& world) override;
};

}  // namespace draskel
