// What the menu screens have in common.
#pragma once

#include <string_view>

#include "core/world.hpp"

namespace draskel {

// Screens that open over a room's picture lie at this depth.
inline constexpr int menu_depth = -100;

// What other screens need of obj_mainmenuselect.
struct MainMenu : Instance {
    bool selected = false;  // an entry is taken, and the menu ignores input
};

// The same of obj_keyconfig.
struct KeyConfigScreen : Instance {
    int player = 0;  // the page: 1 shows player 2's keys
};

// This step's presses: player 1's keys, or the arrows, Enter and Escape whatever the bindings.
struct MenuKeys {
    bool left, right, up, down;
    bool confirm, back;

    int across() const { return right - left; }
};
MenuKeys menu_keys(const World& world);

// Moves a cursor among `count` entries, with a click unless it is at their end.
void move_cursor(World& world, int& cursor, int by, int count);
// The same, by `otherwise` where `by` would leave them: of two ways pressed at once, the first
// that the cursor can go.
void move_cursor(World& world, int& cursor, int by, int otherwise, int count);

// Hands control back to the main menu, if the room has one.
void wake_main_menu(World& world);

// Blacks out the room's first screen.
void draw_menu_backdrop(Canvas& canvas);
// Centred on x, and dimmed unless it is `lit`.
void draw_menu_text(Canvas& canvas, std::string_view text, Real x, Real y, bool lit = true);

}  // namespace draskel
