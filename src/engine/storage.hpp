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
    // Where the files are, as the player would look for them; empty if that means nothing.
    virtual std::string where() const { return {}; }
};

// A file is fetched from the disk when first asked for, and never again. Changes reach the disk at
// a commit, each file in one write. When the disk fails, one line goes to standard error, the game
// carries on with what is in memory, and a retry tries again.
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

    // At once in memory, and on the disk at the next commit.
    void write(std::string_view name, std::string bytes);
    void remove(std::string_view name);

    // Hands the disk what has changed since the last commit. The stage commits after every step.
    void commit();
    // The same for one file, now. False if the disk doesn't hold what memory does, though there
    // is a disk.
    bool commit(std::string_view name);
    // Tries again all that the disk has failed to take. For the platform, now and then and at the
    // end, so that no step waits on a disk that keeps failing.
    void retry();

    // Whether there is a disk and it lacks a change, having failed it or failed to read the file.
    bool failing() const;
    bool has_disk() const { return disk_ != nullptr; }
    std::string where() const { return disk_ ? disk_->where() : ""; }

private:
    using Bytes = std::shared_ptr<const std::string>;  // null for a missing file

    struct File {
        std::string name;
        Bytes bytes;
        std::shared_ptr<const Ini> parsed;  // null until asked for
        // Nothing once an access has failed, which may have left the old file or the new one. For
        // a file that can't be read: what memory began with.
        std::optional<Bytes> on_disk;
        bool unreadable = false;
        bool changed = false;  // since the last commit
        bool failed = false;   // the last access failed, and has been complained about

        bool behind() const;
    };

    File& open(std::string_view name);
    void change(File& file, Bytes bytes);
    void hand_over(File& file);
    template <class Access>
    static bool attempt(File& file, Access access);

    std::unique_ptr<Disk> disk_;
    std::vector<File> files_;
};

}  // namespace draskel
