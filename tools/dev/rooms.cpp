// `rooms`: checks every room, and lists where each leads.
#include <fmt/core.h>

#include <cstdio>
#include <memory>
#include <span>
#include <stdexcept>

#include "core/rooms.hpp"
#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "rooms/room_check.hpp"

namespace draskel::dev {
namespace {

struct Options {
    std::string folder;
    bool quiet = false;
};

void list(const RoomReport& report) {
    fmt::print("{} {} {} {}", int(report.room), room_name(report.room), report.width,
               report.height);
    for (const Room target : report.leads_to) fmt::print(" {}", int(target));
    fmt::print("\n");
}

// Ends with a verdict on standard error: the count of rooms, or of faults.
void check_rooms(const Options& options) {
    const Content content = load_from(options.folder);
    const std::span<const Room> rooms = all_rooms();
    std::size_t faults = 0, faulty_rooms = 0;
    for (const Room room : rooms) {
        const RoomReport report = check_room(content, room);
        if (!options.quiet) list(report);
        for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
        faults += report.faults.size();
        if (!report.faults.empty()) ++faulty_rooms;
    }
    std::fflush(stdout);  // the verdict comes last even where both outputs go to one file
    if (faults > 0) {
        throw std::runtime_error(fmt::format("{} {} in {} of {} rooms", faults,
                                             faults == 1 ? "fault" : "faults", faulty_rooms,
                                             rooms.size()));
    }
    fmt::print(stderr, "{} rooms checked: all hold\n", rooms.size());
}

}  // namespace

void add_rooms(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "rooms", "Check all rooms; print each one's number, name, size and where it leads");
    add_from(command, options->folder);
    command.add_flag("--quiet", options->quiet, "Print only the faults");
    command.callback([options] { check_rooms(*options); });
}

}  // namespace draskel::dev
