/*
 * Merges player 1's bound keys with fixed ones into one set of presses, moves cursors that stop at
 * both ends of a list, and draws plain backdrops and text. It keeps no state: the cursor belongs
 * to the calling screen and is changed through the reference.
 */
#include "hud/menus.hpp"

#include "art/fonts.hpp"
#include "core/signals.hpp"
#include "sounds.hpp"

namespace draskel {

MenuKeys menu_keys(const World& world) {
    const Keys& keys = world.player1();
    const auto pressed = [&](bool bound, int fixed) {
        return bound || world.controls.key(fixed).pressed;
    };
    return {.left = pressed(keys.key_left2, key::left),
            .right = pressed(keys.key_right2, key::right),
            .up = pressed(keys.key_up2, key::up),
            .down = pressed(keys.key_down2, key::down),
            .confirm = pressed(keys.key_jump, key::enter),
            .back = pressed(keys.key_slap2, key::escape)};
}

void move_cursor(World& world, int& cursor, int by, int count) {
    move_cursor(world, cursor, by, 0, count);
}

void move_cursor(World& world, int& cursor, int by, int otherwise, int count) {
    const auto goes = [&](int step) {
        return step != 0 && cursor + step >= 0 && cursor + step < count;
    };
    // The first way that fits wins: at 0 of 4, `by` -1 fails and `otherwise` 1 is taken. If
    // neither fits the step is 0, with no move and no sound.
    const int step = goes(by) ? by : goes(otherwise) ? otherwise : 0;
    if (step == 0) return;
    cursor += step;
    scr_soundeffect(world, sfx_softland);
}

void wake_main_menu(World& world) {
    if (auto* menu = dynamic_cast<MainMenu*>(world.first(Kind::obj_mainmenuselect))) {
        menu->selected = false;
    }
}

void draw_menu_backdrop(Canvas& canvas) {
    canvas.rectangle({0, 0, screen_width, screen_height}, colours::black);
}

void draw_menu_text(Canvas& canvas, std::string_view text, Real x, Real y, bool lit) {
    canvas.text(font_text, text, x, y, {.align = Align::centre, .alpha = lit ? 1 : 0.5});
}

}  // namespace draskel
