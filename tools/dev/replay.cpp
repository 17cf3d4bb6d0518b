// `replay`: plays a recorded run with no window, and tells how it ended.
#include <fmt/format.h>

#include <climits>
#include <filesystem>
#include <memory>

#include "dev/commands.hpp"
#include "dev/options.hpp"
#include "engine/digest.hpp"
#include "engine/recording.hpp"
#include "game.hpp"
#include "platform/folders.hpp"
#include "platform/offscreen.hpp"

namespace draskel::dev {
namespace {

// Feeds a recording's inputs to a world one step at a time, while a digest gathers what the steps
// return. With a folder for shots, chosen steps are also rendered to PNG files along the way. The
// summary printed at the end holds the step count, the room, the player's position and the digest,
// followed by the save file's text.
struct Options {
    std::string file;
    std::filesystem::path shots;
    int every = steps_per_second;
    int first = 0;
    int last = INT_MAX;
};

void replay(const Options& options) {
    const Recording recording = load_recording(options.file);
    const Content content = load_game(data_folder());
    World world = start_of(recording, content);

    // Stays empty without --shots, so no renderer is set up; the tests of it below also tell
    // whether shots are wanted.
    std::optional<Offscreen> offscreen;
    if (!options.shots.empty()) {
        std::filesystem::create_directories(options.shots);
        offscreen.emplace(data_folder());
    }
    // With first 100, every 30 and last 170, the steps 100, 130 and 160 are chosen. The lower
    // bound is needed, as step 70 would pass the remainder test too: -30 % 30 is 0. `every` must
    // not be 0.
    const auto chosen = [&](int step) {
        return step >= options.first && step <= options.last &&
               (step - options.first) % options.every == 0;
    };
    const auto shoot = [&] {
        // Padding with zeros makes the names sort by step, as in 000042.png.
        save_png(offscreen->render(world.output().picture),
                 options.shots / fmt::format("{:06}.png", world.steps()));
    };

    Digest digest;
    recording.play([&](const Input& input) {
        digest.add(world.step(input));
        if (offscreen && chosen(world.steps())) shoot();
    });
    // The last step gets its shot unless the loop took it or it lies beyond --last. By default
    // steps, a run that ends between two shots gets one more here, and so does a run that ends
    // before --first.
    if (offscreen && world.steps() <= options.last && !chosen(world.steps())) shoot();

    const obj_player& p = world.player1();
    fmt::print("steps {} room {} at {},{} digest {:016x}\n{}", world.steps(),
               room_name(world.room()), p.x.value(), p.y.value(), digest.value(),
               world.storage.read(SaveFile::name));
}

}  // namespace

void add_replay(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand(
        "replay", "Play a recorded run from a fresh start; print a summary and the save file");
    command.add_option("FILE", options->file, "Lines of steps and keys, such as '27 right shift'")
        ->required();
    command.add_option("--shots", options->shots, "A folder for screenshots, named by their step");
    command
        .add_option("--every", options->every, "Steps between shots; the last step gets one too")
        ->check(positive())
        ->capture_default_str();
    command.add_option("--first", options->first, "The step of the first shot");
    command.add_option("--last", options->last, "No shots after this step");
    command.callback([options] { replay(*options); });
}

}  // namespace draskel::dev
