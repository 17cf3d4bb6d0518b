#include "dev/route/way_on.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "dev/route/quests.hpp"
#include "dev/route/router.hpp"

namespace draskel::route {

namespace {

// Empty if all the goals were reached.
std::string fault_of(const Content& content, const std::string& text) {
    try {
        const Goals goals = parse_goals(text, "", content.kinds);
        Router(content, goals.start, {}, [](const std::string&) {}).pursue(goals.list);
        return "";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        return fmt::format("'{}'{}", text, message.substr(message.rfind(':')));
    }
}

}  // namespace

std::string arrivals_of(const Content& content, Room room) {
    return content.rooms->plan(room)->way_on == "script" ? "" : markers_of(content, room);
}

std::vector<std::string> traps_in(const Content& content, Room room) {
    const std::shared_ptr<const RoomPlan> plan = content.rooms->plan(room);
    const bool only_in_escape = plan->way_on == "escape";
    std::vector<std::string> traps;
    for (const char letter : arrivals_of(content, room)) {
        for (const bool escape : {false, true}) {
            if (only_in_escape && !escape) continue;
            const std::string start =
                fmt::format("start {} {}{}", room_name(room), letter, escape ? " escape" : "");
            std::string fault = fault_of(content, start + "; leave");
            if (!fault.empty() && !plan->way_on.empty() && !only_in_escape) {
                fault = fault_of(content, fmt::format("{}; {}; leave", start, plan->way_on));
            }
            if (!fault.empty()) traps.push_back(plan->file + ": " + fault);
        }
    }
    return traps;
}

}  // namespace draskel::route
