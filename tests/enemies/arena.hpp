// A walled room 40 cells long for enemies to be tried in. The player starts at x = 176.
#pragma once

#include "core/enemy.hpp"
#include "support/track.hpp"

namespace draskel {

class Arena : public Playtest {
public:
    explicit Arena(std::string_view rest = {}) : Playtest(track(37), rest) {
        player().x = 176;
        run(2);
    }

    // Something new on the floor, so far to the player's right.
    Instance& put(Kind kind, int ahead) { return world.spawn(kind, player().x + ahead, track_y); }
    // An enemy that has settled on the floor, facing left.
    obj_baddie& enemy(Kind kind, int ahead) {
        auto& made = put(kind, ahead).as<obj_baddie>();
        made.vsp = made.grav;
        return made;
    }

    // Dashes into the nearest enemy, and lifts it.
    void grab() {
        tap(pad::grab).run_until(state_grab);
        run_until([&] { return player().shows(player().spr_haulingidle); });
    }
};

}  // namespace draskel
