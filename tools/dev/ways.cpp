// `ways`: checks that there is a way on from every arrival.
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "dev/room_lists.hpp"
#include "dev/route/way_on.hpp"
#include "parallel.hpp"

namespace draskel::dev {
namespace {

// Registers a command that loads the content, searches the matching rooms for traps on several
// threads, and fails if it finds any. The parser fills one shared set of options, which the
// callback reads once parsing is done.
struct Options {
    std::string pattern = "*";
    std::string folder;
    int jobs = 2;
};

void check_ways(const Options& options) {
    const Content content = load_from(options.folder);
    const std::vector<Room> rooms = rooms_matching(content, options.pattern);
    std::size_t arrivals = 0;
    for (const Room room : rooms) arrivals += route::arrivals_of(content, room).size();

    // Atomic because jobs on different threads add to it; the order of the printed traps can vary
    // between runs.
    std::atomic<int> traps = 0;
    in_parallel(rooms.size(), options.jobs, [&](std::size_t index) {
        for (const std::string& trap : route::traps_in(content, rooms[index])) {
            fmt::print(stderr, "{}\n", trap);
            ++traps;
        }
    });
    // Tested only after every room is done, so one run lists all traps instead of stopping at the
    // first.
    if (traps > 0)
        throw std::runtime_error(fmt::format("arrivals with no way on: {}", traps.load()));
    fmt::print("there is a way on from all {} arrivals of {} rooms\n", arrivals, rooms.size());
}

}  // namespace

void add_ways(CLI::App& app) {
    // The parser keeps references to these fields after this function returns; the callback's copy
    // of the pointer keeps them alive.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "ways", "Find a way on from every arrival, before and during the escape");
    command.add_option("ROOMS", options->pattern, "A glob, such as 'entrance_*'");
    add_from(command, options->folder);
    command.add_option("-j,--jobs", options->jobs, "Rooms to work on at once")->check(positive());
    command.callback([options] { check_ways(*options); });
}

}  // namespace draskel::dev
