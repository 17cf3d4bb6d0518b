// The game as a player starts it.
#include <gmock/gmock.h>

#include "platform/folders.hpp"
#include "platform/waiting.hpp"
#include "window/desktop.hpp"

namespace draskel {
namespace {

namespace fs = std::filesystem;

fs::path program() { return data_folder().parent_path() / "draskel"; }

void expect_refusal(const std::vector<std::string>& command, const std::string& complaint) {
    Process game(command);
    EXPECT_EQ(game.wait(), 1);
    EXPECT_THAT(game.output(), testing::MatchesRegex("draskel: " + complaint + "[^\n]*\n"));
}

TEST(RefusingToStart, WithoutItsData) {
    const ScratchFolder elsewhere;
    fs::copy(program(), elsewhere.path());
    expect_refusal({elsewhere.path() / "draskel"}, "cannot find the game's data");
}

TEST(RefusingToStart, WithoutADisplay) {
    expect_refusal({"env", "--ignore-environment", "XDG_DATA_HOME=/nonexistent", program()},
                   "cannot open a display");
}

TEST(RefusingToStart, WithoutOpenGL) {
    const Desktop desktop({"-extension", "GLX"});
    expect_refusal({"env", "LIBGL_DRIVERS_PATH=/nonexistent", program()}, "cannot start OpenGL");
}

}  // namespace
}  // namespace draskel
