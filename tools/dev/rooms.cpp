// `rooms`: checks every room, and lists where each leads.
#include <fmt/core.h>

#include <memory>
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

void check_rooms(const Options& options) {
    const Content content = load_from(options.folder);
    std::size_t faults = 0;
    for (const Room room : all_rooms()) {
        const RoomReport report = check_room(content, room);
        if (!options.quiet) list(report);
        for (const std::string& fault : report.faults) fmt::print(stderr, "{}\n", fault);
        faults += report.faults.size();
    }
    if (faults > 0) throw std::runtime_error(fmt::format("faults in rooms: {}", faults));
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
