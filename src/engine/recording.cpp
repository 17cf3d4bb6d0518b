/*
 * Translates between recordings as text and the input of single steps. Reading goes from lines to
 * words to `Hands`, a snapshot of what is held, and `Recording::append` gathers snapshots into
 * stretches. Writing takes the same path backwards, sharing the key, button and escape tables with
 * the reader so that the two agree. `apply` turns a snapshot into input by comparing it with the
 * previous step's state, so it has to run once per step and in order. Errors are thrown by
 * `refuse` deep inside and gain their file and line in `parse_recording`.
 */
#include "engine/recording.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <stdexcept>

#include "engine/text_file.hpp"

namespace draskel {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr NamedKey named_keys[] = {
    {"left", key::left},       {"right", key::right}, {"up", key::up},
    {"down", key::down},       {"shift", key::shift}, {"enter", key::enter},
    {"escape", key::escape},   {"space", key::space}, {"tab", key::tab},
    {"control", key::control}, {"alt", key::alt},     {"backspace", key::backspace},
};

// From button::face1 on.
constexpr std::array<std::string_view, button::count> button_names{
    "face1",        "face2",         "face3",  "face4", "left_shoulder", "right_shoulder",
    "left_trigger", "right_trigger", "select", "start", "left_stick",    "right_stick",
    "up",           "down",          "left",   "right"};

// What may follow a backslash in quotes, and what it stands for.
constexpr std::string_view escapes = "\\\"nb";
// Paired with `escapes` by position, so both need the same length and order: 'n' and the newline
// are both at index 2.
constexpr std::string_view escaped = "\\\"\n\b";

// The carriage return is here because `std::getline` leaves it at the end of lines that close with
// both characters.
constexpr std::string_view blanks = " \t\r";
// Bounds the count on a line in `read_line` and the merging in `append`, so that a merged stretch
// can still be read back.
constexpr int longest_stretch = 24 * 60 * 60 * steps_per_second;
constexpr double farthest_finger = 10000;

[[noreturn]] void refuse(std::string_view word, std::string_view cause) {
    throw std::runtime_error(fmt::format("'{}' {}", word, cause));
}

// Leaves `text` untouched on failure, so callers can try one prefix after another.
bool consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Splits at blanks outside quotes, and stops at a comment.
std::vector<std::string> words_of(std::string_view line) {
    // The last word is the one being built. Runs of blanks leave empty words behind, which are
    // erased at the end. A bare "" vanishes with them, but type="" stays, as its prefix makes it a
    // word.
    std::vector<std::string> words(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size() && (quoted || line[i] != '#'); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (quoted && line[i] == '\\') {
            // Steps on to the character after the backslash. A line that ends in a backslash has
            // none and is refused like an unknown escape.
            const std::size_t which = ++i < line.size() ? escapes.find(line[i]) : escapes.npos;
            if (which == escapes.npos) refuse(line.substr(i - 1, 2), "is no escape");
            words.back() += escaped[which];
        } else if (quoted || blanks.find(line[i]) == blanks.npos) {
            words.back() += line[i];
        } else {
            words.emplace_back();
        }
    }
    if (quoted) refuse(words.back(), "lacks its closing quote");
    std::erase(words, "");
    return words;
}

template <class Number>
Number number_in(std::string_view text, Number low, Number high, std::string_view what) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Comparing `end` with `last` refuses trailing characters, as in 12x. The range test is
    // negated as a whole so that NaN, which `from_chars` accepts for a double and which fails both
    // comparisons, is refused too.
    if (error != std::errc{} || end != last || !(value >= low && value <= high)) {
        refuse(text, fmt::format("is not {} from {} to {}", what, low, high));
    }
    return value;
}

Point point_in(std::string_view text, double limit) {
    const std::size_t comma = text.find(',');
    if (comma == text.npos) refuse(text, "is not of the form x,y");
    return {number_in(text.substr(0, comma), -limit, limit, "a number"),
            number_in(text.substr(comma + 1), -limit, limit, "a number")};
}

// Takes "2." off "2.start", and gives the device's index.
int take_device(std::string_view& text, char separator, int devices) {
    const std::string_view digits = text.substr(0, text.find(separator));
    // Without a separator `digits` is the whole text, and the `min` keeps the removal from running
    // past its end.
    text.remove_prefix(std::min(digits.size() + 1, text.size()));
    // The text counts devices from 1, the arrays from 0: "2.start" gives 1 and leaves "start".
    return number_in(digits, 1, devices, "a device") - 1;
}

// Names come first, then letters and digits, and any other code is written as a number, such as
// key116. `key_code` relies on this to find words by trial.
std::string key_word(int code) {
    const auto named = std::ranges::find(named_keys, code, &NamedKey::code);
    if (named != std::end(named_keys)) return std::string(named->name);
    if (code >= 'A' && code <= 'Z') return {static_cast<char>(code - 'A' + 'a')};
    if (code >= '0' && code <= '9') return {static_cast<char>(code)};
    return fmt::format("key{}", code);
}

int key_code(std::string_view word) {
    if (consume(word, "key")) return number_in(word, 0, key::count - 1, "a key code");
    // Inverts `key_word` by trying codes, so the two cannot disagree. Named keys need codes no
    // higher than 'Z' to be found here; the rest are reached through the "key" prefix above.
    for (int code = 0; code <= 'Z'; ++code) {
        if (key_word(code) == word) return code;
    }
    refuse(word, "is no key");
}

void read_pad(std::string_view word, Hands::Pad& pad) {
    if (consume(word, "stick=")) {
        const Point tilt = point_in(word, 1);
        pad.x = tilt.x;
        pad.y = tilt.y;
        return;
    }
    const auto name = std::ranges::find(button_names, word);
    if (name == button_names.end()) refuse(word, "is no gamepad button");
    // The position in `button_names` is the button's number, so the order of that table matters.
    pad.buttons.set(name - button_names.begin());
}

// The prefixes are tested before key names, and whatever matches none of them must be a key. Words
// add to `hands`, so several keys and buttons can be held at once, while a repeated text, stick or
// finger replaces the earlier one.
void read_word(std::string_view word, Hands& hands) {
    if (consume(word, "type=")) {
        hands.typed = word;
    } else if (consume(word, "clipboard=")) {
        hands.clipboard = word;
    } else if (consume(word, "pad")) {
        const int pad = take_device(word, '.', Input::max_gamepads);
        read_pad(word, hands.pads[pad]);
    } else if (consume(word, "touch")) {
        const int finger = take_device(word, '=', Input::max_pointers);
        const Point at = point_in(word, farthest_finger);
        hands.fingers[finger] = {at.x, at.y};
    } else {
        hands.keys.set(key_code(word));
    }
}

void read_header(const std::vector<std::string>& words, Recording& recording) {
    // The header describes the whole run, so it is refused once a stretch exists.
    if (!recording.stretches.empty()) refuse(words[0], "must come before the first step");
    if (words[0] == "seed") {
        if (words.size() != 2) refuse(words[0], "takes one number");
        // The type is spelled out because 0 and UINT64_MAX would deduce different ones.
        recording.seed = number_in<std::uint64_t>(words[1], 0, UINT64_MAX, "a seed");
    } else if (words[0] == "with") {
        recording.conditions.assign(words.begin() + 1, words.end());
    } else {
        if (words.size() < 2 || words.size() > 3) refuse(words[0], "takes a name and a marker");
        recording.room = words[1];
        recording.marker = words.size() == 3 ? words[2] : "";
    }
}

void read_line(std::string_view line, Recording& recording) {
    const std::vector<std::string> words = words_of(line);
    if (words.empty()) return;
    if (words[0] == "seed" || words[0] == "room" || words[0] == "with")
        return read_header(words, recording);

    const int steps = number_in(words[0], 1, longest_stretch, "a number of steps");
    // Starts from empty hands on every line: a key that is still held must be listed again, and
    // leaving it out releases it.
    Hands hands;
    for (std::size_t i = 1; i < words.size(); ++i) read_word(words[i], hands);
    recording.append(hands, steps);
}

std::string in_quotes(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        // The reverse of the lookup in `words_of`: a newline is found at index 2 and written as a
        // backslash and 'n'.
        const std::size_t which = escaped.find(character);
        if (which != escaped.npos) quoted += '\\';
        quoted += which != escaped.npos ? escapes[which] : character;
    }
    return quoted + '"';
}

std::string line_of(const Recording::Stretch& stretch) {
    const Hands& hands = stretch.hands;
    std::string line = std::to_string(stretch.steps);
    for (int code = 0; code < key::count; ++code) {
        if (hands.keys[code]) line += " " + key_word(code);
    }
    for (int number = 1; const Hands::Pad& pad : hands.pads) {
        for (int i = 0; i < button::count; ++i) {
            if (pad.buttons[i]) line += fmt::format(" pad{}.{}", number, button_names[i]);
        }
        // `Real` compares with a tolerance, so a tilt closer to the centre than 0.00001 is left
        // out.
        if (pad.x != 0 || pad.y != 0) {
            line += fmt::format(" pad{}.stick={},{}", number, pad.x.value(), pad.y.value());
        }
        ++number;
    }
    for (int number = 1; const auto& finger : hands.fingers) {
        // Presence decides, not position, so a finger at 0,0 is written.
        if (finger) {
            line += fmt::format(" touch{}={},{}", number, finger->x.value(), finger->y.value());
        }
        ++number;
    }
    if (!hands.typed.empty()) line += " type=" + in_quotes(hands.typed);
    // An empty clipboard is written as well, which keeps it distinct from none.
    if (hands.clipboard) line += " clipboard=" + in_quotes(*hands.clipboard);
    return line + '\n';
}

// The right side is worked out from the old state before it is assigned. Holding a key from rest
// gives true, true, false, and the next call gives true, false, false, so a second call within one
// step would lose the press.
void flip(Switch& state, bool held) { state = {held, held && !state.held, !held && state.held}; }

}  // namespace

Hands parse_hands(std::string_view words) {
    Hands hands;
    for (const std::string& word : words_of(words)) read_word(word, hands);
    return hands;
}

void apply(const Hands& hands, Input& input) {
    for (int code = 0; code < key::count; ++code) flip(input.keys[code], hands.keys[code]);
    for (int pad = 0; pad < Input::max_gamepads; ++pad) {
        const Hands::Pad& held = hands.pads[pad];
        Gamepad& gamepad = input.gamepads[pad];
        for (int i = 0; i < button::count; ++i) flip(gamepad.buttons[i], held.buttons[i]);
        gamepad.stick = {held.x, held.y};
    }
    for (int device = 0; device < Input::max_pointers; ++device) {
        const auto& finger = hands.fingers[device];
        flip(input.pointers[device], finger.has_value());
        // A lifted finger keeps its last position, so the step that releases it still tells where.
        if (finger) input.pointers[device].at = {finger->x, finger->y};
    }
    input.typed = hands.typed;
    input.clipboard = hands.clipboard;
}

void Recording::append(const Hands& hands, int steps) {
    const bool same = !stretches.empty() && stretches.back().hands == hands;
    const bool has_text = !hands.typed.empty() || hands.clipboard;
    // Text acts only in the first step of its stretch, so two steps that each type "a" must stay
    // apart or the second would be lost. The limit is tested by subtraction, so the sum is not
    // formed before it is known to fit.
    if (same && !has_text && stretches.back().steps <= longest_stretch - steps) {
        stretches.back().steps += steps;
    } else {
        stretches.push_back({steps, hands});
    }
}

Recording parse_recording(std::string_view text, std::string_view file) {
    Recording recording;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before the line is read, so blank and comment lines count and the first line is
        // 1.
        ++number;
        try {
            read_line(line, recording);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file, number, error.what()));
        }
    }
    return recording;
}

Recording load_recording(const std::string& file) {
    return parse_recording(text_of_file(file), file);
}

// The header is written before the stretches because `read_header` refuses it after them. Parts
// that were not given are left out.
std::string to_text(const Recording& recording) {
    std::string text;
    if (recording.seed) text += fmt::format("seed {}\n", *recording.seed);
    if (!recording.room.empty()) {
        text += fmt::format("room {}{}{}\n", recording.room, recording.marker.empty() ? "" : " ",
                            recording.marker);
    }
    if (!recording.conditions.empty()) {
        text += fmt::format("with {}\n", fmt::join(recording.conditions, " "));
    }
    for (const Recording::Stretch& stretch : recording.stretches) text += line_of(stretch);
    return text;
}

}  // namespace draskel
