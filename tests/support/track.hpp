// Long rooms for a running player, without long lines of dots.
#pragma once

#include <string>
#include <vector>

#include "support/playtest.hpp"

namespace draskel {

// A closed room with player 1 at its left end, `run_up` cells of level floor, and then `rest`:
// rows of a map whose last stands on that floor.
inline std::string track(int run_up, std::vector<std::string> rest = {}, int height = 12) {
    rest.insert(rest.begin(), height - rest.size(),
                std::string(rest.empty() ? 0 : rest[0].size(), '.'));
    const std::string wall(run_up + rest[0].size() + 3, '#');
    std::string map = "\n" + wall;
    for (int row = 0; row < height; ++row) {
        map += (row == height - 1 ? "\n#A" : "\n#.") + std::string(run_up, '.') + rest[row] + "#";
    }
    return map + "\n" + wall;
}

// Where a player stands on such a room's floor.
inline constexpr int track_y = 13 * 32 - feet;

// How far player 1 rises from now until it starts to fall.
inline Real rise(Playtest& game) {
    const Real from = game.player().y;
    game.run(2).run_until([&] { return game.player().vsp >= 0; });
    return from - game.player().y;
}

}  // namespace draskel
