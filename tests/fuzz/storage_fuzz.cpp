// Reads, writes, removes, commits and retries in any order, over a disk that fails whenever the
// bytes say. Nothing may crash; memory always holds what the game wrote; a file that couldn't be
// read is never written; and once the disk is well again, a retry makes it agree with memory.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/ini.hpp"
#include "engine/storage.hpp"

namespace {

using draskel::Storage;
using Contents = std::optional<std::string>;

constexpr std::array<std::string_view, 3> names{"saveData.ini", "buttonpositions.save",
                                                "buttonpositions.save.bad"};

void require(bool holds) {
    if (!holds) __builtin_trap();
}

struct Platter {
    std::map<std::string, std::string, std::less<>> files;
    std::map<std::string, bool, std::less<>> unreadable;
    bool broken = false;
    int failures_ahead = 0;        // accesses that fail before it works again
    bool lands_and_fails = false;  // the next write reaches the disk, yet reports a failure
    int accesses = 0;

    bool well() const { return !broken && failures_ahead == 0 && !lands_and_fails; }
};

class FlakyDisk final : public draskel::Disk {
public:
    explicit FlakyDisk(Platter& platter) : platter_(&platter) {}

    std::optional<std::string> read(std::string_view name) override {
        access();
        if (platter_->unreadable[std::string(name)]) throw std::runtime_error("unreadable");
        const auto file = platter_->files.find(name);
        return file == platter_->files.end() ? std::nullopt : Contents(file->second);
    }
    void write(std::string_view name, std::string_view bytes) override {
        require(!platter_->unreadable[std::string(name)]);
        access();
        platter_->files.insert_or_assign(std::string(name), std::string(bytes));
        if (std::exchange(platter_->lands_and_fails, false)) throw std::runtime_error("late");
    }
    void remove(std::string_view name) override {
        require(!platter_->unreadable[std::string(name)]);
        access();
        if (const auto file = platter_->files.find(name); file != platter_->files.end()) {
            platter_->files.erase(file);
        }
    }
    std::string where() const override { return "/nowhere"; }

private:
    void access() const {
        ++platter_->accesses;
        if (platter_->broken) throw std::runtime_error("broken");
        if (platter_->failures_ahead > 0) {
            --platter_->failures_ahead;
            throw std::runtime_error("failed");
        }
    }

    Platter* platter_;
};

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return size_ == 0; }
    std::uint8_t next() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    std::string text() {
        std::string text;
        for (int length = next() % 24; length > 0; --length) text += static_cast<char>(next());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

Contents on_disk(const Platter& platter, std::string_view name) {
    const auto file = platter.files.find(name);
    return file == platter.files.end() ? std::nullopt : Contents(file->second);
}

Contents in_memory(Storage& storage, std::string_view name) {
    if (!storage.exists(name)) return std::nullopt;
    return std::string(storage.read(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    Platter platter;
    // What each file holds on the disk to begin with, and whether it can be read.
    std::map<std::string_view, Contents> written;
    std::map<std::string_view, Contents> kept;  // of the files that can't be read
    for (const std::string_view name : names) {
        const std::uint8_t start = bytes.next();
        if (start & 1) platter.files.emplace(name, bytes.text());
        platter.unreadable[std::string(name)] = (start & 6) == 6;
        written[name] = std::nullopt;
        if (platter.unreadable[std::string(name)]) {
            kept[name] = on_disk(platter, name);
        } else {
            written[name] = on_disk(platter, name);
        }
    }

    Storage storage(std::make_unique<FlakyDisk>(platter));
    // The game reads its files at the start; one that fails then is one that can't be read.
    for (const std::string_view name : names) require(in_memory(storage, name) == written[name]);
    while (!bytes.empty()) {
        const std::uint8_t op = bytes.next();
        const std::string_view name = names[(op >> 4) % names.size()];
        switch (op % 11) {
            case 0: require(in_memory(storage, name) == written[name]); break;
            case 1: {
                std::string text = bytes.text();
                written[name] = text;
                storage.write(name, std::move(text));
                break;
            }
            case 2:
                written[name] = std::nullopt;
                storage.remove(name);
                break;
            case 3: {
                // One write at most for each file, whatever was changed how often.
                const int accesses = platter.accesses;
                storage.commit();
                require(platter.accesses - accesses <= static_cast<int>(names.size()));
                break;
            }
            case 4: {
                // A write may reach the disk and still fail, so only a yes is sure to be right.
                const bool readable = !platter.unreadable[std::string(name)];
                const bool well = platter.well();
                const bool held = storage.commit(name);
                if (held) require(readable && on_disk(platter, name) == written[name]);
                if (well && readable) require(held);
                break;
            }
            case 5: storage.retry(); break;
            case 6: platter.broken = !platter.broken; break;
            case 7: platter.failures_ahead = bytes.next() % 4; break;
            case 8: platter.lands_and_fails = true; break;
            case 9: (void)storage.read_ini(name).has_section("A"); break;
            case 10: {
                // A copy has no disk to touch.
                Storage copy = storage;
                const int accesses = platter.accesses;
                copy.write(name, bytes.text());
                copy.remove(names[bytes.next() % names.size()]);
                copy.commit();
                copy.retry();
                require(platter.accesses == accesses && !copy.failing());
                break;
            }
            default: break;
        }
        for (const std::string_view each : names) {
            require(in_memory(storage, each) == written[each]);
            if (platter.unreadable[std::string(each)])
                require(on_disk(platter, each) == kept[each]);
        }
    }

    // Once the disk is well, a retry brings it level, and then there is nothing left to do.
    platter = Platter{.files = platter.files, .unreadable = platter.unreadable};
    storage.retry();
    bool lost = false;
    for (const std::string_view name : names) {
        if (platter.unreadable[std::string(name)]) {
            require(on_disk(platter, name) == kept[name]);
            lost |= written[name].has_value();
        } else {
            require(on_disk(platter, name) == written[name]);
        }
    }
    require(storage.failing() == lost);
    const int accesses = platter.accesses;
    storage.commit();
    storage.retry();
    require(platter.accesses == accesses);
    return 0;
}
