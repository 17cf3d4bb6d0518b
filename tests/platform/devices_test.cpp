/*
 * Feeds SDL events to Devices and checks the Input that comes out at each step. Keys, mouse,
 * fingers and text are handed straight to handle() by the helpers, while virtual gamepads go
 * through SDL's own queue, which step() empties before it takes the input. What a test does
 * between two calls of step() therefore falls within one step, and the next call shows whether it
 * was reported only once.
 */
#include "platform/devices.hpp"

#include <gtest/gtest.h>

#include "platform/window.hpp"

namespace draskel {
namespace {

// A switch that is held over several steps is pressed only in the first of them. One that goes
// down and up within a step is both pressed and released, but not held.
constexpr Switch idle{}, held{.held = true}, pressed{.held = true, .pressed = true};
constexpr Switch released{.released = true}, tapped{.pressed = true, .released = true};

class VirtualGamepad {
public:
    VirtualGamepad()
        : joystick_(SDL_JoystickOpen(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                                               SDL_CONTROLLER_AXIS_MAX,
                                                               SDL_CONTROLLER_BUTTON_MAX, 0))) {}

    void hold(int button) { SDL_JoystickSetVirtualButton(joystick_.get(), button, SDL_PRESSED); }
    void move(int axis, int value) { SDL_JoystickSetVirtualAxis(joystick_.get(), axis, value); }

    // Detaching asks for the device's present index, which shifts as others come and go, so the
    // index is looked up by the instance id, which doesn't change.
    void unplug() {
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) ==
                SDL_JoystickInstanceID(joystick_.get())) {
                SDL_JoystickDetachVirtual(device);
            }
        }
    }

private:
    Owned<SDL_Joystick, SDL_JoystickClose> joystick_;
};

class DeviceEvents : public testing::Test {
protected:
    // Runs before the first fixture is built, so the hints are set by the time that its Video is.
    // The tests have no window in focus, without which SDL would hold back joystick events.
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Leaves out whatever is really plugged into this machine.
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x0000/0x0000");
    }

    // With no label given, the key has the one that SDL's current layout puts at that place.
    void key(Uint32 type, SDL_Scancode place, SDL_Keycode label = 0, Uint8 repeat = 0) {
        const SDL_Keysym keysym{place, label ? label : SDL_GetKeyFromScancode(place)};
        devices.handle({.key = {.type = type, .repeat = repeat, .keysym = keysym}}, window);
    }
    void mouse(Uint32 type, int x, int y, Uint32 device = 0) {
        devices.handle(
            {.button = {.type = type, .which = device, .button = SDL_BUTTON_LEFT, .x = x, .y = y}},
            window);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        devices.handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = x, .y = y}},
                       window);
    }
    void type(char letter) {
        devices.handle({.text = {.type = SDL_TEXTINPUT, .text = {letter}}}, window);
    }

    // Polling also makes SDL look at its joysticks, so a virtual gamepad that is plugged in, moved
    // or unplugged is noticed here and not before.
    Input step() {
        for (SDL_Event event; SDL_PollEvent(&event);) devices.handle(event, window);
        return devices.take_input();
    }

    // The array starts at face1, so the codes are taken relative to it.
    static Switch button_of(const Input& input, int seat, int code) {
        return input.gamepads[seat].buttons[code - button::face1];
    }

    // Declared before the devices, so that it is built first and torn down last.
    Video video{Video::Mode::off_screen};
    Devices devices;
    WindowSize window;
};

TEST_F(DeviceEvents, ATapBetweenTwoStepsIsSeenOnce) {
    key(SDL_KEYDOWN, SDL_SCANCODE_Z);
    key(SDL_KEYUP, SDL_SCANCODE_Z);
    EXPECT_EQ(step().keys['Z'], tapped);
    EXPECT_EQ(step().keys['Z'], idle);
}

TEST_F(DeviceEvents, BothShiftsAreOneKeyThatDoesNotRepeat) {
    key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(step().keys[key::shift], pressed);
    // The right key takes over before the left is let go, and then repeats. Neither is a new press
    // or a release, as one of the two is down throughout.
    key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT);
    key(SDL_KEYUP, SDL_SCANCODE_LSHIFT);
    key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, 0, true);
    EXPECT_EQ(step().keys[key::shift], held);
    key(SDL_KEYUP, SDL_SCANCODE_RSHIFT);
    EXPECT_EQ(step().keys[key::shift], released);
}

// A label that is a plain letter wins, as Z does at the place of Y. A Cyrillic or accented one has
// no code of its own here, so the place decides: X and 2. The keys are never let go, which does no
// harm because each case has a different code.
TEST_F(DeviceEvents, KeysGoByTheirLabelOrElseByTheirPlace) {
    const struct {
        SDL_Scancode place;
        SDL_Keycode label;
        int code;
    } cases[] = {
        {SDL_SCANCODE_Y, SDLK_z, 'Z'},     {SDL_SCANCODE_X, U'ч', 'X'},
        {SDL_SCANCODE_2, U'é', '2'},       {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
        {SDL_SCANCODE_F12, SDLK_F12, 123}, {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
    };
    for (const auto& [place, label, code] : cases) {
        key(SDL_KEYDOWN, place, label);
        EXPECT_EQ(step().keys[code], pressed) << code;
    }
}

TEST_F(DeviceEvents, LosingFocusLetsGoOfEverything) {
    VirtualGamepad pad;
    // Lets the gamepad be found and seated before it is used.
    step();
    pad.hold(SDL_CONTROLLER_BUTTON_A);
    pad.move(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    finger(SDL_FINGERDOWN, 7, 0.5, 0.5);
    step();

    devices.handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
                   window);
    // The gamepad itself still holds its button and its stick, yet both must read as let go.
    const Input input = step();
    EXPECT_EQ(input.keys[key::right], released);
    EXPECT_EQ(Switch(input.pointers[0]), released);
    EXPECT_EQ(button_of(input, 0, button::face1), released);
    EXPECT_EQ(input.gamepads[0].stick.x, 0);

    // The key starts afresh: going down again is a new press.
    key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT);
    EXPECT_EQ(step().keys[key::right], pressed);
}

TEST_F(DeviceEvents, GamepadsKeepTheirSeatsAndAThirdTakesTheOneThatComesFree) {
    VirtualGamepad first, second, third;
    step();
    first.hold(SDL_CONTROLLER_BUTTON_X);
    second.hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    second.move(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    second.move(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    // There are two seats, so the third gamepad waits. A trigger is an axis that is read as a
    // button, and an axis at its lowest value, -32768, gives exactly -1.
    Input input = step();
    EXPECT_EQ(button_of(input, 0, button::face3), pressed);
    EXPECT_EQ(button_of(input, 1, button::left), pressed);
    EXPECT_EQ(button_of(input, 1, button::right_trigger), pressed);
    EXPECT_EQ(button_of(input, 1, button::left_trigger), idle);
    EXPECT_EQ(input.gamepads[1].stick.y, -1);

    first.unplug();
    EXPECT_EQ(button_of(step(), 0, button::face3), released);
    third.hold(SDL_CONTROLLER_BUTTON_START);
    // The third gamepad now sits in seat 0, while the second goes on holding its button in seat 1.
    input = step();
    EXPECT_EQ(button_of(input, 0, button::start), pressed);
    EXPECT_EQ(button_of(input, 1, button::left), held);
}

// Each case is the same GUI point, 240 by 54. At 1360 by 540 there are bars of 200 at the sides,
// so 440 - 200 = 240. At 480 by 670 the picture is half size and 270 high with 200 above it, so
// (227 - 200) * 2 = 54.
TEST_F(DeviceEvents, PointersAreInGuiPixelsAtEverySize) {
    const struct {
        WindowSize size;
        int x, y;
    } cases[] = {
        {{960, 540}, 240, 54},  {{480, 270}, 120, 27},  {{1920, 1080}, 480, 108},
        {{1360, 540}, 440, 54}, {{480, 670}, 120, 227},
    };
    for (const auto& [size, x, y] : cases) {
        window = size;
        mouse(SDL_MOUSEBUTTONDOWN, x, y);
        // SDL gives fingers as fractions of the window. The mouse button stays down and keeps
        // pointer 0, so the finger gets pointer 1, and lifting it frees that for the next case.
        finger(SDL_FINGERDOWN, 1, float(x) / size.width, float(y) / size.height);
        finger(SDL_FINGERUP, 1, float(x) / size.width, float(y) / size.height);
        const Input input = step();
        for (const int index : {0, 1}) {
            EXPECT_NEAR(input.pointers[index].at.x.value(), 240, 0.01) << size.width;
            EXPECT_NEAR(input.pointers[index].at.y.value(), 54, 0.01) << size.width;
        }
    }
}

TEST_F(DeviceEvents, EachFingerKeepsItsPointerAndIsNotAlsoAClick) {
    // SDL also reports touches as a mouse with this id. If that were taken as a click, the fingers
    // would need a third pointer.
    mouse(SDL_MOUSEBUTTONDOWN, 96, 54, SDL_TOUCH_MOUSEID);
    finger(SDL_FINGERDOWN, 5, 0.125, 0.5);
    finger(SDL_FINGERDOWN, 9, 0.25, 0.5);
    EXPECT_EQ(Switch(step().pointers[2]), idle);

    finger(SDL_FINGERUP, 5, 0.125, 0.5);
    finger(SDL_FINGERMOTION, 9, 0.5, 0.5);
    const Input input = step();
    EXPECT_EQ(Switch(input.pointers[0]), released);
    EXPECT_EQ(Switch(input.pointers[1]), held);
    EXPECT_EQ(input.pointers[1].at.x, 480);
}

TEST_F(DeviceEvents, TextIsSentOnlyWhileItIsWanted) {
    // Typed before text is wanted, so it must not turn up later.
    type('a');
    devices.follow({.wants_text = true});
    type('b');
    // Backspace comes as a key and not as text. It is put among the letters in the order of
    // events, and its repeats count.
    key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, 0, true);
    type('c');
    EXPECT_EQ(step().typed, "b\b\bc");
    EXPECT_EQ(step().typed, "");
}

TEST_F(DeviceEvents, TheClipboardIsSentAtFirstAndWhenItChanges) {
    SDL_SetClipboardText("soup");
    EXPECT_EQ(step().clipboard, "soup");
    EXPECT_EQ(step().clipboard, std::nullopt);
    devices.follow({.clipboard = "stew"});
    EXPECT_EQ(step().clipboard, "stew");
}

}  // namespace
}  // namespace draskel
