// The game's files, by name. They live in memory, and are written through to a disk if there is
// one. A copy keeps the contents and loses the disk, so a copied world can never touch a save.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace draskel {

class Ini;

// Where files outlive the program. A failure throws a std::runtime_error that names file and cause.
class Disk {
public:
    virtual ~Disk() = default;

    // Nothing if there is no such file.
    virtual std::optional<std::string> read(std::string_view name) = 0;
    // Whatever happens, the file is left whole: the old one or the new one.
    virtual void write(std::string_view name, std::string_view bytes) = 0;
    virtual void remove(std::string_view name) = 0;
};

// A file is fetched from the disk when first asked for, and never again. When the disk fails, one
// line goes to standard error and the game carries on with what is in memory.
class Storage {
public:
    Storage() = default;
    explicit Storage(std::unique_ptr<Disk> disk) : disk_(std::move(disk)) {}

    Storage(const Storage& other) : files_(other.files_) {}
    Storage& operator=(const Storage& other) { return *this = Storage(other); }
    Storage(Storage&&) = default;
    Storage& operator=(Storage&&) = default;

    // A file that can't be read counts as missing, but is never overwritten.
    bool exists(std::string_view name);
    // Empty for a missing file. What these two give is good until the file next changes.
    std::string_view read(std::string_view name);
    const Ini& read_ini(std::string_view name);

    // False if the bytes are only in memory, though there is a disk.
    bool write(std::string_view name, std::string bytes);
    void remove(std::string_view name);

private:
    struct File {
        std::string name;
        std::shared_ptr<const std::string> bytes;  // null if the file is missing
        std::shared_ptr<const Ini> parsed;         // null until asked for
        bool unreadable = false;
        bool failing = false;  // the disk is behind the memory, and has been complained about
    };

    File& open(std::string_view name);
    template <class Access>
    static bool attempt(File& file, Access access);

    std::unique_ptr<Disk> disk_;
    std::vector<File> files_;
};

}  // namespace draskel
