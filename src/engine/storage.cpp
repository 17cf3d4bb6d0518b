#include "engine/storage.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/ini.hpp"

namespace draskel {

// Runs an access to the disk. Of failures in a row, only the first is reported.
template <class Access>
bool Storage::attempt(File& file, Access access) {
    try {
        access();
        file.failing = false;
    } catch (const std::runtime_error& error) {
        if (!file.failing) std::fprintf(stderr, "draskel: %s\n", error.what());
        file.failing = true;
    }
    return !file.failing;
}

Storage::File& Storage::open(std::string_view name) {
    const auto known = std::ranges::find(files_, name, &File::name);
    if (known != files_.end()) return *known;

    File& file = files_.emplace_back(File{.name = std::string(name)});
    if (!disk_) return file;
    file.unreadable = !attempt(file, [&] {
        if (auto bytes = disk_->read(name)) {
            file.bytes = std::make_shared<const std::string>(std::move(*bytes));
        }
    });
    return file;
}

bool Storage::exists(std::string_view name) { return open(name).bytes != nullptr; }

std::string_view Storage::read(std::string_view name) {
    const File& file = open(name);
    return file.bytes ? std::string_view(*file.bytes) : "";
}

const Ini& Storage::read_ini(std::string_view name) {
    File& file = open(name);
    if (!file.parsed) file.parsed = std::make_shared<const Ini>(read(name));
    return *file.parsed;
}

bool Storage::write(std::string_view name, std::string bytes) {
    File& file = open(name);
    if (file.bytes && *file.bytes == bytes && !file.failing) return true;

    file.bytes = std::make_shared<const std::string>(std::move(bytes));
    file.parsed = nullptr;
    if (disk_ && !file.unreadable) attempt(file, [&] { disk_->write(name, *file.bytes); });
    return !file.failing;
}

void Storage::remove(std::string_view name) {
    File& file = open(name);
    file.bytes = nullptr;
    file.parsed = nullptr;
    if (disk_ && !file.unreadable) attempt(file, [&] { disk_->remove(name); });
}

}  // namespace draskel
