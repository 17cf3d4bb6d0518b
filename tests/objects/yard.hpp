// A tiny room for level objects, with the questions that their tests keep asking.
#pragma once

#include "game.hpp"
#include "support/track.hpp"

namespace draskel {

class Yard : public Playtest {
public:
    using Playtest::Playtest;

    Globals& global() { return world.global; }
    int count(Kind kind) const { return world.count(kind); }

    // Leaves the room and comes back to its marker, with the hands off the keys.
    Yard& enter_again() {
        release_all();
        drop_into(world, world.room());
        return *this;
    }
};

}  // namespace draskel
