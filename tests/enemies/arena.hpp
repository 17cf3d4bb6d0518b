// A walled room 40 cells long for enemies to be tried in. The player starts at x = 176.
#pragma once

#include "core/enemy.hpp"
#include "support/playtest.hpp"

namespace draskel {

class Arena : public Playtest {
public:
    static constexpr int standing_y = 13 * cell_size - feet;
    static constexpr int right_wall = 39 * cell_size;

    explicit Arena(std::string_view rest = {}) : Playtest(hall(), rest) { run(2); }

    // Something new on the floor, so far to the player's right.
    Instance& put(Kind kind, int ahead) {
        return world.spawn(kind, player().x + ahead, standing_y);
    }
    // An enemy that has settled on the floor, facing left.
    obj_baddie& enemy(Kind kind, int ahead) {
        auto& made = put(kind, ahead).as<obj_baddie>();
        made.vsp = made.grav;
        return made;
    }

    int run_until_there_is(Kind kind, int limit = 600) {
        return run_until([&] { return world.exists(kind); }, limit);
    }
    int run_until_gone(Kind kind, int limit = 600) {
        return run_until([&] { return !world.exists(kind); }, limit);
    }

private:
    static std::string hall() {
        const std::string wall(40, '#');
        std::string map = wall;
        for (int row = 1; row < 12; ++row) map += "\n#" + std::string(38, '.') + '#';
        return map + "\n#....A" + std::string(33, '.') + "#\n" + wall;
    }
};

}  // namespace draskel
