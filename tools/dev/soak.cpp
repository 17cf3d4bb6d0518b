// `soak`: plays random keys all over the game, and watches for what should never happen.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "dev/room_lists.hpp"
#include "dev/route/quests.hpp"
#include "dev/route/random_play.hpp"
#include "game.hpp"
#include "parallel.hpp"

namespace draskel::dev {
namespace {

constexpr int steps_in_a_run = 2500;

struct Options {
    std::uint64_t seed = 1;
    std::int64_t steps = 100000;
    std::string pattern = "*";
    std::string folder;
    std::filesystem::path out = ".";
    int jobs = 1;
};

struct Arrival {
    Room room;
    std::string letters;
};

std::vector<Arrival> arrivals_in(const Content& content, const std::string& pattern) {
    std::vector<Arrival> arrivals;
    for (const Room room : rooms_matching(content, pattern)) {
        const std::string letters = route::markers_of(content, room);
        if (!letters.empty()) arrivals.push_back({room, letters});
    }
    if (arrivals.empty()) throw std::runtime_error("none of those rooms has a marker");
    return arrivals;
}

// Runs take the rooms in turn, and four rounds take each room in all four conditions.
Recording make_run(const std::vector<Arrival>& arrivals, std::size_t number,
                   const Options& options) {
    const std::uint64_t seed = options.seed * 1000003 + number;
    Random random(seed);
    const std::size_t index = number % arrivals.size();
    const std::size_t variant = number / arrivals.size() + index + options.seed;
    Recording run{.seed = seed,
                  .room = std::string(room_name(arrivals[index].room)),
                  .marker = {random.pick(arrivals[index].letters)}};
    if (variant & 1) run.conditions.emplace_back("glonk");
    if (variant & 2) run.conditions.emplace_back("escape");
    const std::int64_t steps_left = options.steps - std::int64_t(number) * steps_in_a_run;
    route::append_random_keys(run, random, int(std::min<std::int64_t>(steps_left, steps_in_a_run)));
    return run;
}

// Empty if all went well.
std::string fault_in(const Recording& run, const Content& content) {
    World world(content);
    route::Watchdog watchdog(content);
    try {
        world = start_of(run, content);
        run.play([&](const Input& input) {
            world.step(input);
            if (const auto fault = watchdog.check(world)) throw std::runtime_error(*fault);
        });
    } catch (const std::exception& error) {
        return fmt::format("step {}, in {} at {},{}: {}", world.steps(), room_name(world.room()),
                           round(world.player1().x), round(world.player1().y), error.what());
    }
    return "";
}

void soak(const Options& options) {
    const Content content = load_from(options.folder);
    const std::vector<Arrival> arrivals = arrivals_in(content, options.pattern);
    std::filesystem::create_directories(options.out);

    const std::size_t runs = (options.steps + steps_in_a_run - 1) / steps_in_a_run;
    std::atomic<int> faults = 0;
    in_parallel(runs, options.jobs, [&](std::size_t number) {
        // Written first, so that a crash leaves it behind.
        const Recording run = make_run(arrivals, number, options);
        const std::filesystem::path file = options.out / fmt::format("soak-{}.route", number);
        std::ofstream(file) << to_text(run);
        if (const std::string fault = fault_in(run, content); fault.empty()) {
            std::filesystem::remove(file);
        } else {
            fmt::print(stderr, "{}: {}\n", file.string(), fault);
            ++faults;
        }
    });
    if (faults > 0)
        throw std::runtime_error(fmt::format("runs that went wrong: {}", faults.load()));
    fmt::print("{} steps in {} runs over {} rooms went well\n", options.steps, runs,
               std::min(runs, arrivals.size()));
}

}  // namespace

void add_soak(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "soak", "Play random keys in all rooms; a run that goes wrong is left as soak-N.route");
    command.add_option("ROOMS", options->pattern, "A glob, to start only in some rooms");
    command.add_option("--seed", options->seed)->capture_default_str();
    command.add_option("--steps", options->steps)->check(positive())->capture_default_str();
    add_from(command, options->folder);
    command.add_option("--out", options->out, "The folder for runs that go wrong");
    command.add_option("-j,--jobs", options->jobs, "Runs to play at once")->check(positive());
    command.callback([options] { soak(*options); });
}

}  // namespace draskel::dev
