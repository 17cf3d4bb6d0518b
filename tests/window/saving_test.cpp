// The player's files in the real program, whatever the desktop does to them.
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "art/fonts.hpp"
#include "platform/folders.hpp"
#include "platform/waiting.hpp"
#include "window/desktop.hpp"

namespace draskel {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Saving : public testing::Test {
protected:
    // From some other folder, with no sound card, and perhaps under a command such as prlimit.
    static std::vector<std::string> game(std::vector<std::string> command = {}) {
        command.insert(command.end(), {"env", "--chdir=/", "SDL_AUDIODRIVER=none",
                                       data_folder().parent_path() / "draskel"});
        return command;
    }

    bool screen_is_black() const {
        return std::ranges::all_of(desktop.screenshot().pixels,
                                   [](Pixel pixel) { return pixel.colour() == colours::black; });
    }

    // Until its first picture is on the screen.
    bool starts(Process& game) {
        return eventually([&] { return game.exit_code() || !screen_is_black(); }) &&
               !game.exit_code();
    }

    // The folder's name is in the notice, and nowhere else has its small letters.
    bool shows_notice() const { return desktop.shows(font_small, font_small->glyphs.find('k')); }
    bool notice_comes(Process& game) {
        return eventually([&] { return game.exit_code() || shows_notice(); }) && !game.exit_code();
    }

    // Presses OK in the message box of that title, once it is there.
    static bool answer_box(const std::string& title) {
        return eventually([&] {
            // Its name is in UTF-8, which xdotool's search by name misses.
            Process answer({"sh", "-c",
                            "for w in $(xdotool search --classname '.*'); do"
                            "  [ \"$(xdotool getwindowname $w)\" = \"$0\" ] &&"
                            "    exec xdotool windowfocus $w key Return;"
                            "done; exit 1",
                            title});
            return answer.wait() == 0;
        });
    }

    Desktop desktop;
    const fs::path home = std::getenv("XDG_DATA_HOME");
    const fs::path folder = home / "draskel";
    const fs::path save = folder / "saveData.ini";
};

TEST_F(Saving, OneCopyAtATimeOwnsTheSaveFolder) {
    Process first(game());
    ASSERT_TRUE(starts(first));
    const std::string saved = contents(save);

    Process second(game());
    ASSERT_TRUE(eventually([&] { return second.output().ends_with('\n') || second.exit_code(); }));
    EXPECT_THAT(second.output(), testing::MatchesRegex("draskel: another copy of the game [^\n]*" +
                                                       folder.string() + "\n"));
    // The same words wait in a box on the desktop, for a player who started it from there.
    EXPECT_FALSE(second.exit_code());
    EXPECT_TRUE(answer_box("Draskel is already running"));
    EXPECT_EQ(second.wait(), 1);
    EXPECT_FALSE(first.exit_code());
    EXPECT_EQ(contents(save), saved);

    // A killed copy holds nothing.
    kill(first.id(), SIGKILL);
    EXPECT_EQ(first.wait(), 128 + SIGKILL);
    ASSERT_TRUE(eventually([&] { return screen_is_black(); })) << "its window stayed";
    Process third(game());
    ASSERT_TRUE(starts(third));
    EXPECT_EQ(third.terminate(), 0);
    EXPECT_EQ(third.output(), "");
}

TEST_F(Saving, ASaveInASyncedFolderIsWrittenThroughItsLink) {
    put(home / "synced/progress.ini", "[Option]\nresolution=1\n");
    fs::create_directories(folder);
    fs::create_symlink("../synced/progress.ini", save);
    fs::create_symlink(home / "unplugged/layout", folder / "buttonpositions.save");

    Process first(game());
    ASSERT_TRUE(starts(first));
    EXPECT_EQ(first.terminate(), 0);
    EXPECT_THAT(first.output(),
                testing::MatchesRegex("draskel: can't read [^\n]*buttonpositions.save, a link to "
                                      "[^\n]*unplugged/layout: No such file or directory\n"));
    EXPECT_TRUE(fs::is_symlink(save));
    EXPECT_THAT(contents(home / "synced/progress.ini"),
                testing::AllOf(HasSubstr("[Option]\nresolution=1\n"), HasSubstr("[KAVO2019]")));
    EXPECT_TRUE(fs::is_symlink(folder / "buttonpositions.save"));
    EXPECT_FALSE(fs::exists(home / "unplugged"));
}

// A limit on the size of files stands in for a full disk, and raising it for freeing space.
TEST_F(Saving, AFullDiskIsTriedAgainUntilItTakesTheSaveAndThePlayerIsTold) {
    Process first(game({"prlimit", "--fsize=50:unlimited"}));
    ASSERT_TRUE(starts(first));
    ASSERT_TRUE(notice_comes(first)) << "nothing said that progress can't be saved";
    EXPECT_FALSE(fs::exists(save));
    ASSERT_TRUE(eventually([&] { return !shows_notice(); })) << "the notice stayed";

    Process({"prlimit", "--pid", std::to_string(first.id()), "--fsize=unlimited"}).wait();
    EXPECT_TRUE(notice_comes(first)) << "nothing said that progress is saved again";
    EXPECT_THAT(contents(save), HasSubstr("[KAVO2019]"));
    EXPECT_EQ(first.terminate(), 0);

    // Quitting is a last try.
    ASSERT_TRUE(eventually([&] { return screen_is_black(); }));
    fs::remove(save);
    Process second(game({"prlimit", "--fsize=50:unlimited"}));
    ASSERT_TRUE(notice_comes(second));
    Process({"prlimit", "--pid", std::to_string(second.id()), "--fsize=unlimited"}).wait();
    EXPECT_EQ(second.terminate(), 0);
    EXPECT_THAT(contents(save), HasSubstr("[KAVO2019]"));
}

TEST_F(Saving, TheDraftsThatAKillLeftAreClearedAtTheNextStart) {
    put(save, "[Option]\nresolution=1\n");
    put(folder / "saveData.ini.4242.tmp", "[Opt");
    put(folder / "buttonpositions.save.77.tmp", "[{\"x\":");
    Process first(game());
    ASSERT_TRUE(starts(first));
    EXPECT_FALSE(fs::exists(folder / "saveData.ini.4242.tmp"));
    EXPECT_FALSE(fs::exists(folder / "buttonpositions.save.77.tmp"));
    EXPECT_EQ(first.terminate(), 0);
    EXPECT_THAT(contents(save), HasSubstr("[Option]\nresolution=1\n"));
}

}  // namespace
}  // namespace draskel
