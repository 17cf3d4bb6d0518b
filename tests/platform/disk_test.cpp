/*
 * Checks how FolderDisk keeps files through failed writes, kills, links and rival games. Whatever
 * can't be undone, such as a file size limit, a change of user or a kill, happens in a child
 * process under EXPECT_EXIT, and the parent then looks at what is left in the folder. Most
 * children go through Storage in save_and_exit, which shows that the game carries on when the disk
 * refuses. The fixture doesn't make the folder itself: the disk does so at its first write, or the
 * test does.
 */
#include "platform/disk.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "platform/scratch_folder.hpp"

namespace draskel {
namespace {

namespace fs = std::filesystem;

struct DiskTest : testing::Test {
    ScratchFolder root;
    fs::path folder = root.path() / "share" / "draskel";
    FolderDisk disk{folder};

    // Lets the user that become_nobody() changes to get through to the folder.
    DiskTest() { chmod(root.path().c_str(), 0755); }
    // Runs before the members are destroyed, so the scratch folder can be cleared even after a
    // test has made the inner one read-only.
    ~DiskTest() override { chmod(folder.c_str(), 0755); }

    int files() const { return std::distance(fs::directory_iterator(folder), {}); }

    // For a child process: the game's view of a write that may fail.
    [[noreturn]] void save_and_exit(const std::string& bytes) const {
        Storage storage(std::make_unique<FolderDisk>(folder));
        storage.write("save", bytes);
        storage.commit();
        // Exits with 0 if the storage still gives the new bytes, whether or not the disk took
        // them.
        _exit(storage.read("save") == bytes ? 0 : 1);
    }
};

std::vector<std::string> names_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

// Permissions don't bind the superuser.
void become_nobody() {
    // There is no way back from this, so it is for child processes only. The exit code 2 tells a
    // failed change of user from a failed save.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
}

// Writing past the limit raises SIGXFSZ. If that is ignored, the write fails with "File too
// large", as on a full disk; a handler that raises SIGKILL stops the process halfway through the
// file.
void limit_files_to(rlim_t bytes, void (*on_excess)(int)) {
    std::signal(SIGXFSZ, on_excess);
    const rlimit limit{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(DiskTest, KeepsBytesInAFolderOfItsOwnMaking) {
    // The zero byte at the end shows that contents aren't cut off as a C string would be.
    const std::string bytes = std::string(10000, 'a') + '\0';
    EXPECT_EQ(disk.read("save"), std::nullopt);
    disk.write("save", "old");
    disk.write("save", bytes);
    EXPECT_EQ(disk.read("save"), bytes);
    disk.remove("save");
    // Removing what is already gone is no error.
    disk.remove("save");
    EXPECT_EQ(files(), 0);
}

TEST_F(DiskTest, AFullDiskOrAKillLeavesTheOldFile) {
    disk.write("save", "old");
    const std::string bytes(5000, 'a');
    EXPECT_EXIT((limit_files_to(1000, SIG_IGN), save_and_exit(bytes)), testing::ExitedWithCode(0),
                "^draskel: can't write [^\n]*save: File too large\n$");
    // The failed write has cleared up its draft. After the kill below only the old contents are
    // checked, as a draft may then stay behind.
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
    // Anyone may now replace files in the folder, so it is only the failed read that keeps the
    // storage from writing over the old save.
    chmod(folder.c_str(), 0777);
    chmod((folder / "save").c_str(), 0);
    EXPECT_EXIT((become_nobody(), save_and_exit("new")), testing::ExitedWithCode(0),
                "^draskel: can't read [^\n]*save: Permission denied\n$");
    chmod((folder / "save").c_str(), 0600);
    EXPECT_EQ(disk.read("save"), "old");

    // Opening a pipe to read would wait for a writer, so it has to be refused instead.
    mkfifo((folder / "pipe").c_str(), 0600);
    EXPECT_THROW(disk.read("pipe"), std::runtime_error);
}

// As in a save that is kept in a synced folder.
TEST_F(DiskTest, WritesThroughALinkBesideTheFileThatItNames) {
    const fs::path synced = root.path() / "synced";
    put(synced / "progress", "old");
    fs::create_directories(folder);
    // The link is relative to its own folder: two levels up from share/draskel is the root.
    fs::create_symlink("../../synced/progress", folder / "save");
    EXPECT_EQ(disk.read("save"), "old");
    disk.write("save", "new");
    EXPECT_TRUE(fs::is_symlink(folder / "save"));
    EXPECT_EQ(contents(synced / "progress"), "new");

    // A kill in the middle leaves its draft beside the file, on the same file system.
    EXPECT_EXIT(
        (limit_files_to(1000, [](int) { raise(SIGKILL); }), save_and_exit(std::string(5000, 'a'))),
        testing::KilledBySignal(SIGKILL), "");
    EXPECT_THAT(names_in(folder), testing::ElementsAre("save"));
    EXPECT_THAT(names_in(synced),
                testing::Contains(testing::MatchesRegex("progress\\.[0-9]+\\.tmp")));
    EXPECT_EQ(disk.read("save"), "new");

    // Removes the file that the link names and leaves the link, so the next write makes the file
    // again in the same place.
    disk.remove("save");
    EXPECT_TRUE(fs::is_symlink(folder / "save"));
    disk.write("save", "again");
    EXPECT_EQ(contents(synced / "progress"), "again");
}

// As when the synced folder is on a drive that isn't there.
TEST_F(DiskTest, ADanglingLinkIsAFileThatCantBeRead) {
    fs::create_directories(folder);
    fs::create_symlink(root.path() / "unplugged" / "progress", folder / "save");
    EXPECT_THROW(disk.read("save"), std::runtime_error);
    EXPECT_EXIT(save_and_exit("new"), testing::ExitedWithCode(0),
                "^draskel: can't read [^\n]*save[^\n]*\n$");
    EXPECT_TRUE(fs::is_symlink(folder / "save"));
    // Nothing may be created where the drive would be.
    EXPECT_FALSE(fs::exists(root.path() / "unplugged"));
}

TEST_F(DiskTest, OneGameAtATimeHoldsAFolderAndAKilledOneLetsGo) {
    disk.write("save", "mine");
    ASSERT_TRUE(disk.lock());
    // Refused even within one process, so the lock belongs to the FolderDisk that took it.
    EXPECT_FALSE(FolderDisk(folder).lock());
    EXPECT_EXIT(_exit(FolderDisk(folder).lock() ? 0 : 1), testing::ExitedWithCode(1), "");

    const fs::path other = root.path() / "other";
    fs::create_directories(other);
    EXPECT_EXIT((FolderDisk(other).lock(), raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(FolderDisk(other).lock());

    // A folder that isn't there yet goes to the first game to write, if two start at once.
    const fs::path fresh = root.path() / "fresh";
    FolderDisk early(fresh), late(fresh);
    // Both succeed because there is nothing to lock yet, and locking must not make the folder. The
    // first write makes it and takes the lock, so the later game's write throws.
    EXPECT_TRUE(early.lock() && late.lock());
    EXPECT_FALSE(fs::exists(fresh));
    early.write("save", "early");
    EXPECT_THROW(late.write("save", "late"), std::runtime_error);
    EXPECT_EQ(early.read("save"), "early");
}

TEST_F(DiskTest, TheDraftsOfKilledGamesGoWhenTheFolderIsLocked) {
    const fs::path synced = root.path() / "synced";
    put(synced / "progress", "old");
    put(synced / "progress.77.tmp", "half");
    put(synced / "notes.1.tmp", "not ours");
    fs::create_directories(folder);
    fs::create_symlink(synced / "progress", folder / "save");
    // Only a name, a number and .tmp make a draft, so x.tmp and layout.bad stay. Drafts beside a
    // link's target go too, but notes.1.tmp stays, as no link here leads to notes.
    for (const char* name : {"layout", "layout.bad", "layout.1234.tmp", "save.5.tmp", "x.tmp"}) {
        put(folder / name, "bytes");
    }
    ASSERT_TRUE(disk.lock());
    EXPECT_THAT(names_in(folder),
                testing::UnorderedElementsAre(".lock", "save", "layout", "layout.bad", "x.tmp"));
    EXPECT_THAT(names_in(synced), testing::UnorderedElementsAre("progress", "notes.1.tmp"));
}

}  // namespace
}  // namespace draskel
