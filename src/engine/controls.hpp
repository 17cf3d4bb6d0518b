// The step's input as the game reads it: real keys merged with touch regions and simulated keys.
#pragma once

#include <bitset>
#include <vector>

#include "engine/input.hpp"

namespace draskel {

enum class Region : unsigned { none = 0 };

class Controls {
public:
    // A code that names no key or button is never held.
    Switch key(int code) const;
    Switch button(int gamepad, int code) const;
    // Each axis reads 0 inside the dead zone.
    Point stick(int gamepad, Real dead_zone) const;
    const Pointer& pointer(int device) const;

    // While a finger rests in the box, in GUI pixels, the key reads as held, edges and all.
    Region add_region(const Box& box, int code);
    void remove_region(Region region);

    // The key reads as held from the press until the release.
    void simulate_press(int code);
    void simulate_release(int code);

    // A new game starts with no regions and no simulated keys.
    void forget_virtual_keys() {
        regions_.clear();
        simulated_.reset();
    }

    // For the stage. While `muted`, a dialog has the input and the game sees everything let go.
    // What is down then stays hidden until it comes up, so closing a dialog presses nothing.
    void begin_step(const Input& input, bool muted);

private:
    struct TouchRegion {
        Region region;
        Box box;
        int code;
    };
    using KeySet = std::bitset<key::count>;

    void feed_key(int code, Switch source);

    // What the keyboard and the fingers did to each key in this step. A steady key is one that
    // some source has held all along, and which therefore has no edges.
    KeySet held_, pressed_, released_, steady_;
    KeySet simulated_, was_held_;
    std::array<Gamepad, Input::max_gamepads> gamepads_{};
    std::array<Pointer, Input::max_pointers> pointers_{};

    bool muted_ = false;
    // One for each key, then each button, then each pointer.
    std::bitset<key::count + Input::max_gamepads * button::count + Input::max_pointers> hidden_;

    std::vector<TouchRegion> regions_;
    unsigned regions_made_ = 0;
};

}  // namespace draskel
