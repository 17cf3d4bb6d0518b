#pragma once

#include <chrono>

#include "engine/geometry.hpp"

namespace draskel {

// Says when to step: 60 times a second, however often the display refreshes and whether or not
// showing a frame waits for it.
class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    static constexpr std::chrono::nanoseconds step{1'000'000'000 / steps_per_second};
    // On a machine too slow even for this many steps a frame, the game slows down instead.
    static constexpr int most_steps_a_frame = 4;

    explicit FrameClock(Time start) : next_(start) {}

    // How many steps to run before the next frame. With none, there is nothing new to show.
    int take_steps(Time now);
    Time next_step() const { return next_; }

    // Puts the next step off. The time is not made up for afterwards.
    void pause(Time now, std::chrono::milliseconds length);

private:
    Time next_;
};

}  // namespace draskel
