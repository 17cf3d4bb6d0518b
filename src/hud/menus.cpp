#include "hud/menus.hpp"

#include "art/fonts.hpp"
#include "engine/canvas.hpp"

namespace draskel {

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
