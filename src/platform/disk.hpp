#pragma once

#include <string>

#include "engine/storage.hpp"

namespace draskel {

// The files of one folder, which is made at the first write.
class FolderDisk final : public Disk {
public:
    explicit FolderDisk(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(std::string_view name) override;
    void write(std::string_view name, std::string_view bytes) override;
    void remove(std::string_view name) override;

private:
    std::string path_of(std::string_view name) const;
    void sync_folder() const;

    std::string folder_;
};

}  // namespace draskel
