/*
 * Judges whether a player can get on from a place by letting the router try it. One attempt is a
 * line of goals run by fault_of, which turns a failure into text; trap_at chooses the goals to
 * attempt, and traps_in repeats that for each marker of a room, before and during the escape.
 */
#include "dev/route/way_on.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "dev/route/quests.hpp"
#include "dev/route/router.hpp"
#include "game.hpp"

namespace draskel::route {

namespace {

// Empty if all the goals were reached.
std::string fault_of(const Content& content, const World& start, const std::string& text) {
    try {
        const Goals goals = parse_goals(text, "", content.kinds);
        Router(content, start, [](const std::string&) {}).pursue(goals.list);
        return "";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // Keeps the message from its last colon on and puts the goals in front: "a: b: no way"
        // becomes "'leave': no way".
        return fmt::format("'{}'{}", text, message.substr(message.rfind(':')));
    }
}

}  // namespace

std::string arrivals_of(const Content& content, Room room) {
    return content.rooms->plan(room)->way_on == "script" ? "" : markers_of(content, room);
}

std::string trap_at(const Content& content, const World& world) {
    const std::string& way_on = content.rooms->plan(world.room())->way_on;
    if (way_on == "script" || (way_on == "escape" && !world.global.panic)) return "";
    std::string fault = fault_of(content, world, "leave");
    // The room's own goals are tried only after a plain "leave" has failed, and their outcome then
    // replaces that fault.
    if (!fault.empty() && !way_on.empty() && way_on != "escape") {
        fault = fault_of(content, world, way_on + "; leave");
    }
    return fault;
}

std::vector<std::string> traps_in(const Content& content, Room room) {
    const std::shared_ptr<const RoomPlan> plan = content.rooms->plan(room);
    std::vector<std::string> traps;
    for (const char letter : arrivals_of(content, room)) {
        for (const bool escape : {false, true}) {
            Recording start{.room = std::string(room_name(room)), .marker = {letter}};
            if (escape) start.conditions.emplace_back("escape");
            const std::string fault = trap_at(content, start_of(start, content));
            // As a start for the goals that failed, which can be tried again as they are.
            if (!fault.empty()) {
                // The fault begins with a quote, which substr(1) drops, since the quote now opens
                // before "start" to take in the whole line of goals.
                traps.push_back(fmt::format("{}: 'start {} {}{}; {}", plan->file, start.room,
                                            letter, escape ? " escape" : "", fault.substr(1)));
            }
        }
    }
    return traps;
}

}  // namespace draskel::route
