// What the bakers share: their command line, their errors, files and the cache.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace draskel::bake {

namespace fs = std::filesystem;

// A place in an asset's source.
struct Origin {
    fs::path file;
    int line = 1;
};

// A fault in a source. It reads "file:line: cause" and stops the build.
struct SourceError : std::runtime_error {
    SourceError(const Origin& where, std::string_view cause);
};

struct Folders {
    fs::path assets;
    fs::path generated;
    fs::path data;
    fs::path cache;
};

using Pass = void (*)(const Folders&);

// A baker's main: `names|bake ASSETS GENERATED DATA CACHE`.
int run_baker(int argc, char** argv, Pass write_names, Pass bake);

// The files below a folder that have the extension, sorted.
std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension);

std::string read_file(const fs::path& file);

// Leaves a file that already has these bytes untouched, so that nothing is rebuilt for it.
void write_if_changed(const fs::path& file, std::string_view bytes);

// Deletes the files in a folder that are not named in `wanted`.
void remove_strays(const fs::path& folder, const std::vector<std::string>& wanted);

// The cache's folder for `recipe`, which must spell out everything that the result depends on.
// If there is none yet, `cook` fills it first. Several builds may share one cache at a time.
fs::path cached(const fs::path& cache, std::string_view recipe,
                const std::function<void(const fs::path& folder)>& cook);

}  // namespace draskel::bake
