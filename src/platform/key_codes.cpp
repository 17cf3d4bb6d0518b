/*
 * Translates SDL's key symbols, scancodes and controller buttons into the game's codes by
 * searching constant tables of runs. A key is looked up by its label first, and by its place only
 * if the label has no row; a button has a single table. A code that is in no run gives an empty
 * optional.
 */
#include "platform/key_codes.hpp"

#include <SDL.h>

#include <span>

#include "engine/input.hpp"

namespace draskel {
namespace {

// `count` of SDL's codes in a row, and the first of as many of ours.
struct Codes {
    // A key symbol, a scancode or a controller button, depending on the table. Their numbers
    // overlap, so a code must be looked up in its own table.
    int sdl;
    int ours;
    // A run must rise by one on both sides. SDL's scancodes and keypad symbols put 0 after 9, so
    // there the 0 has a row to itself.
    int count = 1;
};

// By what the key says on it, so that Z is Z on any layout.
constexpr Codes by_label[] = {
    {SDLK_a, 'A', 26},
    {SDLK_0, '0', 10},
    {SDLK_BACKSPACE, key::backspace},
    {SDLK_TAB, key::tab},
    {SDLK_RETURN, key::enter},
    {SDLK_KP_ENTER, key::enter},
    {SDLK_LSHIFT, key::shift},
    {SDLK_RSHIFT, key::shift},
    {SDLK_LCTRL, key::control},
    {SDLK_RCTRL, key::control},
    {SDLK_LALT, key::alt},
    {SDLK_RALT, key::alt},
    {SDLK_PAUSE, 19},
    {SDLK_CAPSLOCK, 20},
    {SDLK_ESCAPE, key::escape},
    {SDLK_SPACE, key::space},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, key::left},
    {SDLK_UP, key::up},
    {SDLK_RIGHT, key::right},
    {SDLK_DOWN, key::down},
    {SDLK_PRINTSCREEN, 44},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_KP_0, 96},
    {SDLK_KP_1, 97, 9},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_PERIOD, 110},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_F1, 112, 12},
    {SDLK_NUMLOCKCLEAR, 144},
    {SDLK_SCROLLLOCK, 145},
    {SDLK_SEMICOLON, 186},
    {SDLK_EQUALS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219, 3},
    {SDLK_QUOTE, 222},
};

// By where the key lies, for labels with no code: those of other alphabets, for one.
constexpr Codes by_place[] = {
    {SDL_SCANCODE_A, 'A', 26},      {SDL_SCANCODE_1, '1', 9},
    {SDL_SCANCODE_0, '0'},          {SDL_SCANCODE_RALT, key::alt},
    {SDL_SCANCODE_SEMICOLON, 186},  {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},      {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},     {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},      {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},  {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
};

// The longer runs count on our codes following SDL's order: A, B, X, Y from face1, and up, down,
// left, right from up.
constexpr Codes buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, button::face1, 4},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, button::left_shoulder, 2},
    {SDL_CONTROLLER_BUTTON_BACK, button::select},
    {SDL_CONTROLLER_BUTTON_START, button::start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, button::left_stick, 2},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, button::up, 4},
};

std::optional<int> look_up(std::span<const Codes> table, int code) {
    for (const auto& [sdl, ours, count] : table) {
        // SDLK_F5 lies 4 past SDLK_F1, whose row starts at 112, so it gives 116.
        if (code >= sdl && code < sdl + count) return ours + (code - sdl);
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> key_code(const SDL_Keysym& key) {
    // On a French layout the key labelled A gives 'A' wherever it lies, while the one labelled &
    // has no row and gives '1' by its place.
    const std::optional<int> labelled = look_up(by_label, key.sym);
    return labelled ? labelled : look_up(by_place, key.scancode);
}

std::optional<int> button_code(int sdl_button) { return look_up(buttons, sdl_button); }

}  // namespace draskel
