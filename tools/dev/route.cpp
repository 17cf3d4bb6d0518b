// `route`: makes recorded runs from lists of goals, and checks them.
#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "dev/panorama.hpp"
#include "dev/route/router.hpp"
#include "engine/text_file.hpp"
#include "parallel.hpp"
#include "platform/folders.hpp"

namespace draskel::dev {
namespace {

using namespace route;
namespace fs = std::filesystem;

// Searches for routes that meet lists of goals, or replays routes already written. find_routes
// loads the content once and shares it among the jobs, each of which runs process on one file.
// process turns an exception into a printed verdict, so the other files still get their turn, and
// the failures are counted and thrown as one error at the end. make does the searching, with a new
// Router for each attempt and the legs of the old route to start from. Goals from --try go to make
// directly, before any files, and a failure there ends the command.
struct Options {
    std::vector<fs::path> files;
    std::string trial;
    std::string folder;
    fs::path pictures, out;
    int jobs = 1, attempts = 1;
    bool check = false, fresh = false;
};

// Each dot is a square with sides of twice the radius, centred half of `feet` above the sole.
void dots(Image& image, const std::vector<Point>& soles, int radius, Colour colour) {
    const Image dot(2 * radius, 2 * radius, Pixel::opaque(colour));
    for (const Point at : soles)
        image.paste(dot, floor(at.x) - radius, floor(at.y) - feet / 2 - radius);
}

// The way taken is yellow, and what a failed search tried is red.
void draw_visits(const Content& content, const Router& router, const fs::path& folder) {
    fs::create_directories(folder);
    Offscreen offscreen(data_folder());
    std::map<Room, int> counts;
    // A run with no visits still gets one picture: the empty visit has no world of its own, so the
    // router's present one is drawn.
    const std::vector<Visit> nowhere{{}};
    const std::vector<Visit>& visits = router.run().visits.empty() ? nowhere : router.run().visits;
    for (const Visit& visit : visits) {
        // Only the last visit can be the one where a search failed, and the loop must go by
        // reference for this comparison of addresses to work. The picture then shows the world as
        // the router left it, not as the room was entered.
        const bool failed = &visit == &visits.back() && !router.explored().empty();
        World world = failed || !visit.entered ? router.run().world : *visit.entered;
        // This world is a copy, so the router's own keeps its fades.
        world.remove_all(Kind::obj_fadeout);
        world.remove_all(Kind::obj_endlevelfade);
        Image image = panorama(offscreen, content, world, {.grid = true});
        if (failed) dots(image, router.explored(), 2, Colour::hex(0xff2020));
        // The whole trail is drawn in black first and then smaller in yellow, which gives a thin
        // outline without covering the yellow of neighbouring dots.
        dots(image, visit.trail, 3, colours::black);
        dots(image, visit.trail, 2, Colour::hex(0xffee30));

        std::string name(room_name(world.room()));
        // A room's second picture gets a number, so entrance_2.png is followed by
        // entrance_2.2.png.
        if (++counts[world.room()] > 1) name += fmt::format(".{}", counts[world.room()]);
        save_png(image, folder / (name + ".png"));
    }
}

// Each further attempt goes back further before a goal that failed, and starts afresh after an
// expectation that did.
void make(const Content& content, const Goals& goals, const fs::path& file, const Options& options,
          const Router::Log& log) {
    // For --try without --out the path is empty and doesn't exist, so the search starts with no
    // legs.
    std::vector<Leg> old = parse_legs(options.fresh || !fs::exists(file) ? "" : text_of_file(file));
    for (int attempt = 0;; ++attempt) {
        // The router takes the legs over, so both outcomes below have to set `old` again for the
        // next attempt.
        Router router(content, goals.start, std::move(old), log, attempt);
        std::string fault;
        try {
            // Failed expectations come back as a list, and an empty one means success; a search
            // that fails throws instead.
            fault = fmt::format("{}", fmt::join(router.pursue(goals.list), "\n"));
            log(router.run().tally.report());
            old = {};
        } catch (const std::runtime_error& error) {
            fault = error.what();
            old = router.legs_so_far();
            const int failed = router.goal_number();
            // If goal 7 fails, the first failure drops the legs of goals 5 and 6, and a second one
            // at the same goal those of 3 to 6.
            std::erase_if(old, [&](const Leg& leg) {
                return leg.goal < failed && leg.goal >= failed - 2 * (attempt + 1);
            });
        }
        if (!fault.empty() && attempt + 1 < options.attempts) {
            log(fault + "\ntrying again");
            continue;
        }
        // Comes before the fault is thrown, so that after a failure the legs found so far are
        // there for the next run to use.
        if (!file.empty() && !(std::ofstream(file) << to_text(goals.start, router.legs_so_far()))) {
            throw std::runtime_error("can't write " + file.string());
        }
        if (!options.pictures.empty()) draw_visits(content, router, options.pictures);
        if (!fault.empty()) throw std::runtime_error(fault);
        return;
    }
}

void print_line(const std::string& line) {
    fmt::print("{}\n", line);
    // Shows progress at once, even where the output goes to a pipe.
    std::fflush(stdout);
}

// With several jobs at once, each file's lines are held back until it is done.
bool process(const Content& content, const fs::path& file, const Options& options) {
    std::string held_back;
    const auto log = [&](const std::string& line) {
        if (options.jobs == 1) return print_line(line);
        held_back += line + '\n';
    };
    std::string verdict = "done";
    try {
        // The extension is replaced on a copy, so a name may be given with .goals, with .route or
        // with neither.
        const Goals goals = load_goals(fs::path(file).replace_extension(".goals"), content.kinds);
        const fs::path route = fs::path(file).replace_extension(".route");
        if (options.check) {
            log(check_route(content, goals, parse_legs(text_of_file(route))).report());
        } else {
            make(content, goals, route, options, log);
        }
    } catch (const std::exception& error) {
        verdict = fmt::format("FAILED\n{}", error.what());
    }
    // Held-back lines and verdict go out in one call, which keeps a file's lines together.
    print_line(fmt::format("{}{}: {}", held_back, file.string(), verdict));
    return verdict == "done";
}

void find_routes(const Options& options) {
    if (options.files.empty() && options.trial.empty()) {
        throw std::runtime_error("route needs a file of goals, or --try");
    }
    const Content content = load_from(options.folder);
    if (!options.trial.empty()) {
        make(content, parse_goals(options.trial, "--try", content.kinds), options.out, options,
             print_line);
    }
    // Atomic, because several jobs may add to it at the same time.
    std::atomic<int> failures = 0;
    in_parallel(options.files.size(), options.jobs,
                [&](std::size_t i) { failures += !process(content, options.files[i], options); });
    if (failures > 0)
        throw std::runtime_error(fmt::format("routes that failed: {}", failures.load()));
}

}  // namespace

void add_route(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "route", "Find the inputs for lists of goals; write each NAME.route beside its NAME.goals");
    command.add_option("GOALS", options->files, "Such as tests/routes/*.goals");
    command.add_option("--try", options->trial, "Goals given here: 'start entrance_2 A; sweep'");
    command.add_option("--out", options->out, "Where --try keeps its route");
    add_from(command, options->folder);
    CLI::Option* jobs = command.add_option("-j,--jobs", options->jobs, "Files to work on at once")
                            ->check(positive());
    command
        .add_option("--pictures", options->pictures, "A folder for pictures of the ways searched")
        ->excludes(jobs);
    command.add_option("--attempts", options->attempts, "After a failure, try again in other ways")
        ->check(positive());
    command.add_flag("--fresh", options->fresh, "Keep nothing of the old route");
    command.add_flag("--check", options->check, "Only replay the routes and test the expectations");
    command.callback([options] { find_routes(*options); });
}

}  // namespace draskel::dev
