// The touch layout editor in the real game, worked with the mouse and the keyboard.
#include <gmock/gmock.h>

#include <algorithm>

#include "art/touch.hpp"
#include "platform/disk.hpp"
#include "platform/folders.hpp"
#include "platform/waiting.hpp"
#include "window/desktop.hpp"

namespace draskel {
namespace {

using testing::HasSubstr;

constexpr auto layout_file = "buttonpositions.save";

class TouchEditor : public testing::Test {
protected:
    // The window is in the middle of the desktop.
    static constexpr int left = (Desktop::width - screen_width) / 2;
    static constexpr int top = (Desktop::height - screen_height) / 2;

    // Takes GUI pixels: (200, 100) in a picture of 960 by 540 is (360, 190) on the desktop. A
    // mousedown holds the button through later calls, until a mouseup.
    void point(int x, int y, const std::string& action = "") const {
        desktop.act({"mousemove", std::to_string(left + x), std::to_string(top + y)});
        if (!action.empty()) desktop.act({action, "1"});
    }

    bool tools_show() const { return desktop.shows(spr_button_add); }

    // Ends any earlier game and waits for a black screen, or the old window could pass for the new
    // game's first picture.
    bool start_and_open_editor() {
        const auto lit = [&] {
            return std::ranges::any_of(desktop.screenshot().pixels, [](Pixel pixel) {
                return pixel.colour() != colours::black;
            });
        };
        game.reset();
        if (!eventually([&] { return !lit(); })) return false;
        game.emplace(std::vector<std::string>{data_folder().parent_path() / "draskel"});
        if (!eventually(lit)) return false;
        point(928, 88, "click");
        return eventually([&] { return tools_show(); });
    }

    // Needs the editor open, as the click that opens it also leaves it. The old file goes first,
    // so what is read was written since; an empty string means that no file came in time.
    std::string layout_on_leaving() {
        saves.remove(layout_file);
        point(928, 88, "click");
        eventually([&] { return saves.read(layout_file).has_value(); });
        return saves.read(layout_file).value_or("");
    }

    bool gold_button_at(int x, int y) const {
        return desktop.screenshot().at(left + x, top + y).colour() == Colour::hex(0xf4a52a);
    }

    Desktop desktop;
    // Comes after the desktop, which has to set up the empty home before the save folder is looked
    // up.
    FolderDisk saves{save_folder()};
    // Declared last, so it is destroyed first, while its display is still there.
    std::optional<Process> game;
};

TEST_F(TouchEditor, ADraggedAndATypedButtonOutliveARestart) {
    // At this opacity the pulse never turns back, so the button is solid once it is picked up.
    saves.write(layout_file, R"([{"bk":88,"x":200,"y":100,"balpha":0.805,
                                  "sprite_name":"spr_button_grid_pressed"}])");
    ASSERT_TRUE(start_and_open_editor());
    point(200, 100, "mousedown");
    ASSERT_TRUE(eventually([&] { return gold_button_at(200, 100); }));
    // The button must be seen at the new place before it is let go.
    point(333, 444);
    ASSERT_TRUE(eventually([&] { return gold_button_at(333, 444); }));
    point(333, 444, "mouseup");

    point(928, 134, "click");
    ASSERT_TRUE(eventually([&] { return !tools_show(); })) << "the prompt dims them";
    // BackSpace takes back the y, which leaves Up+Left: the key codes 38 and 37 looked for below.
    desktop.act({"type", "Up+Lefty"});
    desktop.act({"key", "BackSpace", "Return"});
    ASSERT_TRUE(eventually([&] { return tools_show(); }));

    const auto has_both =
        AllOf(HasSubstr(R"("x":333.0,"y":444.0)"), HasSubstr(R"("bk":38,"bk2":37)"));
    ASSERT_THAT(layout_on_leaving(), has_both);
    ASSERT_TRUE(start_and_open_editor());
    // The file was removed and written again, so these values have been through the restarted
    // game.
    EXPECT_THAT(layout_on_leaving(), has_both);
}

}  // namespace
}  // namespace draskel
