#include "platform/disk.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "platform/scratch_folder.hpp"

namespace draskel {
namespace {

namespace fs = std::filesystem;

struct DiskTest : testing::Test {
    ScratchFolder root;
    fs::path folder = root.path() / "share" / "draskel";
    FolderDisk disk{folder};

    DiskTest() { chmod(root.path().c_str(), 0755); }
    ~DiskTest() override { chmod(folder.c_str(), 0755); }

    int files() const { return std::distance(fs::directory_iterator(folder), {}); }

    // For a child process: the game's view of a write that may fail.
    [[noreturn]] void save_and_exit(const std::string& bytes) const {
        Storage storage(std::make_unique<FolderDisk>(folder));
        storage.write("save", bytes);
        storage.commit();
        _exit(storage.read("save") == bytes ? 0 : 1);
    }
};

// Permissions don't bind the superuser.
void become_nobody() {
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
}

void limit_files_to(rlim_t bytes, void (*on_excess)(int)) {
    std::signal(SIGXFSZ, on_excess);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(DiskTest, KeepsBytesInAFolderOfItsOwnMaking) {
    const std::string bytes = std::string(10000, 'a') + '\0';
    EXPECT_EQ(disk.read("save"), std::nullopt);
    disk.write("save", "old");
    disk.write("save", bytes);
    EXPECT_EQ(disk.read("save"), bytes);
    disk.remove("save");
    disk.remove("save");
    EXPECT_EQ(files(), 0);
}

TEST_F(DiskTest, AFullDiskOrAKillLeavesTheOldFile) {
    disk.write("save", "old");
    const std::string bytes(5000, 'a');
    EXPECT_EXIT((limit_files_to(1000, SIG_IGN), save_and_exit(bytes)), testing::ExitedWithCode(0),
                "^draskel: can't write [^\n]*save: File too large\n$");
    EXPECT_EQ(files(), 1);
    EXPECT_EXIT((limit_files_to(1000, [](int) { raise(SIGKILL); }), save_and_exit(bytes)),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(disk.read("save"), "old");
}

TEST_F(DiskTest, AReadOnlyFolderIsOneLineOfComplaint) {
    disk.write("save", "old");
    chmod(folder.c_str(), 0555);
    EXPECT_EXIT((become_nobody(), save_and_exit("new")), testing::ExitedWithCode(0),
                "^draskel: can't write [^\n]*save: Permission denied\n$");
}

TEST_F(DiskTest, AnUnreadableFileIsNotReplaced) {
    disk.write("save", "old");
    chmod(folder.c_str(), 0777);
    chmod((folder / "save").c_str(), 0);
    EXPECT_EXIT((become_nobody(), save_and_exit("new")), testing::ExitedWithCode(0),
                "^draskel: can't read [^\n]*save: Permission denied\n$");
    chmod((folder / "save").c_str(), 0600);
    EXPECT_EQ(disk.read("save"), "old");

    mkfifo((folder / "pipe").c_str(), 0600);
    EXPECT_THROW(disk.read("pipe"), std::runtime_error);
}

}  // namespace
}  // namespace draskel
