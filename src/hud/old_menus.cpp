// Menus from before the hub, for a room to place: the list of the older floors, two buttons and
// the manual.
#include <array>

#include "art/old_menus.hpp"
#include "core/signals.hpp"
#include "hud/menus.hpp"
#include "levels/passages.hpp"
#include "player/characters.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr Sprite spr_null;

// While the key screen exists, the menu and its cursor both hide, and the menu takes no input.
bool configuring_keys(const World& world) { return world.exists(Kind::obj_keyconfig); }

struct Destination {
    Room room;
    Point at;
};

// Jump has a destination for each level, grab only for the first two. Grab on the others hands
// set_out an empty one, which starts the fade and changes nothing else.
struct OldLevel {
    std::string_view name;
    Destination by_jump;
    std::optional<Destination> by_grab;
};

constexpr std::array<OldLevel, 6> level{{
    {"1.DESERT", {Room::floor1_room2, {208, 434}}, {{Room::floor1_room8, {250, 250}}}},
    {"2.MANSION", {Room::floor2_room0b, {208, 434}}, {{Room::floor2_roomtreasure, {250, 250}}}},
    {"3.FACTORY", {Room::floor3_room1, {976, 434}}},
    {"4.SEWER", {Room::floor4_room1, {304, 402}}},
    {"5.FREEZER", {Room::floor5_room2, {244, 187}}},
    {"6.GOLF", {Room::golf_room2, {176, 402}}},
}};

// With no destination, the fade leads wherever the players were already bound.
void set_out(World& world, const std::optional<Destination>& destination) {
    start_fade(world);
    if (!destination) return;
    // Every player gets the same room, spot and character. scr_characterspr comes after the new
    // character is set, so it works on that one.
    for (obj_player& p : world.players()) {
        p.targetRoom = destination->room;
        p.player_x = destination->at.x;
        p.player_y = destination->at.y;
        p.character = Character::draskel;
        scr_characterspr(p);
    }
}

// This menu has its own idea of player 1's keys: start is fixed, taunt is left as it is, and shoot
// has another default.
void reload_bindings(World& world) {
    Bindings& bindings = world.global.bindings;
    // A copy and not a reference, because the two calls below reload the bindings and the old
    // taunt has to outlive them. The fixed start and the shoot key are set after them for the same
    // reason.
    const Bindings::Binding taunt = bindings[Action::taunt];
    scr_initinput(world);
    scr_initinput2(world);
    bindings[Action::taunt] = taunt;
    bindings[Action::start] = {key::escape, button::start};
    bindings[Action::shoot].key =
        world.save().number(keyboard_section(1), name_of(Action::shoot), 'C');
}

struct obj_menuselections final : Instance {
    static constexpr Kind own_kind = Kind::obj_menuselections;
    enum class Entry { levels, key_config };

    bool levelselect = false;  // the level list is open
    Entry optionselect = Entry::levels;
    int b = 0;  // the highlighted level
    Keys keys;

    void step(World& world) override {
        visible = !configuring_keys(world);
        // Reloading meanwhile would throw away each key as soon as it was bound.
        if (!visible) return;
        // The bindings are put in order before the keys are read. One of the two choosers runs per
        // step, so the jump that opens the list can't also pick a level.
        reload_bindings(world);
        scr_getinput(world, keys);
        if (levelselect) {
            choose_level(world);
        } else {
            choose_entry(world);
        }
    }

    void choose_level(World& world) {
        // The list doesn't wrap: with six levels `b` stays between 0 and 5.
        if (keys.key_down2 && b + 1 < std::ssize(level)) ++b;
        if (keys.key_up2 && b > 0) --b;
        // The highlight may still move during a fade, but a second departure isn't started.
        if (fading(world)) return;
        if (keys.key_jump) set_out(world, level[b].by_jump);
        if (keys.key_slap2) set_out(world, level[b].by_grab);
    }

    void choose_entry(World& world) {
        // Only the key that leads away from the present entry is heard, so holding down moves to
        // the keys entry once and doesn't flip back in the next step.
        if (optionselect == Entry::levels ? keys.key_down : keys.key_up) {
            optionselect = optionselect == Entry::levels ? Entry::key_config : Entry::levels;
            scr_sound(world, sound_points);
        }
        for (Instance& cursor : world.all(Kind::obj_cursor)) {
            // With the menu at y 200 the cursor stands at 176 for the levels and 218 for the keys.
            cursor.y = y + (optionselect == Entry::levels ? -24 : 18);
        }
        if (!keys.key_jump) return;

        scr_sound(world, sound_pizzagot);
        if (optionselect == Entry::levels) {
            levelselect = true;
            sprite = spr_null;
        } else {
            world.spawn(Kind::obj_keyconfig, x, y);
        }
    }

    void draw(World&, Canvas& canvas) override {
        if (levelselect) {
            draw_menu_text(canvas, level[b].name, x, y);
            draw_menu_text(canvas, R"(PRESS UP AND DOWN TO\n SELECT THE LEVEL)", x, y + 40);
        }
        canvas.instance(*this);
    }
};

struct obj_cursor final : Instance {
    static constexpr Kind own_kind = Kind::obj_cursor;

    void step(World& world) override { visible = !configuring_keys(world); }
};

// One type serves two kinds, told apart by the constructor's argument: the selected button
// animates, and the other is held at frame 2.
struct MenuButton final : Instance {
    explicit MenuButton(bool selected) : selected(selected) {}

    bool selected;

    void step(World&) override {
        frame_speed = selected ? 0.35 : 0;
        if (!selected) frame = 2;
    }
};

struct obj_manual final : Instance {
    static constexpr Kind own_kind = Kind::obj_manual;
    static constexpr int f5 = 116;

    int i = 0;  // the page

    void step(World& world) override {
        const Keys& keys = world.player1();
        if (keys.key_right2) move_cursor(world, i, 1, spr_manual.frames());
        if (keys.key_left2) move_cursor(world, i, -1, spr_manual.frames());
        if (keys.key_slap2 || keys.key_start || world.controls.key(f5).pressed) world.remove(*this);
    }

    // Waking the menu is tied to the manual's end and not to the keys that close it, so step has
    // only to remove it.
    void destroy(World& world) override { wake_main_menu(world); }

    void draw(World&, Canvas& canvas) override {
        // The book goes first, so the page lies on top of it.
        canvas.sprite(spr_manual_book, 0, 0, 0);
        canvas.sprite(spr_manual, i, 0, 0);
    }
};

}  // namespace

void add_old_menus(KindTable& kinds) {
    kinds.add<obj_menuselections>({.sprite = spr_menuselections});
    kinds.add<obj_cursor>({.sprite = spr_cursor, .depth = -1});
    kinds.add(Kind::obj_retry, MenuButton(true), {.sprite = spr_retry});
    kinds.add(Kind::obj_exit, MenuButton(false), {.sprite = spr_exit});
    kinds.add<obj_manual>({.depth = menu_depth});
}

}  // namespace draskel
