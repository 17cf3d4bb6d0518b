// The step's input as the game reads it: real keys merged with touch regions and simulated keys.
#pragma once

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

    // For the stage. While `muted`, a dialog has the input and the game sees everything let go.
    void begin_step(const Input& input, bool muted);
};

}  // namespace draskel
