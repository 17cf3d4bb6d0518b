#include "launch.hpp"

#include <csignal>
#include <random>
#include <stdexcept>

#include "game.hpp"
#include "platform/disk.hpp"
#include "platform/folders.hpp"
#include "platform/main_loop.hpp"

namespace draskel {

void launch(std::optional<Room> room) {
    const std::filesystem::path data = data_folder();
    // A limit on the size of files is one more way for a save to fail, which the game survives.
    std::signal(SIGXFSZ, SIG_IGN);
    // Two copies would each write their own memory of the files, and undo each other's saves.
    const std::string saves = save_folder();
    auto disk = std::make_unique<FolderDisk>(saves);
    if (!disk->lock()) throw AlreadyRunning(saves);
    const Content content = load_game(data, plans_kept_in_play);
    // A passage to a missing room would lead nowhere, without a word.
    for (const Room each : all_rooms()) {
        if (content.rooms->has(each)) continue;
        throw std::runtime_error("cannot find the room " + std::string(room_name(each)) + " in " +
                                 data.string());
    }
    World world(content, Storage(std::move(disk)), std::random_device{}());
    if (room) drop_into(world, *room);
    run_in_window(
        data, [&](const Input& input) -> const Output& { return world.step(input); },
        [&] { world.storage.retry(); });
}

}  // namespace draskel
