/*
 * Turns keyboard, gamepad buttons and stick into one set of key values per player. Bindings come
 * from the save file, with the table of defaults filling the gaps. read_keys then merges each
 * action's sources and replaces the whole Keys value, whose stickpressed must survive until the
 * next call to tell a new tilt from a held one.
 */
#include "core/keys.hpp"

#include "engine/controls.hpp"

namespace draskel {

namespace {

constexpr Real dead_zone = 0.4;
constexpr Real press_tilt = 0.5;

// Rows are looked up by the action's numeric value, so their order must match Action. The names
// are also the keys in the save file.
struct DefaultBinding {
    std::string_view name;
    int player1_key, player2_key;
    int button;
};

// In the order of Action.
constexpr std::array<DefaultBinding, all_actions.size()> defaults{{
    {"up", key::up, 'W', button::up},
    {"right", key::right, 'D', button::right},
    {"left", key::left, 'A', button::left},
    {"down", key::down, 'S', button::down},
    {"jump", 'Z', 'L', button::face1},
    {"slap", 'X', 'K', button::face3},
    {"taunt", 'C', 'O', button::face4},
    {"shoot", 'A', 'I', button::face2},
    {"attack", key::shift, 'J', button::right_shoulder},
    {"start", key::escape, 'P', button::start},
}};

// Held and pressed are merged separately, so a new press on one device counts even while the other
// is held down.
Switch either(Switch a, Switch b) { return {a.held || b.held, a.pressed || b.pressed}; }

}  // namespace

std::string_view name_of(Action action) { return defaults[static_cast<int>(action)].name; }

std::string_view keyboard_section(int player) {
    return player == 2 ? "ControlsKeys2" : "ControlsKeys";
}

Bindings read_bindings(SaveFile save, int player) {
    Bindings bindings;
    for (const Action action : all_actions) {
        const DefaultBinding& usual = defaults[static_cast<int>(action)];
        const int usual_key = player == 2 ? usual.player2_key : usual.player1_key;
        // The keyboard section differs by player, but both read their buttons from the same one.
        bindings[action] = {save.number(keyboard_section(player), usual.name, usual_key),
                            save.number("ControllerButton", usual.name, usual.button)};
    }
    return bindings;
}

void read_keys(Keys& keys, const Controls& controls, const Bindings& bindings, int gamepad) {
    const auto pad = [&](int code) { return controls.button(gamepad, code); };
    const auto bound = [&](Action action) {
        return either(controls.key(bindings[action].key), pad(bindings[action].button));
    };
    const auto direction = [&](Action action, Real tilt) {
        // A tilt of 0.45 is held but not pressed. At 0.6 it is also a press, if stickpressed was
        // false after the last call. That flag covers both axes, so swinging the stick from right
        // to up without easing back to 0.5 gives no press for up.
        return either(bound(action), {tilt > 0, tilt > press_tilt && !keys.stickpressed});
    };

    const Point stick = controls.stick(gamepad, dead_zone);
    // Left and up are the negative ends of the axes, so they are negated to make their tilt
    // positive.
    const Switch left = direction(Action::left, -stick.x);
    const Switch right = direction(Action::right, stick.x);
    const Switch up = direction(Action::up, -stick.y);
    const Switch down = direction(Action::down, stick.y);
    const Switch jump = bound(Action::jump);
    const Switch slap = bound(Action::slap);
    const Switch taunt = bound(Action::taunt);
    const Switch shoot = bound(Action::shoot);
    // Two fixed buttons attack whatever the binding says. One of them, face2, is also the default
    // for shoot, so by default it does both.
    const Switch attack =
        either(bound(Action::attack), either(pad(button::face2), pad(button::right_trigger)));

    // Left is -1 and right is 1, so their sum is a direction, and 0 when both are held. Jump is
    // the odd pair: key_jump is the press and key_jump2 the hold, while for the others the 2 marks
    // the press.
    keys = {
        .key_left = left.held ? -1 : 0,
        .key_left2 = left.pressed ? -1 : 0,
        .key_right = right.held ? 1 : 0,
        .key_right2 = right.pressed ? 1 : 0,
        .key_up = up.held,
        .key_up2 = up.pressed,
        .key_down = down.held,
        .key_down2 = down.pressed,
        .key_jump = jump.pressed,
        .key_jump2 = jump.held,
        .key_slap = slap.held,
        .key_slap2 = slap.pressed,
        .key_taunt = taunt.held,
        .key_taunt2 = taunt.pressed,
        .key_shoot = shoot.held,
        .key_shoot2 = shoot.pressed,
        .key_attack = attack.held,
        .key_attack2 = attack.pressed,
        .key_start = bound(Action::start).pressed,
        .stickpressed = abs(stick.x) > press_tilt || abs(stick.y) > press_tilt,
    };
}

}  // namespace draskel
