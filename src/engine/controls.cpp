/*
 * Merges real keys, touch regions and simulated keys into one state for each key, and filters all
 * real input while a dialog has it. begin_step() must run once a step: it saves what was held,
 * then rebuilds the key sets through admit() and feed_key(). key() works out the edges only when
 * asked, so a simulated press or release shows at once, within the same step.
 */
#include "engine/controls.hpp"

namespace draskel {

namespace {

// Among the hidden switches, which begin with the keys.
constexpr int first_button_slot = key::count;
// Slots in hidden_ run through the keys, then the buttons pad by pad, then the pointers.
constexpr int first_pointer_slot = first_button_slot + Input::max_gamepads * button::count;

constexpr bool within(int index, int count) { return index >= 0 && index < count; }

// Code 0 stands for "no key".
constexpr bool is_key(int code) { return code > 0 && code < key::count; }

}  // namespace

Switch Controls::key(int code) const {
    if (!is_key(code)) return {};
    const bool was_held = was_held_[code];
    const bool simulated = simulated_[code] && !muted_;
    // While one source holds the key steadily, the edges of others are swallowed: tapping a region
    // for a key that is already held down doesn't press it again.
    if (was_held && (steady_[code] || simulated)) return {.held = true};

    const bool held = held_[code] || simulated;
    // An edge comes either from a source or from comparing with the last step. A tap that begins
    // and ends within one step thus still reads as pressed and released, though not held.
    return {.held = held,
            .pressed = pressed_[code] || (held && !was_held),
            .released = released_[code] || (was_held && !held)};
}

Switch Controls::button(int gamepad, int code) const {
    if (!within(gamepad, Input::max_gamepads) || code < button::face1) return {};
    const int index = code - button::face1;
    return index < button::count ? gamepads_[gamepad].buttons[index] : Switch{};
}

Point Controls::stick(int gamepad, Real dead_zone) const {
    if (!within(gamepad, Input::max_gamepads)) return {};
    const auto live = [dead_zone](Real axis) { return abs(axis) > dead_zone ? axis : 0; };
    return {live(gamepads_[gamepad].stick.x), live(gamepads_[gamepad].stick.y)};
}

const Pointer& Controls::pointer(int device) const {
    static constexpr Pointer absent;
    return within(device, Input::max_pointers) ? pointers_[device] : absent;
}

Region Controls::add_region(const Box& box, int code) {
    if (!is_key(code)) return Region::none;
    regions_.push_back({Region{++regions_made_}, box, code});
    return regions_.back().region;
}

void Controls::remove_region(Region region) {
    std::erase_if(regions_, [region](const TouchRegion& old) { return old.region == region; });
}

void Controls::simulate_press(int code) {
    if (is_key(code)) simulated_.set(code);
}

void Controls::simulate_release(int code) {
    if (is_key(code)) simulated_.reset(code);
}

void Controls::begin_step(const Input& input, bool muted) {
    // This needs the old held_ and the old muted_, so it must come before both are overwritten.
    // Simulated keys count as held only if the last step wasn't muted.
    was_held_ = muted_ ? held_ : held_ | simulated_;
    held_ = pressed_ = released_ = steady_ = {};
    muted_ = muted;

    const auto admit = [&](int slot, Switch real, bool was_held) -> Switch {
        // This is a proxy for the bit, not a copy, so assigning to it changes hidden_.
        auto hidden = hidden_[slot];
        // A hidden switch comes back with a fresh press, even if its release was never seen on its
        // own.
        if (!muted && (!hidden || real.pressed)) {
            hidden = false;
            return real;
        }
        // A switch stays hidden for as long as it is down. The game gets a release if it last saw
        // the switch held, and nothing after that.
        hidden = real.held;
        return {.released = was_held};
    };

    const bool any_hidden = hidden_.any();
    for (int code = 0; code < key::count; ++code) {
        if (any_hidden || input.keys[code] != Switch{}) {
            // No earlier state is passed for keys, because key() finds their release by comparing
            // with was_held_.
            feed_key(code, admit(code, input.keys[code], false));
        }
    }

    for (int pad = 0; pad < Input::max_gamepads; ++pad) {
        for (int index = 0; index < button::count; ++index) {
            Switch& seen = gamepads_[pad].buttons[index];
            seen = admit(first_button_slot + pad * button::count + index,
                         input.gamepads[pad].buttons[index], seen.held);
        }
        gamepads_[pad].stick = muted ? Point{} : input.gamepads[pad].stick;
    }

    for (int device = 0; device < Input::max_pointers; ++device) {
        Pointer& finger = pointers_[device];
        finger = {admit(first_pointer_slot + device, input.pointers[device], finger.held),
                  input.pointers[device].at};
        // A lifted finger feeds nothing. Its key then drops out of held_, which key() reports as a
        // release; a finger sliding out of the box has the same effect.
        if (!finger.held && !finger.pressed) continue;
        for (const TouchRegion& region : regions_) {
            if (region.box.contains(finger.at.x, finger.at.y)) feed_key(region.code, finger);
        }
    }
}

void Controls::feed_key(int code, Switch source) {
    if (source.held) held_[code] = true;
    if (source.pressed) pressed_[code] = true;
    if (source.released) released_[code] = true;
    if (source.held && !source.pressed) steady_[code] = true;
}

}  // namespace draskel
