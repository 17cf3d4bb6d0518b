// `soak`: plays random keys all over the game, and watches for what should never happen.
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "dev/room_lists.hpp"
#include "dev/route/quests.hpp"
#include "dev/route/random_play.hpp"
#include "game.hpp"
#include "parallel.hpp"
#include "platform/folders.hpp"
#include "platform/offscreen.hpp"

namespace draskel::dev {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int longest_run = 2500;  // in steps
constexpr int conditions = 4;      // Draskel or Glonk, before or during the escape
constexpr Clock::duration longest_step = std::chrono::seconds(1);
// A step that has not ended by then never will, and the soak can't go on without it.
constexpr Clock::duration given_up = std::chrono::minutes(1);
constexpr int steps_between_pictures = 30 * steps_per_second;
constexpr std::size_t pictures_in_hand = 8;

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

// Every room gets as many runs in each condition, and each run as many steps, give or take one.
struct Schedule {
    std::int64_t steps;
    std::size_t runs;

    Schedule(std::int64_t steps, std::size_t rooms) : steps(steps) {
        const std::int64_t places = std::int64_t(rooms) * conditions;
        runs = places * std::max<std::int64_t>(
                            1, (steps + places * longest_run - 1) / (places * longest_run));
    }

    int steps_of(std::size_t number) const {
        return int(steps / std::int64_t(runs) +
                   (std::int64_t(number) < steps % std::int64_t(runs)));
    }
};

// Runs take the rooms in turn, and each four rounds take every room in all four conditions.
Recording make_run(const std::vector<Arrival>& arrivals, const Schedule& schedule,
                   std::size_t number, const Options& options) {
    const std::uint64_t seed = options.seed * 1000003 + number;
    Random random(seed);
    const std::size_t index = number % arrivals.size();
    const std::size_t variant = (number / arrivals.size() + index + options.seed) % conditions;
    Recording run{.seed = seed,
                  .room = std::string(room_name(arrivals[index].room)),
                  .marker = {random.pick(arrivals[index].letters)}};
    if (variant & 1) run.conditions.emplace_back("glonk");
    if (variant & 2) run.conditions.emplace_back("escape");
    route::append_random_keys(run, random, schedule.steps_of(number));
    return run;
}

struct Fault {
    std::int64_t step = -1;  // none
    std::string text;

    explicit operator bool() const { return step >= 0; }
};

std::string where(const World& world) {
    return fmt::format("step {}, in {} at {},{}", world.steps(), room_name(world.room()),
                       round(world.player1().x), round(world.player1().y));
}

// Draws pictures through the game's own renderer, on a thread that holds the one Offscreen, and
// keeps the first fault of each run.
class Painter {
public:
    explicit Painter(std::filesystem::path data) : data_(std::move(data)) {
        std::promise<void> ready;
        std::future<void> opened = ready.get_future();
        thread_ = std::jthread([this, &ready] { work(ready); });
        opened.get();
    }

    ~Painter() {
        {
            const std::scoped_lock lock(mutex_);
            closing_ = true;
        }
        changed_.notify_all();
    }

    // Comes back at once, unless too many are waiting to be drawn already.
    void draw(std::size_t run, const World& world, DrawList picture) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return queue_.size() < pictures_in_hand; });
        queue_.push_back({run, {world.steps(), where(world)}, std::move(picture)});
        ++runs_[run].waiting;
        changed_.notify_all();
    }

    // Once all of the run's pictures are drawn.
    Fault fault_of(std::size_t run) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return runs_[run].waiting == 0; });
        const Fault fault = std::move(runs_[run].fault);
        runs_.erase(run);
        return fault;
    }

private:
    struct Job {
        std::size_t run;
        Fault place;
        DrawList picture;
    };
    struct Run {
        int waiting = 0;
        Fault fault;
    };

    void work(std::promise<void>& ready) {
        try {
            offscreen_.emplace(data_);
            ready.set_value();
        } catch (...) {
            return ready.set_exception(std::current_exception());
        }
        for (std::unique_lock lock(mutex_);;) {
            changed_.wait(lock, [&] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return offscreen_.reset();
            Job job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            Fault fault;
            try {
                offscreen_->render(job.picture);
            } catch (const std::exception& error) {
                fault = {job.place.step, fmt::format("{}: {}", job.place.text, error.what())};
                // It may have been left half way through a picture.
                offscreen_.reset();
                offscreen_.emplace(data_);
            }
            lock.lock();
            Run& run = runs_[job.run];
            if (fault && !run.fault) run.fault = std::move(fault);
            --run.waiting;
            changed_.notify_all();
        }
    }

    std::filesystem::path data_;
    std::optional<Offscreen> offscreen_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::map<std::size_t, Run> runs_;
    bool closing_ = false;
    std::jthread thread_;  // last, so that it stops before the rest goes
};

// Art that some picture of the soak has been drawn with, by sprite index.
using Shown = std::vector<std::atomic<bool>>;

bool shown_before(Shown& shown, Sprite sprite) {
    std::atomic<bool>& seen = shown[sprite->index];
    return seen.load(std::memory_order_relaxed) || seen.exchange(true);
}

// Which of a run's pictures are drawn: any that shows art that no picture has shown yet, and one
// every so often. A room's art is read when it is entered, which costs more than the drawing does,
// so it is only asked for while some of it is new.
std::optional<DrawList> worth_drawing(const World& world, Shown& shown, const void*& room_art) {
    const DrawList& picture = world.output().picture;
    bool wanted = world.steps() % steps_between_pictures == 0, fetch = false;
    if (picture.room_art &&
        picture.room_art.get() != std::exchange(room_art, picture.room_art.get())) {
        for (const Sprite sprite : *picture.room_art) fetch |= !shown_before(shown, sprite);
    }
    for (const auto* pass : {&picture.world, &picture.gui}) {
        for (const DrawCommand& command : *pass) {
            const auto* drawn = std::get_if<DrawSprite>(&command);
            if (drawn && drawn->sprite) wanted |= !shown_before(shown, drawn->sprite);
        }
    }
    if (!wanted && !fetch) return std::nullopt;
    DrawList copy = picture;
    if (!fetch) copy.room_art.reset();
    return copy;
}

// Times the steps of the runs at play, and ends the soak if one of them never ends.
class Timekeeper {
public:
    Timekeeper(std::size_t runs, const std::filesystem::path& out)
        : began_(runs), out_(out), thread_([this](const std::stop_token& stop) { watch(stop); }) {}

    template <class Step>
    Clock::duration time(std::size_t run, Step step) {
        const Clock::time_point start = Clock::now();
        began_[run] = start.time_since_epoch().count();
        const struct Over {
            std::atomic<Clock::rep>& began;
            ~Over() { began = 0; }
        } over{began_[run]};
        step();
        return Clock::now() - start;
    }

private:
    void watch(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            const Clock::rep limit = (Clock::now() - given_up).time_since_epoch().count();
            for (std::size_t run = 0; run < began_.size(); ++run) {
                const Clock::rep began = began_[run];
                if (began == 0 || began > limit) continue;
                fmt::print(stderr, "{}: a step has not ended in a minute\n",
                           (out_ / fmt::format("soak-{}.route", run)).string());
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::vector<std::atomic<Clock::rep>> began_;  // zero between steps
    std::filesystem::path out_;
    std::jthread thread_;
};

struct Soak {
    const Content& content;
    Timekeeper& timekeeper;
    Painter painter;
    Shown shown = Shown(all_sprites().size());

    // Empty if all went well.
    std::string fault_in(std::size_t number, const Recording& run) {
        World world(content);
        route::Watchdog watchdog(content);
        const void* room_art = nullptr;
        Fault fault;
        try {
            world = start_of(run, content);
            run.play([&](const Input& input) {
                const Clock::duration took = timekeeper.time(number, [&] { world.step(input); });
                if (took > longest_step) {
                    throw std::runtime_error(fmt::format(
                        "the step took {:.1f} s", std::chrono::duration<double>(took).count()));
                }
                if (auto picture = worth_drawing(world, shown, room_art))
                    painter.draw(number, world, std::move(*picture));
                if (const auto barked = watchdog.check(world)) throw std::runtime_error(*barked);
            });
        } catch (const std::exception& error) {
            fault = {world.steps(), fmt::format("{}: {}", where(world), error.what())};
        }
        const Fault drawing = painter.fault_of(number);
        if (drawing && (!fault || drawing.step < fault.step)) fault = drawing;
        return fault.text;
    }
};

// The art of the folder that the rooms come from, if it has any.
std::filesystem::path art_home(const Options& options) {
    const bool baked = !options.folder.empty() &&
                       std::filesystem::is_directory(std::filesystem::path(options.folder) / "art");
    return baked ? std::filesystem::path(options.folder) : data_folder();
}

void soak(const Options& options) {
    const Content content = load_from(options.folder);
    const std::vector<Arrival> arrivals = arrivals_in(content, options.pattern);
    std::filesystem::create_directories(options.out);

    const Schedule schedule(options.steps, arrivals.size());
    Timekeeper timekeeper(schedule.runs, options.out);
    Soak soak{content, timekeeper, Painter(art_home(options))};
    std::atomic<int> faults = 0;
    in_parallel(schedule.runs, options.jobs, [&](std::size_t number) {
        // Written first, so that a crash leaves it behind.
        const Recording run = make_run(arrivals, schedule, number, options);
        const std::filesystem::path file = options.out / fmt::format("soak-{}.route", number);
        std::ofstream(file) << to_text(run);
        if (const std::string fault = soak.fault_in(number, run); fault.empty()) {
            std::filesystem::remove(file);
        } else {
            fmt::print(stderr, "{}: {}\n", file.string(), fault);
            ++faults;
        }
    });
    if (faults > 0)
        throw std::runtime_error(fmt::format("runs that went wrong: {}", faults.load()));
    fmt::print("{} steps in {} runs went well: {} in each of the four conditions of {} rooms\n",
               options.steps, schedule.runs, schedule.runs / arrivals.size() / conditions,
               arrivals.size());
}

}  // namespace

void add_soak(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "soak", "Play random keys in all rooms; a run that goes wrong is left as soak-N.route");
    command.add_option("ROOMS", options->pattern, "A glob, to start only in some rooms");
    command.add_option("--seed", options->seed)->capture_default_str();
    command.add_option("--steps", options->steps, "Shared out among all the rooms")
        ->check(positive())
        ->capture_default_str();
    command.add_option("--from", options->folder,
                       "A folder that holds rooms/, such as assets; and its art/, if it has one");
    command.add_option("--out", options->out, "The folder for runs that go wrong");
    command.add_option("-j,--jobs", options->jobs, "Runs to play at once")->check(positive());
    command.callback([options] { soak(*options); });
}

}  // namespace draskel::dev
