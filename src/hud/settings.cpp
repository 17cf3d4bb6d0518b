// The two screens behind the main menu: the options, and erasing the save file.
#include <algorithm>

#include "core/achievements.hpp"
#include "core/display_options.hpp"
#include "core/signals.hpp"
#include "hud/menus.hpp"
#include "levels/task_boards.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

struct Choice {
    std::string_view text;
    int x;
};

// A choice is marked by its place in the list, so the list must follow the order of the values
// behind it. With {"ON", "OFF"} and a chosen value of 1, OFF is marked.
void draw_choices(Canvas& canvas, std::initializer_list<Choice> choices, int y, int chosen) {
    int index = 0;
    for (const auto& [text, x] : choices) draw_menu_text(canvas, text, x, y, index++ == chosen);
}

// Both screens leave through here. The main menu is woken first, and the screen removes itself
// last, so a caller has nothing left to do after it.
void close(World& world, Instance& screen, Sound sound) {
    scr_soundeffect(world, sound);
    wake_main_menu(world);
    world.remove(screen);
}

struct obj_option final : Instance {
    static constexpr Kind own_kind = Kind::obj_option;
    enum Row { fullscreen, resolution, key_config, row_count };
    // The limit follows window_sizes, but the labels in draw are written by hand and have to match
    // its order and number.
    static constexpr int last_size = window_sizes.size() - 1;

    int optionselected = fullscreen;
    // Shown, and applied only by a confirm.
    int optionsaved_fullscreen = 0, optionsaved_resolution = 0;

    void create(World& world) override {
        // A file may hold any number.
        optionsaved_fullscreen = std::clamp(world.global.option_fullscreen, 0, 1);
        optionsaved_resolution = std::clamp(world.global.option_resolution, 0, last_size);
    }

    void step(World& world) override {
        // The key screen is opened on top of this one, and while it exists this screen ignores the
        // keys that steer it.
        if (world.exists(Kind::obj_keyconfig)) return;
        const MenuKeys keys = menu_keys(world);
        move_cursor(world, optionselected, -keys.up, keys.down, row_count);
        if (optionselected == fullscreen) {
            // The value stops at the ends and doesn't wrap. It is an index into ON and OFF, so 0
            // means fullscreen: from OFF, a step to the right gives 2, which is clamped back to 1,
            // and a confirm then passes false.
            optionsaved_fullscreen = std::clamp(optionsaved_fullscreen + keys.across(), 0, 1);
            if (keys.confirm) choose_fullscreen(world, optionsaved_fullscreen == 0);
        } else if (optionselected == resolution) {
            optionsaved_resolution =
                std::clamp(optionsaved_resolution + keys.across(), 0, last_size);
            if (keys.confirm) choose_resolution(world, optionsaved_resolution);
        } else if (keys.confirm) {
            visible = false;
            world.spawn(Kind::obj_keyconfig, x, y);
            // Returning here skips the test for back, so a step with both keys pressed can't close
            // this screen under the key screen it has just opened.
            return;
        }
        // A choice that was moved but not confirmed is lost with the screen, since create reads
        // the globals afresh.
        if (keys.back) close(world, *this, sfx_enemyprojectile);
    }

    void draw(World&, Canvas& canvas) override {
        draw_menu_backdrop(canvas);
        draw_menu_text(canvas, "FULLSCREEN", 480, 100, optionselected == fullscreen);
        draw_choices(canvas, {{"ON", 380}, {"OFF", 580}}, 150, optionsaved_fullscreen);
        draw_menu_text(canvas, "RESOLUTION", 480, 250, optionselected == resolution);
        draw_choices(canvas, {{"480X270", 300}, {"960X540", 480}, {"1920X1080", 680}}, 300,
                     optionsaved_resolution);
        draw_menu_text(canvas, "KEY CONFIG", 480, 400, optionselected == key_config);
    }
};

struct obj_erasegame final : Instance {
    static constexpr Kind own_kind = Kind::obj_erasegame;
    enum Answer { no, yes, answer_count };

    // The cursor starts on NO, so a confirm without moving erases nothing.
    int optionselected = no;

    void step(World& world) override {
        const MenuKeys keys = menu_keys(world);
        move_cursor(world, optionselected, keys.across(), answer_count);
        if (keys.confirm && optionselected == yes) {
            erase(world);
            close(world, *this, sfx_breakblock1);
        } else if (keys.confirm || keys.back) {
            close(world, *this, sfx_enemyprojectile);
        }
    }

    static void erase(World& world) {
        // The save is erased first, so that the calls after it work from the emptied one and not
        // from the old progress. The achievement section is made before the achievements are
        // loaded.
        world.save().erase();
        scr_initinput(world);
        create_achievement_section(world);
        load_achievements(world);
        forget_announcements(world);
    }

    void draw(World&, Canvas& canvas) override {
        draw_menu_backdrop(canvas);
        draw_menu_text(canvas, "ARE YOU SURE?", 480, 200);
        // The order matches Answer, where no is 0 and yes is 1.
        draw_choices(canvas, {{"NO", 400}, {"YES", 560}}, 300, optionselected);
    }
};

}  // namespace

void add_settings(KindTable& kinds) {
    kinds.add<obj_option>({.depth = menu_depth});
    kinds.add<obj_erasegame>({.depth = menu_depth});
}

}  // namespace draskel
