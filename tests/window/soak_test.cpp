// The soak, as a developer runs it.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/folders.hpp"
#include "platform/waiting.hpp"
#include "window/process.hpp"

namespace draskel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string soak_program() { return (data_folder().parent_path() / "draskel-dev").string(); }

constexpr const char* atlas = "spr_player_idle.png";

// The baked game, with its art linked but for one atlas, which is cut short or missing.
void copy_game(const fs::path& to, bool missing) {
    const fs::path data = data_folder();
    fs::remove_all(to);
    fs::create_directories(to / "art");
    fs::create_directory_symlink(data / "rooms", to / "rooms");
    fs::create_directory_symlink(data / "audio", to / "audio");
    for (const fs::directory_entry& file : fs::directory_iterator(data / "art")) {
        const fs::path name = file.path().filename();
        if (name != atlas) fs::create_symlink(file.path(), to / "art" / name);
    }
    if (missing) return;
    std::ifstream whole(data / "art" / atlas, std::ios::binary);
    std::string half(fs::file_size(data / "art" / atlas) / 2, '\0');
    whole.read(half.data(), std::ssize(half));
    std::ofstream(to / "art" / atlas, std::ios::binary) << half;
}

// It draws through the game's renderer, so art that would stop the game fails it.
TEST(Soak, FailsAtAnAtlasThatCantBeReadAndNamesIt) {
    const fs::path folder = fs::path(testing::TempDir()) / "soak-with-broken-art";
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "cut short");
        copy_game(folder, missing);
        Process soak({soak_program(), "soak", "entrance_1", "--from", folder.string(), "--steps",
                      "400", "--out", folder.string()});
        EXPECT_EQ(soak.wait(), 1);
        const std::string first_run = (folder / "soak-0.route").string();
        EXPECT_THAT(soak.output(), testing::HasSubstr(first_run + ": step 1, in entrance_1"));
        EXPECT_THAT(soak.output(), testing::HasSubstr((folder / "art" / atlas).string()));
        EXPECT_TRUE(fs::exists(first_run));
    }
    fs::remove_all(folder);
}

// Held up by a stop for longer than a second, a step counts as a hang. Once one room's art has been
// drawn, the runs spend most of their time in steps, so one stop or another lands in one.
TEST(Soak, FailsARunWhoseStepTakesLongerThanASecond) {
    const fs::path folder = fs::path(testing::TempDir()) / "soak-held-up";
    Process soak({soak_program(), "soak", "entrance_1", "--steps", "100000000", "-j", "2", "--out",
                  folder.string()});
    EXPECT_TRUE(eventually([&] {
        std::this_thread::sleep_for(500ms);
        if (soak.output().find("the step took ") != std::string::npos) return true;
        // Well over the second, so that a busy machine's own delays don't decide it.
        soak.signal(SIGSTOP);
        std::this_thread::sleep_for(2s);
        soak.signal(SIGCONT);
        return false;
    })) << soak.output();
    EXPECT_EQ(soak.exit_code(), std::nullopt);
    soak.terminate();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace draskel
