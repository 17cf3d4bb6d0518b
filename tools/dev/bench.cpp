// `bench`: measures what the game costs, and prints each figure beside its budget.
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "dev/room_lists.hpp"
#include "dev/route/quests.hpp"
#include "dev/route/random_play.hpp"
#include "game.hpp"
#include "platform/folders.hpp"
#include "platform/mixer.hpp"
#include "platform/offscreen.hpp"
#include "rooms/room_library.hpp"

namespace draskel::dev {
namespace {

constexpr double frame_ms = 1000.0 / steps_per_second;
constexpr int settling_frames = 30;

struct Options {
    std::string pattern = "*";
    int minutes = 60;
    bool frames_only = false;
};

// Mesa's software renderer reads this as it starts.
constexpr const char* render_threads = "LP_NUM_THREADS";

// In milliseconds: as they pass, and as all threads together work them.
struct Cost {
    double wall = 0, processor = 0;
};

template <class Work>
Cost cost_of(Work work) {
    const auto began = std::chrono::steady_clock::now();
    const std::clock_t worked = std::clock();
    work();
    return {
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count(),
        1000.0 * double(std::clock() - worked) / CLOCKS_PER_SEC};
}

// `field` is "VmRSS:" for the memory in use and "VmHWM:" for its peak.
double mebibytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == field) status >> kibibytes;
    }
    return kibibytes / 1024;
}

void report(std::string_view what, double figure, std::string_view unit, double budget,
            std::string_view where = "") {
    fmt::print("{:48}{:9.3f} {:4} {} {:<6.4g} {}\n", what, figure, unit,
               figure <= budget ? "within" : "  OVER", budget, where);
    std::fflush(stdout);
}

Recording random_run(Room room, bool escape, int steps, std::uint64_t seed = 1) {
    Recording run{.room = std::string(room_name(room))};
    if (escape) run.conditions = {"escape"};
    Random random(seed);
    route::append_random_keys(run, random, steps);
    return run;
}

struct Worst {
    double figure = 0;
    Room room{};

    void consider(double other, Room where) {
        if (other > figure) *this = {other, where};
    }
};

// The average over random play, for as long as that stays in the room.
double step_ms(const Content& content, Room room, bool escape, int steps) {
    const Recording run = random_run(room, escape, steps);
    World world = start_of(run, content);
    const Cost cost = cost_of([&] {
        run.play([&](const Input& input) {
            if (world.room() == room) world.step(input);
        });
    });
    return world.steps() < steps_per_second ? 0 : cost.processor / world.steps();
}

// Hills and ledges, with a dozen enemies and their prizes in the first of `sections`.
double step_ms_in_sections(Content content, int sections) {
    constexpr std::string_view section[] = {
        "............................................................#",
        "....o.o.o.e.e.......o.o.o...e.e.........o.o.o..e.e..........#",
        "...=========.......===========.........===========..........#",
        "............................................................#",
        "..............##................##..................##......#",
        ".A.....e.e..//##\\\\..xx..e.e...//##\\\\..o.o.o..e.e..//##\\\\....#",
        "#############################################################"};
    std::string map =
        "theme = 'entrance'\nlegend.e = 'obj_cheeseslime'\nfence = ['top']\nmap = '''\n";
    for (int row = -10; row < std::ssize(section); ++row) {
        std::string line(section[std::max(row, 0)]);
        map += '#' + line;
        std::ranges::replace_if(
            line, [](char sign) { return std::isalpha(sign); }, '.');
        for (int more = 1; more < sections; ++more) map += line;
        map += '\n';
    }
    const auto library =
        std::make_shared<RoomLibrary>(dynamic_cast<const RoomLibrary&>(*content.rooms));
    library->put(Room::rm_blank, map + "'''");
    content.rooms = library;
    return step_ms(content, Room::rm_blank, false, 30000);
}

void bench_steps(const Content& content, const std::vector<Room>& rooms) {
    Worst busiest;
    for (const Room room : rooms) {
        for (const bool escape : {false, true})
            busiest.consider(step_ms(content, room, escape, 600), room);
    }
    report("a step in the busiest room", busiest.figure, "ms", 0.1, room_name(busiest.room));
    // The best of three each, since a ratio shows every disturbance.
    double small = frame_ms, large = frame_ms;
    for (int round = 0; round < 3; ++round) {
        small = std::min(small, step_ms_in_sections(content, 1));
        large = std::min(large, step_ms_in_sections(content, 10));
    }
    report("a step in a room ten times the size", large / small, "x", 1.5);
}

// The game as the main loop runs it, short of the window.
struct Console {
    Offscreen screen;
    Mixer mixer{data_folder()};

    explicit Console(const Output& first) : screen(data_folder(), first.picture) {
        follow(first, true);
    }

    void step(World& world, const Input& input, bool shown = true) {
        follow(world.step(input), shown);
    }

    void follow(const Output& output, bool shown) {
        for (const SoundCommand& command : output.sounds) mixer.obey(command);
        if (shown) screen.render(output.picture);
    }
};

// The fade is black for the frame of the change, and hides the next ones well enough.
Room bench_arrivals(const Content& content, const std::vector<Room>& rooms, Console& console) {
    Worst change, stall, slowest, calls;
    for (const Room room : rooms) {
        const Recording run = random_run(room, false, 60);
        std::optional<World> world;
        const Cost entering = cost_of([&] {
            world.emplace(start_of(run, content));
            console.step(*world, {});
        });
        change.consider(entering.wall, room);

        double total = 0;
        int frames = 0;
        run.play([&](const Input& input) {
            if (world->room() != room) return;
            const Cost cost = cost_of([&] { console.step(*world, input); });
            if (world->room() != room) return;  // that was the next room's change
            stall.consider(cost.wall, room);
            calls.consider(console.screen.draw_calls(), room);
            total += cost.processor;
            ++frames;
        });
        if (frames > 0) slowest.consider(total / frames, room);
    }
    report("draw calls in a frame, at most", calls.figure, "", 20, room_name(calls.room));
    report("a room change, against its fade", change.figure, "ms", 23 * frame_ms,
           room_name(change.room));
    report("the longest frame after a fade", stall.figure, "ms", frame_ms, room_name(stall.room));
    return slowest.room;
}

// Without a graphics card, the picture is drawn by threads of the processor. With one of them, a
// frame should leave time to spare on an old laptop; with many, they should not waste it waiting.
void bench_frames(const Content& content, Room room, bool escape, Console& console) {
    constexpr int frames = 5 * steps_per_second;
    const Recording run = random_run(room, escape, frames);
    World world = start_of(run, content);
    if (escape) {
        // The picture darkens and the heat grows as the clock runs down. A room takes the escape's
        // progress from the clock as it is entered.
        world.global.minutes = 0;
        world.global.seconds = 10;
        drop_into(world, room);
    }
    int calls = 0, played = 0;
    double longest = 0;
    const Cost cost = cost_of([&] {
        run.play([&](const Input& input) {
            const double wall = cost_of([&] { console.step(world, input); }).wall;
            // The first frames read the room's art, under the fade that brings the room in.
            if (++played > settling_frames) longest = std::max(longest, wall);
            calls = std::max(calls, console.screen.draw_calls());
        });
    });
    const char* threads = std::getenv(render_threads);
    const bool one_thread = threads && std::string_view(threads) == "1";
    const std::string what = std::string(one_thread ? "on one render thread, " : "") +
                             (escape ? "the darkest escape" : "the slowest room");
    report(what + ": a frame", cost.wall / frames, "ms", frame_ms, room_name(room));
    report(what + ", all threads", cost.processor / frames, "ms", one_thread ? 8 : 12);
    report(what + ", longest frame", longest, "ms", 17);
    report(what + ", draw calls", calls, "", 20);
}

// The same frames again in a process of their own, drawn by one thread.
void bench_frames_on_one_thread(Room room) {
    const std::string command =
        fmt::format("{}=1 '{}' bench '{}' --frames-only", render_threads,
                    std::filesystem::read_symlink("/proc/self/exe").string(), room_name(room));
    if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot run " + command);
}

// One world all along, taken to another room every quarter of a minute.
void bench_memory(const Content& content, const std::vector<Room>& rooms, int minutes,
                  Console& console) {
    World world(content);
    double at_half_time = 0;
    for (int quarter = 0; quarter < 4 * minutes; ++quarter) {
        if (quarter == 2 * minutes) at_half_time = mebibytes("VmRSS:");
        const Room room = rooms[quarter % rooms.size()];
        drop_into(world, room);
        random_run(room, false, 15 * steps_per_second, quarter).play([&](const Input& input) {
            console.step(world, input, world.steps() % 300 == 0);
        });
    }
    report(fmt::format("memory gained in the second half of {} minutes", minutes),
           mebibytes("VmRSS:") - at_half_time, "MiB", 2);
    report("memory at its peak", mebibytes("VmHWM:"), "MiB", 190);
}

void bench_frames_only(const Options& options) {
    const Content content = load_game(data_folder(), plans_kept_in_play);
    World first(content);
    Console console(first.step({}));
    const std::vector<Room> rooms = rooms_matching(content, options.pattern);
    if (rooms.empty()) throw std::runtime_error("there is no such room");
    for (const bool escape : {false, true}) bench_frames(content, rooms.front(), escape, console);
}

void bench(const Options& options) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (options.frames_only) return bench_frames_only(options);
    std::optional<Content> content;
    std::optional<Console> console;
    const Cost start = cost_of([&] {
        content = load_game(data_folder(), plans_kept_in_play);
        World world(*content);
        console.emplace(world.step({}));
    });
    report("from the start to the first frame", start.wall, "ms", 400);

    std::vector<Room> rooms = rooms_matching(*content, options.pattern);
    std::erase_if(rooms, [&](Room room) { return route::markers_of(*content, room).empty(); });
    if (rooms.empty()) throw std::runtime_error("none of those rooms has a marker");
    const Room slowest = bench_arrivals(*content, rooms, *console);
    for (const bool escape : {false, true}) bench_frames(*content, slowest, escape, *console);
    bench_frames_on_one_thread(slowest);
    bench_steps(*content, rooms);
    bench_memory(*content, rooms, options.minutes, *console);
}

}  // namespace

void add_bench(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("bench", "Measure steps, frames, the start and memory");
    command.add_option("ROOMS", options->pattern, "A glob, to measure only some rooms");
    command.add_option("--minutes", options->minutes, "Of play, to watch the memory over")
        ->check(positive())
        ->capture_default_str();
    command.add_flag("--frames-only", options->frames_only,
                     "Only the frames of the first of the rooms, and of its escape");
    command.callback([options] { bench(*options); });
}

}  // namespace draskel::dev
