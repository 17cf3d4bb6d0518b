/*
 * Gives the bakers a common frame: run_baker picks one of two passes from the command line and
 * turns whatever exception escapes it into a message and an exit code. The file helpers throw when
 * a read or write fails, and so end the pass. The cache keeps one folder per recipe, named by a
 * hash of the recipe's text, and its only guard between builds is an atomic rename.
 */
#include "bake/kitchen.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace draskel::bake {

namespace {

// 64-bit FNV-1a, with the length to tell near misses apart.
std::string fingerprint(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    // The byte is unsigned, since a negative char would flip the upper bits of the hash as well.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}-{:x}", hash, text.size());
}

}  // namespace

SourceError::SourceError(const Origin& where, std::string_view cause)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file.string(), where.line, cause)) {}

int run_baker(int argc, char** argv, Pass write_names, Pass bake) {
    // Six counts the program's name, the pass and four folders. Any other count leaves the pass
    // empty, which ends in the usage message and exit code 2.
    const std::string_view pass = argc == 6 ? argv[1] : "";
    if (pass != "names" && pass != "bake") {
        fmt::print(stderr, "usage: {} names|bake ASSETS GENERATED DATA CACHE\n", argv[0]);
        return 2;
    }
    try {
        (pass == "names" ? write_names : bake)({argv[2], argv[3], argv[4], argv[5]});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

std::vector<fs::path> files_below(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // Directories are walked in no particular order, so without this the result could differ
    // between machines.
    std::ranges::sort(files);
    return files;
}

std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void write_if_changed(const fs::path& file, std::string_view bytes) {
    if (fs::exists(file) && fs::file_size(file) == bytes.size() && read_file(file) == bytes) return;
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing inside the test brings out a failure, such as a full disk, that buffering would
    // otherwise hide until the stream closes.
    if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void remove_strays(const fs::path& folder, const std::vector<std::string>& wanted) {
    if (!fs::is_directory(folder)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::ranges::find(wanted, name) == wanted.end()) fs::remove(entry.path());
    }
}

fs::path cached(const fs::path& cache, std::string_view recipe,
                const std::function<void(const fs::path&)>& cook) {
    fs::path folder = cache / fingerprint(recipe);
    // Only the rename below creates this folder, so if it exists, its cook has finished.
    if (fs::exists(folder)) return folder;

    // Cooked aside and renamed into place, so an interrupted bake leaves nothing half done.
    const fs::path scratch = fmt::format("{}.{}", folder.string(), gettid());
    fs::create_directories(scratch);
    try {
        cook(scratch);
    } catch (...) {
        fs::remove_all(scratch);
        throw;
    }
    std::error_code someone_was_quicker;
    // Renaming onto a folder with files in it fails. Then another build has cooked the same recipe
    // first, and its result serves as well.
    fs::rename(scratch, folder, someone_was_quicker);
    if (someone_was_quicker) fs::remove_all(scratch);
    return folder;
}

}  // namespace draskel::bake
