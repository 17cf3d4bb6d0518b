// Everything that reaches the game from outside in one step.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/geometry.hpp"

namespace draskel {

// Keyboard keys go by their virtual-key codes; letters and digits by their upper-case character.
namespace key {
inline constexpr int backspace = 8, tab = 9, enter = 13, shift = 16, control = 17, alt = 18;
inline constexpr int escape = 27, space = 32, left = 37, up = 38, right = 39, down = 40;
inline constexpr int count = 256;
}  // namespace key

// Gamepad buttons, by the codes that the save file stores.
namespace button {
inline constexpr int face1 = 32769, face2 = 32770, face3 = 32771, face4 = 32772;
inline constexpr int left_shoulder = 32773, right_shoulder = 32774;
inline constexpr int left_trigger = 32775, right_trigger = 32776;
inline constexpr int select = 32777, start = 32778, left_stick = 32779, right_stick = 32780;
inline constexpr int up = 32781, down = 32782, left = 32783, right = 32784;
inline constexpr int count = 16;
}  // namespace button

// A key, a button or a finger. A quick tap is pressed and released in one step, and not held.
struct Switch {
    bool held = false;
    bool pressed = false;
    bool released = false;

    friend bool operator==(Switch, Switch) = default;
};

struct Gamepad {
    std::array<Switch, button::count> buttons{};  // from button::face1 on
    Point stick;                                  // the left stick, -1 to 1, before any dead zone
};

// A finger, in GUI pixels. The first is also the mouse.
struct Pointer : Switch {
    Point at;
};

struct Input {
    static constexpr int max_gamepads = 2;
    static constexpr int max_pointers = 8;

    std::array<Switch, key::count> keys{};
    std::array<Gamepad, max_gamepads> gamepads{};
    std::array<Pointer, max_pointers> pointers{};

    // Text typed while Output::wants_text was set, as UTF-8; '\b' is a backspace, with repeats.
    std::string typed;
    // The clipboard's text, in the first step and whenever it has changed.
    std::optional<std::string> clipboard;
};

}  // namespace draskel
