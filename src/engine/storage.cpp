/*
 * Keeps each file as shared, unchanging bytes beside a record of what the disk is taken to hold,
 * and touches the disk only where the two differ. Access by name goes through open, which fetches
 * a file at its first mention. A write or removal swaps the bytes in memory and marks the file,
 * and hand_over later compares, writes or removes, and records the outcome. Because bytes are
 * replaced and not edited, copies of a Storage can share them.
 */
#include "engine/storage.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/ini.hpp"

namespace draskel {

// An unknown disk state counts as behind. The pointers are compared first, and the contents only
// if both sides have some: writing "b" and then "a" again over a stored "a" leaves nothing to hand
// over.
bool Storage::File::behind() const {
    if (!on_disk) return true;
    if (!bytes || !*on_disk) return bytes != *on_disk;
    return bytes != *on_disk && *bytes != **on_disk;
}

// Runs an access to the disk. Of failures in a row, only the first is reported.
template <class Access>
bool Storage::attempt(File& file, Access access) {
    try {
        access();
        file.failed = false;
    } catch (const std::runtime_error& error) {
        // Here file.failed still tells how the access before this one went.
        if (!file.failed) std::fprintf(stderr, "draskel: %s\n", error.what());
        file.failed = true;
    }
    return !file.failed;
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
    // After a failed read this records a missing file, not an unknown one, so the file is behind
    // only once something is written to it.
    file.on_disk = file.bytes;
    return file;
}

bool Storage::exists(std::string_view name) { return open(name).bytes != nullptr; }

std::string_view Storage::read(std::string_view name) {
    const File& file = open(name);
    return file.bytes ? std::string_view(*file.bytes) : "";
}

const Ini& Storage::read_ini(std::string_view name) {
    File& file = open(name);
    // The nested read finds the entry just opened, so files_ doesn't grow and the reference stays
    // good.
    if (!file.parsed) file.parsed = std::make_shared<const Ini>(read(name));
    return *file.parsed;
}

void Storage::change(File& file, Bytes bytes) {
    const bool same = bytes && file.bytes ? *bytes == *file.bytes : bytes == file.bytes;
    if (same) return;
    file.bytes = std::move(bytes);
    file.parsed = nullptr;
    file.changed = true;
}

void Storage::write(std::string_view name, std::string bytes) {
    change(open(name), std::make_shared<const std::string>(std::move(bytes)));
}

void Storage::remove(std::string_view name) { change(open(name), nullptr); }

// A file that can't be read stays as it is: the player may yet mend what keeps it from us.
void Storage::hand_over(File& file) {
    // Cleared even if the write then fails, so that the commit after each step passes the file
    // over until it changes again.
    file.changed = false;
    if (!disk_ || file.unreadable || !file.behind()) return;
    const Bytes bytes = file.bytes;
    const bool done = attempt(file, [&] {
        if (bytes) {
            disk_->write(file.name, *bytes);
        } else {
            disk_->remove(file.name);
        }
    });
    file.on_disk = done ? std::optional(bytes) : std::nullopt;
}

void Storage::commit() {
    for (File& file : files_) {
        if (file.changed) hand_over(file);
    }
}

bool Storage::commit(std::string_view name) {
    File& file = open(name);
    hand_over(file);
    return !disk_ || (!file.unreadable && !file.behind());
}

void Storage::retry() {
    for (File& file : files_) hand_over(file);
}

bool Storage::failing() const {
    return disk_ && std::ranges::any_of(files_, [](const File& file) {
               return file.behind() && (file.failed || file.unreadable);
           });
}

}  // namespace draskel
