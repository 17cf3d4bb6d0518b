#include "platform/disk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace draskel {

namespace {

// Far more than any file of ours; a larger one is not worth the memory.
constexpr off_t largest_file = 16 << 20;

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (is_open()) ::close(descriptor_);
    }

    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void fail(const std::string& verb, const std::string& path, int cause = errno) {
    throw std::system_error(cause, std::generic_category(), "can't " + verb + " " + path);
}

bool write_and_sync(const OpenFile& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.descriptor(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return ::fsync(file.descriptor()) == 0;
}

}  // namespace

std::optional<std::string> FolderDisk::read(std::string_view name) {
    const std::string path = path_of(name);
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.is_open() && errno == ENOENT) return std::nullopt;

    struct stat status {};
    if (!file.is_open() || ::fstat(file.descriptor(), &status) != 0) fail("read", path);
    if (!S_ISREG(status.st_mode)) fail("read", path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    if (status.st_size > largest_file) fail("read", path, EFBIG);

    std::string bytes;
    char block[4096];
    while (const ssize_t count = ::read(file.descriptor(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void FolderDisk::write(std::string_view name, std::string_view bytes) {
    const std::string path = path_of(name);
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) fail("write", path, error.value());

    // Named for this process, so that two running games can't write into each other's draft.
    const std::string draft = path + "." + std::to_string(::getpid()) + ".tmp";
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.is_open() || !write_and_sync(file, bytes) ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(draft.c_str());
        fail("write", path, cause);
    }
    sync_folder();
}

void FolderDisk::remove(std::string_view name) {
    const std::string path = path_of(name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path);
    sync_folder();
}

std::string FolderDisk::path_of(std::string_view name) const {
    return folder_ + "/" + std::string(name);
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void FolderDisk::sync_folder() const {
    const OpenFile folder(folder_, O_RDONLY | O_DIRECTORY);
    if (folder.is_open()) ::fsync(folder.descriptor());
}

}  // namespace draskel
