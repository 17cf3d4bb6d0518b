/*
 * Plays inputs in the real world and checks a finished route against its goals. Both forms of play
 * end in step, which moves world, tally, recording and visits on together. check_route replays the
 * legs from the start in the order of the goals, and rethrows a runtime_error with the place and
 * text of the goal where it arose.
 */
#include "dev/route/run.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "dev/route/quests.hpp"
#include "dev/route/safety.hpp"
#include "game.hpp"

namespace draskel::route {

namespace {

// Only for goals that leave a mark; a miss of another shows in those that follow.
bool outcome_stands(const Content& content, const World& world, const Goal& goal) {
    if (goal.room) return world.room() == goal.room;
    if (goal.verb == Verb::get) return quarry_of(content, world, goal).empty();
    if (goal.verb == Verb::pillar) return world.global.panic;
    return goal.verb != Verb::exit || level_ended(world);
}

}  // namespace

void Run::step(const Hands& hands) {
    const Room room = world.room();
    // Read before the world moves, so that hurts counts the start of a hurt and not the steps it
    // lasts.
    const bool was_hurting = hurting(world.player1());
    apply(hands, input);
    world.step(input);
    tally.record(world);
    played.append(hands);

    const obj_player& p = world.player1();
    if (hurting(p) && !was_hurting) ++hurts;
    // The first step opens a visit too, so back() below has something to add to. The copy is taken
    // after the step, already in the new room.
    if (world.room() != room || visits.empty()) visits.push_back({std::make_shared<World>(world)});
    visits.back().trail.push_back({p.x, p.y + feet - 1});
}

void Run::play(const Recording& inputs) {
    for (const Recording::Stretch& stretch : inputs.stretches) {
        for (int i = 0; i < stretch.steps; ++i) step(stretch.hands);
    }
}

void Run::play(const std::vector<Buttons>& inputs) {
    for (const Buttons buttons : inputs) step(hands_of(buttons));
}

Tally check_route(const Content& content, const Goals& goals, const std::vector<Leg>& legs) {
    Run run{start_of(goals.start, content), Tally(content)};
    auto leg = legs.begin();
    for (int number = 0; const Goal& goal : goals.list) {
        try {
            if (goal.verb == Verb::expect) {
                run.tally.verify(run.world, goal);
                continue;
            }
            if (leg == legs.end() || leg->text != goal.text) {
                throw std::runtime_error("the route was made from other goals");
            }
            // Numbers start at 1 and pass over expectations: in get, expect, exit the exit is goal
            // 2. A goal may own several legs in a row; they are all played before its outcome is
            // judged.
            for (++number; leg != legs.end() && leg->goal == number; ++leg) {
                const std::string_view room = room_name(run.world.room());
                if (room != leg->room) {
                    throw std::runtime_error(
                        fmt::format("the player is in {}, not {}", room, leg->room));
                }
                run.play(leg->inputs);
            }
            if (!outcome_stands(content, run.world, goal))
                throw std::runtime_error("it is not reached");
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(
                fmt::format("{}: '{}': {}", goal.place, goal.text, error.what()));
        }
    }
    return run.tally;
}

}  // namespace draskel::route
