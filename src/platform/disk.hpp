#pragma once

#include <string>

#include "engine/storage.hpp"

namespace draskel {

// The files of one folder, which is made at the first write. A file there may be a link to one
// elsewhere, such as in a synced folder: it is written through, and stays a link.
class FolderDisk final : public Disk {
public:
    explicit FolderDisk(std::string folder) : folder_(std::move(folder)) {}
    FolderDisk(const FolderDisk&) = delete;
    FolderDisk& operator=(const FolderDisk&) = delete;
    ~FolderDisk() override;

    // Takes the folder for this process alone, for as long as the disk lasts, and clears away the
    // drafts that killed games left. False if another game holds it. The system lets go of the
    // lock when the process ends, however it ends. A folder that isn't there yet is taken at the
    // first write, which fails if another game has taken it meanwhile; one that can't be written
    // to can't be locked, but nobody can save there either.
    bool lock();

    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;
    std::string where() const override { return folder_; }

private:
    enum class Hold { taken, busy, impossible };

    Hold hold();
    std::string path_of(std::string_view name) const;
    void clear_drafts() const;

    std::string folder_;
    bool locking_ = false;
    int lock_ = -1;
};

}  // namespace draskel
