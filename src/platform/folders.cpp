/*
 * Finds the data folder from where the program lies and the save folder from the environment,
 * creating neither.
 */
#include "platform/folders.hpp"

#include <cstdlib>
#include <stdexcept>

namespace draskel {
namespace {

namespace fs = std::filesystem;

fs::path from_environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, from which no path can be made.
    return value ? value : "";
}

}  // namespace

fs::path data_folder() {
    // The link names the running program, so the working directory doesn't matter.
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path built = home / "data";
    const fs::path installed = home.parent_path() / "share/games/draskel";
    for (const fs::path& folder : {built, installed}) {
        // Both must be there, or the next place is tried.
        if (fs::is_directory(folder / "art") && fs::is_directory(folder / "audio")) return folder;
    }
    throw std::runtime_error("cannot find the game's data in " + built.string() + " or " +
                             installed.string());
}

fs::path save_folder() {
    // The XDG rules have a relative path ignored like an empty one.
    const fs::path data_home = from_environment("XDG_DATA_HOME");
    if (data_home.is_absolute()) return data_home / "draskel";
    return from_environment("HOME") / ".local/share/draskel";
}

}  // namespace draskel
