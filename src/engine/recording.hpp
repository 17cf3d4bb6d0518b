// A recorded run, as text. Each line gives a number of steps and what is held during them:
//
//     seed 7                      # the header is optional
//     room entrance_1 B           # start here, at this marker, rather than at the title
//     with glonk escape           # and in these conditions, which the game gives a meaning
//     27 right shift              # keys: a-z, 0-9, left, enter, ..., or by code as key116
//     10                          # nothing held
//     5 pad1.face1 pad2.stick=-1,0.5
//     3 touch1=480,270            # fingers, in GUI pixels; the first is also the mouse
//     1 type="scale 2\b3" clipboard="[]"      # these two act in the line's first step only
//
// Presses and releases follow from the change between one line and the next.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.hpp"

namespace draskel {

// What the player's hands do during a step.
struct Hands {
    struct Pad {
        std::bitset<button::count> buttons;
        Real x, y;

        friend bool operator==(const Pad&, const Pad&) = default;
    };
    struct Finger {
        Real x, y;

        friend bool operator==(const Finger&, const Finger&) = default;
    };

    std::bitset<key::count> keys;
    std::array<Pad, Input::max_gamepads> pads{};
    std::array<std::optional<Finger>, Input::max_pointers> fingers{};
    std::string typed;
    std::optional<std::string> clipboard;

    friend bool operator==(const Hands&, const Hands&) = default;
};

// A line without its number of steps. Throws std::runtime_error.
Hands parse_hands(std::string_view words);

// Turns one step's input into the next step's.
void apply(const Hands& hands, Input& input);

struct Recording {
    struct Stretch {
        int steps;
        Hands hands;

        friend bool operator==(const Stretch&, const Stretch&) = default;
    };

    std::optional<std::uint64_t> seed;
    std::string room, marker;  // empty if not given
    std::vector<std::string> conditions;
    std::vector<Stretch> stretches;

    // Lengthens the last stretch, where that comes to the same.
    void append(const Hands& hands, int steps = 1);

    // Calls `step(const Input&)` for each step in turn.
    template <class Step>
    void play(Step step) const {
        Input input;
        for (const Stretch& stretch : stretches) {
            for (int i = 0; i < stretch.steps; ++i) {
                apply(stretch.hands, input);
                if (i > 0) input.typed.clear(), input.clipboard.reset();
                step(input);
            }
        }
    }

    friend bool operator==(const Recording&, const Recording&) = default;
};

// These throw std::runtime_error with "file:line: cause".
Recording parse_recording(std::string_view text, std::string_view file = "recording");
Recording load_recording(const std::string& file);

std::string to_text(const Recording& recording);

}  // namespace draskel
