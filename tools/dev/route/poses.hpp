// The player's moves in the rough: from which pose in which cell to which, and in how many steps.
#pragma once

#include <vector>

#include "dev/route/moves.hpp"
#include "dev/route/survey.hpp"

namespace draskel::route {

// Negative to the left.
enum Gear : int { walking = 0, second = 1, third = 2 };

// The lowest phases count the cells of flight left before falling begins; 0 also stands.
enum Phase : int {
    longest_flight = 13,
    climb,
    hung,
    soar,
    wound_up,
    slam,
    heavy_slam,
    phase_count
};

struct Pose {
    Cell cell;
    int gear = walking;
    int phase = 0;
};

struct Link {
    Pose to;
    int steps;
    Buttons hint;
};

inline constexpr int dearest_link = 1023;

struct Abilities {
    int jump_height;  // in cells
    bool can_run, armed;

    static Abilities of(const obj_player& p) {
        return {p.is_draskel() ? 4 : 5, !transformed(p), p.shotgunAnim};
    }
    friend bool operator==(Abilities, Abilities) = default;
};

// Both add to `links`.
void list_links(const Survey& survey, Abilities able, const Pose& from, std::vector<Link>& links);
// The poses that the player may be said to be in, or to be some steps short of.
void list_poses(const Survey& survey, Abilities able, const obj_player& p,
                std::vector<Link>& links);

}  // namespace draskel::route
