#include "platform/disk.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace draskel {

namespace {

namespace fs = std::filesystem;

// Far more than any file of ours; a larger one is not worth the memory.
constexpr off_t largest_file = 16 << 20;
// As many links in a row as the system itself follows.
constexpr int most_links = 40;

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

bool is_link(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// The file that a path stands for, at the end of any links; it need not exist.
std::string destination(const std::string& path) {
    fs::path file = path;
    for (int hops = 0; hops < most_links && is_link(file); ++hops) {
        std::error_code error;
        const fs::path target = fs::read_symlink(file, error);
        if (error) fail("follow", file, error.value());
        file = file.parent_path() / target;
    }
    if (is_link(file)) fail("follow", path, ELOOP);
    return file;
}

// Named for its process, so that two games can never write into each other's draft.
std::string draft_of(const std::string& path) {
    return path + "." + std::to_string(::getpid()) + ".tmp";
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void sync_folder(const fs::path& folder) {
    const OpenFile opened(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
    if (opened.is_open()) ::fsync(opened.descriptor());
}

// The file whose draft this is, by its name; empty if it is none.
std::string_view drafted(std::string_view name) {
    constexpr std::string_view ending = ".tmp";
    if (!name.ends_with(ending)) return {};
    name.remove_suffix(ending.size());
    const std::size_t dot = name.rfind('.');
    const std::string_view number = name.substr(dot + 1);
    if (dot == std::string_view::npos || dot == 0 || number.empty() ||
        number.find_first_not_of("0123456789") != std::string_view::npos) {
        return {};
    }
    return name.substr(0, dot);
}

// Drafts are left only by a killed game. With no file named, those of every file go.
void remove_drafts(const fs::path& folder, std::string_view file = {}) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        const std::string_view of = drafted(name);
        if (!of.empty() && (file.empty() || of == file)) fs::remove(entry, error);
    }
}

}  // namespace

FolderDisk::~FolderDisk() {
    if (lock_ >= 0) ::close(lock_);
}

bool FolderDisk::lock() {
    locking_ = true;
    const Hold held = hold();
    if (held == Hold::taken) clear_drafts();
    return held != Hold::busy;
}

FolderDisk::Hold FolderDisk::hold() {
    if (lock_ >= 0) return Hold::taken;
    // Any file will do, even one that can only be read.
    const int file = ::open(path_of(".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (file < 0) return Hold::impossible;
    if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(file);
        return cause == EWOULDBLOCK ? Hold::busy : Hold::impossible;
    }
    lock_ = file;
    return Hold::taken;
}

void FolderDisk::clear_drafts() const {
    remove_drafts(folder_);
    // A linked file's drafts lie beside the file that it names.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        if (!entry.is_symlink(error)) continue;
        try {
            const fs::path file = destination(entry.path());
            remove_drafts(file.parent_path(), file.filename().string());
        } catch (const std::system_error&) {
            // A loop of links has no drafts.
        }
    }
}

std::optional<std::string> FolderDisk::read(std::string_view name) {
    const std::string path = path_of(name);
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.is_open()) {
        const int cause = errno;
        if (cause != ENOENT) fail("read", path, cause);
        if (!is_link(path)) return std::nullopt;
        // It may lead into a synced folder that isn't there now, which is no missing file.
        fail("read", path + ", a link to " + destination(path), cause);
    }

    struct stat status {};
    if (::fstat(file.descriptor(), &status) != 0) fail("read", path);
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
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) fail("write", path_of(name), error.value());
    if (locking_ && hold() == Hold::busy) {
        throw std::runtime_error("can't write " + path_of(name) +
                                 ": another copy of the game is playing with these saves");
    }

    // The draft lies beside the file, so that the rename stays on one file system.
    const std::string path = destination(path_of(name));
    const std::string draft = draft_of(path);
    const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.is_open() || !write_and_sync(file, bytes) ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        const int cause = errno;
        ::unlink(draft.c_str());
        fail("write", path, cause);
    }
    sync_folder(fs::path(path).parent_path());
}

void FolderDisk::remove(std::string_view name) {
    // Through a link, the file goes and the link stays, to be written through again.
    const std::string path = destination(path_of(name));
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail("remove", path);
    sync_folder(fs::path(path).parent_path());
}

std::string FolderDisk::path_of(std::string_view name) const {
    return folder_ + "/" + std::string(name);
}

}  // namespace draskel
