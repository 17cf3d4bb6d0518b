// The screen on which keyboard keys are rebound.
#include <algorithm>
#include <array>

#include "core/signals.hpp"
#include "hud/menus.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr int awaited_key = -1;  // the binding of a row that waits for a press

struct KeyName {
    int code;
    std::string_view text;
};

constexpr KeyName key_names[] = {
    {8, "BACKSPACE"},   {9, "TAB"},
    {13, "ENTER"},      {16, "SHIFT"},
    {17, "CONTROL"},    {18, "ALT"},
    {19, "PAUSE"},      {27, "ESCAPE"},
    {32, "SPACE"},      {33, "PAGE UP"},
    {34, "PAGE DOWN"},  {35, "END"},
    {36, "HOME"},       {37, "LEFT"},
    {38, "UP"},         {39, "RIGHT"},
    {40, "DOWN"},       {44, "PRINTSCREEN"},
    {45, "INSERT"},     {46, "DELETE"},
    {106, "MULTIPLY"},  {107, "ADD"},
    {109, "SUBSTRACT"}, {110, "DECIMAL"},
    {111, "DIVIDE"},    {awaited_key, "PRESS KEY"},
};

// Named keys are looked up before the character fallback, or 8 would come out as a control
// character rather than BACKSPACE. A row that waits has awaited_key as its code, so it finds its
// prompt in the same table.
std::string scr_keyname(int code) {
    constexpr int numpad0 = 96, f1 = 112;
    const auto among = [code](int first, int last) { return code >= first && code <= last; };

    const auto named = std::ranges::find(key_names, code, &KeyName::code);
    if (named != std::end(key_names)) return std::string(named->text);
    if (among(numpad0, numpad0 + 9)) return "NUMPAD " + std::to_string(code - numpad0);
    if (among(f1, f1 + 11)) return "F" + std::to_string(code - f1 + 1);
    // Any other key is the character of its code. Text holds a character in a byte, so a code
    // beyond one shows nothing.
    if (among(0, 255)) return {static_cast<char>(code)};
    return {};
}

struct Row {
    std::string_view label;
    Action action;
};

constexpr std::array<Row, 9> rows{{
    {"UP", Action::up},
    {"DOWN", Action::down},
    {"RIGHT", Action::right},
    {"LEFT", Action::left},
    {"JUMP", Action::jump},
    {"GRAB", Action::slap},
    {"DASH", Action::attack},
    {"TAUNT", Action::taunt},
    {"PAUSE", Action::start},
}};
// The back row sits just before row 0, so stepping up from the first key reaches it; it has no
// entry in `rows`.
constexpr int back_row = -1, last_row = rows.size() - 1;

// Of several keys pressed in the same step, the lowest code wins.
std::optional<int> pressed_key(const Controls& controls) {
    for (int code = 0; code < key::count; ++code) {
        if (controls.key(code).pressed) return code;
    }
    return std::nullopt;
}

void save_keys(SaveFile save, const Bindings& bindings, int player) {
    using enum Action;
    for (const Action action : {up, right, left, down, jump, slap, attack, taunt, start}) {
        save.write(keyboard_section(player), name_of(action), bindings[action].key);
    }
}

struct obj_keyconfig final : KeyConfigScreen {
    static constexpr Kind own_kind = Kind::obj_keyconfig;

    int key_select = 0;
    bool selecting = false;  // the highlighted row waits for a key

    // A reference into the live bindings, so writing to it rebinds at once. The row must be from 0
    // to last_row: step turns away back_row before it gets here.
    int& binding(World& world, int row) const {
        return (player == 0 ? world.global.bindings : world.global.bindingsN)[rows[row].action].key;
    }

    void step(World& world) override {
        const bool enter = world.controls.key(key::enter).pressed;
        // The cursor stands still while a row waits, so the key that is being bound can't also
        // move the highlight, and leave can't run with a row half bound.
        if (!selecting) move_cursor(world);
        if (key_select == back_row) {
            if (enter || world.player1().key_jump2) leave(world);
            return;
        }
        if (selecting) capture(world);
        // A confirming key that has just been captured takes the row anew, so it can't be bound.
        if (!selecting && (enter || world.player(player + 1).key_jump)) {
            selecting = true;
            // The old key is overwritten and not kept, so the wait ends with a press and not with
            // a cancel.
            binding(world, key_select) = awaited_key;
        }
    }

    void move_cursor(World& world) {
        const Keys& keys = world.player1();
        // The bound keys cancel out when both are pressed. The fixed ones work whatever the
        // bindings are, so a poor choice of keys can't shut the player out of this screen.
        const bool up = (keys.key_up2 && !keys.key_down2) || world.controls.key(key::up).pressed;
        const bool down =
            (keys.key_down2 && !keys.key_up2) || world.controls.key(key::down).pressed;
        if (up && key_select > back_row) {
            --key_select;
            scr_soundeffect(world, sfx_softland);
        }
        if (down && key_select < last_row) {
            ++key_select;
            scr_soundeffect(world, sfx_softland);
        }
    }

    void capture(World& world) {
        if (const std::optional<int> code = pressed_key(world.controls)) {
            binding(world, key_select) = *code;
            selecting = false;
        }
    }

    void leave(World& world) {
        scr_soundeffect(world, sfx_enemyprojectile);
        // Both players' keys are written whichever page was open, each to its own section.
        save_keys(world.save(), world.global.bindings, 1);
        save_keys(world.save(), world.global.bindingsN, 2);
        if (Instance* options = world.first(Kind::obj_option)) options->visible = true;
        world.remove(*this);
    }

    void draw(World& world, Canvas& canvas) override {
        draw_menu_backdrop(canvas);
        if (player == 1) draw_menu_text(canvas, "PLAYER 2", 280, 25);
        draw_menu_text(canvas, "BACK", 280, 50, key_select == back_row);
        for (int row = 0; row <= last_row; ++row) {
            // Rows are 50 apart from y 50: row 3, LEFT, lies at 200, and BACK shares the height of
            // row 0.
            draw_menu_text(canvas, rows[row].label, 420, 50 + 50 * row, key_select == row);
            draw_menu_text(canvas, scr_keyname(binding(world, row)), 580, 50 + 50 * row);
        }
    }
};

}  // namespace

void add_key_config(KindTable& kinds) { kinds.add<obj_keyconfig>({.depth = menu_depth}); }

}  // namespace draskel
