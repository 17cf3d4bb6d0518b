// A disk in memory, for tests: it counts what is asked of it, and fails when told to.
#pragma once

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/storage.hpp"

namespace draskel {

struct Drive {
    std::map<std::string, std::string, std::less<>> files;
    std::set<std::string, std::less<>> unreadable;  // reading these fails, and only that
    int reads = 0, writes = 0, removes = 0;
    bool broken = false;            // every access fails, as on a full or read-only disk
    bool lands_then_fails = false;  // the next write reaches the disk, yet reports a failure
    std::string folder = "/media/card/saves";
};

class DriveDisk final : public Disk {
public:
    explicit DriveDisk(Drive& drive) : drive_(&drive) {}

    std::optional<std::string> read(std::string_view name) override {
        access(drive_->reads, "read", name);
        if (drive_->unreadable.contains(name)) fail("read", name);
        const auto file = drive_->files.find(name);
        if (file == drive_->files.end()) return std::nullopt;
        return file->second;
    }
    void write(std::string_view name, std::string_view bytes) override {
        access(drive_->writes, "write", name);
        drive_->files.insert_or_assign(std::string(name), std::string(bytes));
        if (std::exchange(drive_->lands_then_fails, false)) fail("finish writing", name);
    }
    void remove(std::string_view name) override {
        access(drive_->removes, "remove", name);
        if (const auto file = drive_->files.find(name); file != drive_->files.end()) {
            drive_->files.erase(file);
        }
    }
    std::string where() const override { return drive_->folder; }

private:
    void access(int& count, std::string_view verb, std::string_view name) const {
        ++count;
        if (drive_->broken) fail(verb, name);
    }
    [[noreturn]] static void fail(std::string_view verb, std::string_view name) {
        throw std::runtime_error("can't " + std::string(verb) + " " + std::string(name));
    }

    Drive* drive_;
};

inline Storage storage_on(Drive& drive) { return Storage(std::make_unique<DriveDisk>(drive)); }

}  // namespace draskel
