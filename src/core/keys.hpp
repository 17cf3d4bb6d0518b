// Which keys and buttons steer a player, and what they say in one step.
#pragma once

#include <array>
#include <string_view>

#include "core/save_file.hpp"

namespace draskel {

class Controls;

enum class Action { up, right, left, down, jump, slap, taunt, shoot, attack, start };

inline constexpr std::array all_actions{Action::up,     Action::right, Action::left,  Action::down,
                                        Action::jump,   Action::slap,  Action::taunt, Action::shoot,
                                        Action::attack, Action::start};

// The action's key in the save file.
std::string_view name_of(Action action);

// One player's bindings. `bindings[Action::jump].key` is key_jump and `.button` is key_jumpC;
// player 2's set holds key_jumpN and key_jumpCN.
struct Bindings {
    struct Binding {
        int key = 0;
        int button = 0;

        friend bool operator==(Binding, Binding) = default;
    };

    std::array<Binding, all_actions.size()> by_action{};

    Binding& operator[](Action action) { return by_action[static_cast<int>(action)]; }
    const Binding& operator[](Action action) const { return by_action[static_cast<int>(action)]; }
    friend bool operator==(const Bindings&, const Bindings&) = default;
};

// `player` is 1 or 2.
std::string_view keyboard_section(int player);
Bindings read_bindings(SaveFile save, int player);

// A plain name is held and a name ending in 2 was pressed in this step, except that for jump it is
// the other way round and that start is only ever a press.
struct Keys {
    int key_left = 0, key_left2 = 0;    // -1 or 0
    int key_right = 0, key_right2 = 0;  // 1 or 0
    bool key_up = false, key_up2 = false;
    bool key_down = false, key_down2 = false;
    bool key_jump = false, key_jump2 = false;
    bool key_slap = false, key_slap2 = false;
    bool key_taunt = false, key_taunt2 = false;
    bool key_shoot = false, key_shoot2 = false;
    bool key_attack = false, key_attack2 = false;
    bool key_start = false;
    bool stickpressed = false;  // the stick has made its press, and must come back before the next

    int move() const { return key_left + key_right; }
};

void read_keys(Keys& keys, const Controls& controls, const Bindings& bindings, int gamepad);

}  // namespace draskel
