#pragma once

#include "game.hpp"
#include "support/playtest.hpp"

namespace draskel {

// Leaves the room and comes back to its marker, with the hands off the keys.
inline void enter_again(Playtest& game) {
    game.release_all();
    drop_into(game.world, game.world.room());
}

}  // namespace draskel
