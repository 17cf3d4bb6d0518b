#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/sdl.hpp"

namespace draskel {

// An empty folder that is deleted after the test.
class ScratchFolder : Pinned {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "draskel-XXXXXX";
        path_ = mkdtemp(name.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace draskel
