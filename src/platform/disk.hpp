#pragma once

#include <string>

#include "engine/storage.hpp"

namespace draskel {

// The files of one folder, which is made when it is locked or first written. A file there may be
// a link to one elsewhere, such as in a synced folder: it is written through, and stays a link.
class FolderDisk final : public Disk {
public:
    explicit FolderDisk(std::string folder) : folder_(std::move(folder)) {}
    FolderDisk(const FolderDisk&) = delete;
    FolderDisk& operator=(const FolderDisk&) = delete;
    ~FolderDisk() override;

    // Takes the folder for this process alone, for as long as the disk lasts, and clears away the
    // drafts that killed games left. False if another game holds it. The system lets go of the
    // lock when the process ends, however it ends. A folder that can't be made can't be locked,
    // but nobody can save there either.
    bool lock();

    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;
    std::string where() const override { return folder_; }

private:
    std::string path_of(std::string_view name) const;
    void clear_drafts() const;

    std::string folder_;
    int lock_ = -1;
};

}  // namespace draskel
