#include "platform/frame_clock.hpp"

#include <algorithm>

namespace draskel {

int FrameClock::take_steps(Time now) {
    if (now < next_) return 0;
    // A display a shade slower than the game, as at 59.94 Hz, makes every frame a little later
    // than the last. Falling in with it is invisible; a double step now and then is not.
    if (now - next_ > step / 4) next_ += step / 400;

    // Waiting for the display costs up to a step anyway, so only more than that is caught up.
    const auto steps = std::max<long>((now - next_ + step / 2) / step, 1);
    if (steps > most_steps_a_frame) {
        next_ = now + step;
        return most_steps_a_frame;
    }
    next_ += steps * step;
    return int(steps);
}

void FrameClock::pause(Time now, std::chrono::milliseconds length) {
    next_ = std::max(next_, now) + length;
}

}  // namespace draskel
