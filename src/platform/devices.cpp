/*
 * Gathers SDL events into input_, which builds up between steps. handle() passes each event to the
 * handler for its device; take_input() then gives the game a copy and wipes what should be told
 * once: edges, typed text and a new clipboard text. What is held, and where sticks and pointers
 * stand, carries over. follow() runs the other way, from the game's output to SDL. Beside input_,
 * three tables remember which physical key, gamepad or finger stands behind a code, seat or
 * pointer, so that a release finds its press.
 */
#include "platform/devices.hpp"

#include <algorithm>
#include <utility>

#include "platform/key_codes.hpp"
#include "platform/viewport.hpp"

namespace draskel {
namespace {

// Apart, so that a trigger resting at the threshold does not chatter.
constexpr double trigger_press = 0.35, trigger_release = 0.25;

// Both edges can stand at once: a tap that begins and ends between two steps leaves held false,
// but pressed and released true, so the game still learns of it. An event that repeats the present
// state leaves no edge.
void set(Switch& control, bool down) {
    if (control.held == down) return;
    control.held = down;
    (down ? control.pressed : control.released) = true;
}

void let_go(Switch& control) { set(control, false); }

void let_go(Gamepad& pad) {
    for (Switch& control : pad.buttons) let_go(control);
    pad.stick = {};
}

void forget_edges(auto& controls) {
    for (Switch& control : controls) control.pressed = control.released = false;
}

// At a depth of 0.3, a trigger that was held stays held, while one that was not stays up.
void pull_trigger(Gamepad& pad, int code, double depth) {
    Switch& trigger = pad.buttons[code - button::face1];
    set(trigger, depth > (trigger.held ? trigger_release : trigger_press));
}

}  // namespace

Devices::Devices() {
    // SDL would otherwise send mouse events for touches too, and a finger would be told twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The save file knows face buttons by where they lie, not by their letters.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    // Left on, it would let an input method swallow the game's keys.
    SDL_StopTextInput();
}

void Devices::handle(const SDL_Event& event, WindowSize window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handle_key(event.key);
        case SDL_TEXTINPUT:
            if (typing_) input_.typed += event.text.text;
            return;
        case SDL_MOUSEMOTION:
            return handle_mouse(event.motion.which, event.motion.x, event.motion.y, {}, window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return handle_mouse(event.button.which, event.button.x, event.button.y,
                                event.type == SDL_MOUSEBUTTONDOWN, window);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return handle_finger(event.tfinger, window);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return handle_button(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return handle_axis(event.caxis);
        case SDL_CONTROLLERDEVICEADDED: return seat_gamepads();
        case SDL_CONTROLLERDEVICEREMOVED: return unplug(event.cdevice.which);
        case SDL_CLIPBOARDUPDATE: clipboard_stale_ = true; return;
        case SDL_WINDOWEVENT:
            // The lifts may go to another window from here on, and what is down now would stay
            // held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) let_go_of_everything();
            // Not every desktop tells of a copy that was made in another window.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) clipboard_stale_ = true;
            return;
        default: return;
    }
}

Input Devices::take_input() {
    // Read before the copy is made, so that a new text reaches this very step.
    if (std::exchange(clipboard_stale_, false)) read_clipboard();
    Input input = input_;
    forget_edges(input_.keys);
    forget_edges(input_.pointers);
    for (Gamepad& pad : input_.gamepads) forget_edges(pad.buttons);
    input_.typed.clear();
    input_.clipboard.reset();
    return input;
}

void Devices::follow(const Output& output) {
    if (std::exchange(typing_, output.wants_text) != output.wants_text) {
        typing_ ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (output.clipboard) {
        SDL_SetClipboardText(output.clipboard->c_str());
        // The game's own copy comes back to it as input at the next take_input(), if it differs
        // from the text last told.
        clipboard_stale_ = true;
    }
}

void Devices::handle_key(const SDL_KeyboardEvent& event) {
    // Keys are remembered by their place, since the symbol of one key can change between press and
    // lift, as when the layout is switched.
    const SDL_Scancode place = event.keysym.scancode;
    if (event.type == SDL_KEYUP) {
        // Taken out first, so that the search below sees just the other keys. If two keys stand
        // for one code, lifting the first leaves it held until the second is up too. A lift
        // without a known press, as after the focus was lost, is ignored.
        const auto lifted = keys_down_.extract(place);
        if (!lifted) return;
        const auto same_code = [&](const auto& key) { return key.second == lifted.mapped(); };
        set(input_.keys[lifted.mapped()], std::ranges::any_of(keys_down_, same_code));
    } else if (const std::optional<int> code = key_code(event.keysym)) {
        // SDL sends no text for backspace, so it joins the typed text as a character. Repeats
        // count here, but not as presses below.
        if (typing_ && code == key::backspace) input_.typed += '\b';
        if (!event.repeat && keys_down_.emplace(place, *code).second) set(input_.keys[*code], true);
    }
}

void Devices::handle_mouse(Uint32 device, int x, int y, std::optional<bool> down,
                           WindowSize window) {
    // The mouse shares pointer 0 with a finger, which has it alone until it is lifted.
    if (device == SDL_TOUCH_MOUSEID || fingers_[0]) return;
    input_.pointers[0].at = to_gui(x, y, window);
    if (down) set(input_.pointers[0], *down);
}

void Devices::handle_finger(const SDL_TouchFingerEvent& event, WindowSize window) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const Finger finger{event.touchId, event.fingerId};
    for (int index = 0; index < Input::max_pointers; ++index) {
        Pointer& pointer = input_.pointers[index];
        // One that was lifted since the last step still has to tell the game where.
        const bool free = !pointer.held && !pointer.released;
        // A new finger takes the first free pointer; a move or lift looks for the pointer that its
        // finger already has. A finger that finds none is dropped.
        if (event.type == SDL_FINGERDOWN ? !free : fingers_[index] != finger) continue;
        // SDL gives touches as fractions of the window, unlike the mouse's coordinates.
        pointer.at = to_gui(event.x * window.width, event.y * window.height, window);
        set(pointer, event.type != SDL_FINGERUP);
        fingers_[index] = pointer.held ? std::optional(finger) : std::nullopt;
        return;
    }
}

void Devices::handle_button(const SDL_ControllerButtonEvent& event) {
    const std::optional<int> seat = seat_of(event.which);
    const std::optional<int> code = button_code(event.button);
    if (!seat || !code) return;
    set(input_.gamepads[*seat].buttons[*code - button::face1], event.state == SDL_PRESSED);
}

void Devices::handle_axis(const SDL_ControllerAxisEvent& event) {
    const std::optional<int> seat = seat_of(event.which);
    if (!seat) return;
    Gamepad& pad = input_.gamepads[*seat];
    // The axis reaches -32768 but is divided by 32767, so its lowest value would fall just below
    // -1.
    const double value = std::max(double(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0);
    switch (event.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad.stick.x = value; return;
        case SDL_CONTROLLER_AXIS_LEFTY: pad.stick.y = value; return;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return pull_trigger(pad, button::left_trigger, value);
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return pull_trigger(pad, button::right_trigger, value);
        default: return;
    }
}

// A gamepad keeps its seat while it is plugged in; a third waits for one to come free.
void Devices::seat_gamepads() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        const auto seat = std::ranges::find(pads_, Pad{});
        if (seat == pads_.end()) return;
        // Each call goes through all devices again, so one that already has a seat must be passed
        // over.
        if (SDL_IsGameController(device) && !seat_of(SDL_JoystickGetDeviceInstanceID(device))) {
            seat->reset(SDL_GameControllerOpen(device));
        }
    }
}

void Devices::unplug(SDL_JoystickID id) {
    const std::optional<int> seat = seat_of(id);
    if (!seat) return;
    // The seat is looked up before the pad is closed, and its controls are let go before a waiting
    // pad can take it over.
    pads_[*seat].reset();
    let_go(input_.gamepads[*seat]);
    seat_gamepads();
}

std::optional<int> Devices::seat_of(SDL_JoystickID id) const {
    for (int seat = 0; seat < Input::max_gamepads; ++seat) {
        SDL_GameController* pad = pads_[seat].get();
        if (pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id) return seat;
    }
    return std::nullopt;
}

// The switches go through set(), so the game sees these as ordinary releases. Gamepads keep their
// seats.
void Devices::let_go_of_everything() {
    for (Switch& key : input_.keys) let_go(key);
    for (Gamepad& pad : input_.gamepads) let_go(pad);
    for (Pointer& pointer : input_.pointers) let_go(pointer);
    keys_down_.clear();
    fingers_ = {};
}

void Devices::read_clipboard() {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    // Several signs of one copy are told once. The first text is told in any case, as clipboard_
    // starts without a value.
    if (!text || clipboard_ == text.get()) return;
    input_.clipboard = clipboard_ = text.get();
}

}  // namespace draskel
