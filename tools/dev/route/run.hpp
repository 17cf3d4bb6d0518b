// A run in the making: the real world, played and drawn as a replay will play it.
#pragma once

#include "dev/route/legs.hpp"
#include "dev/route/moves.hpp"
#include "dev/route/tally.hpp"

namespace draskel::route {

// A room as it was entered, and where the player's feet went in it.
struct Visit {
    std::shared_ptr<const World> entered;
    std::vector<Point> trail;
};

struct Run {
    World world;
    Tally tally;
    Input input;
    Recording played;  // since it was last taken
    int hurts = 0;     // likewise
    std::vector<Visit> visits;

    void step(const Hands& hands);
    void play(const Recording& inputs);
    void play(const std::vector<Buttons>& inputs);

    // A copy to search from.
    Play fork() const { return {world, buttons_of(input)}; }
};

// Plays a route and holds it to its goals. Throws std::runtime_error where they part.
Tally check_route(const Content& content, const Goals& goals, const std::vector<Leg>& legs);

}  // namespace draskel::route
