#pragma once

#include <array>
#include <cstdint>

namespace draskel {

// A kind names its timers with constants: `static constexpr Timer fuse{0};`.
// Those that run out in the same step are handled in the order of their slots.
struct Timer {
    int slot;

    friend constexpr bool operator==(Timer, Timer) = default;
};

// An instance's countdowns. One started with n runs out n steps later, in whatever phase it was
// started; starting it again starts it over.
class Timers {
public:
    static constexpr int slots = 12;

    void start(Timer timer, int steps) {
        due_[timer.slot] = now_ + steps;
        running_ = steps > 0 ? running_ | bit(timer) : running_ & ~bit(timer);
    }
    void stop(Timer timer) { running_ &= ~bit(timer); }
    void stop_all() { running_ = 0; }

    bool running(Timer timer) const { return (running_ & bit(timer)) != 0; }
    bool any_running() const { return running_ != 0; }
    int steps_left(Timer timer) const { return running(timer) ? due_[timer.slot] - now_ : 0; }

    // For the stage: a step begins; a timer that is due stops and says so.
    void tick() { ++now_; }
    bool runs_out(Timer timer) {
        if (!running(timer) || due_[timer.slot] > now_) return false;
        stop(timer);
        return true;
    }

private:
    static constexpr std::uint32_t bit(Timer timer) { return 1U << timer.slot; }

    int now_ = 0;
    std::uint32_t running_ = 0;
    std::array<int, slots> due_{};
};

}  // namespace draskel
