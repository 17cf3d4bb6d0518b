/*
 * Holds options that commands share; the string bound by add_from must outlive parsing, and
 * load_from takes it afterwards.
 */
#include "dev/options.hpp"

#include <climits>

#include "game.hpp"
#include "platform/folders.hpp"

namespace draskel::dev {

void add_from(CLI::App& command, std::string& folder) {
    command.add_option("--from", folder, "A folder that holds rooms/, such as assets");
}

Content load_from(const std::string& folder) {
    return load_game(folder.empty() ? data_folder().string() : folder);
}

CLI::Validator positive() { return CLI::Range(1, INT_MAX, "POSITIVE"); }

}  // namespace draskel::dev
