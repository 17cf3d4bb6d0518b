// `play`: the real game, started in a room of one's choice.
#include <memory>
#include <stdexcept>

#include "core/rooms.hpp"
#include "dev/commands.hpp"
#include "launch.hpp"

namespace draskel::dev {

void add_play(CLI::App& app) {
    const auto name = std::make_shared<std::string>();
    CLI::App& command = *app.add_subcommand("play", "Open the game in a room");
    command.add_option("ROOM", *name, "The room's name")->required();
    command.callback([name] {
        const std::optional<Room> room = find_room(*name);
        if (!room) throw std::runtime_error("there is no room called " + *name);
        launch(room);
    });
}

}  // namespace draskel::dev
