// Keyboard, gamepads, mouse, touch screen and clipboard, gathered from events so that a press
// between two steps is never missed.
#pragma once

#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "engine/input.hpp"
#include "engine/output.hpp"
#include "platform/sdl.hpp"

namespace draskel {

// Needs the video subsystem for as long as it lives.
class Devices {
public:
    Devices();

    void handle(const SDL_Event& event, WindowSize window);
    // All that has happened since the last call.
    Input take_input();
    // Carries out a step's wishes about typing and the clipboard.
    void follow(const Output& output);

private:
    using Pad = Owned<SDL_GameController, SDL_GameControllerClose>;
    using Finger = std::pair<SDL_TouchID, SDL_FingerID>;

    void handle_key(const SDL_KeyboardEvent& event);
    void handle_mouse(Uint32 device, int x, int y, std::optional<bool> down, WindowSize window);
    void handle_finger(const SDL_TouchFingerEvent& event, WindowSize window);
    void handle_button(const SDL_ControllerButtonEvent& event);
    void handle_axis(const SDL_ControllerAxisEvent& event);
    void seat_gamepads();
    void unplug(SDL_JoystickID id);
    std::optional<int> seat_of(SDL_JoystickID id) const;
    void let_go_of_everything();
    void read_clipboard();

    Subsystem gamepad_subsystem_{SDL_INIT_GAMECONTROLLER};
    Input input_;
    std::map<SDL_Scancode, int> keys_down_;  // two keys can stand for one code
    std::array<Pad, Input::max_gamepads> pads_;
    std::array<std::optional<Finger>, Input::max_pointers> fingers_;
    bool typing_ = false;
    bool clipboard_stale_ = true;
    std::optional<std::string> clipboard_;
};

}  // namespace draskel
