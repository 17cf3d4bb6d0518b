/*
 * Drives FrameClock with made-up times instead of a real clock. play_a_minute simulates the main
 * loop on a machine with a given display and frame time, and the tests check that about sixty
 * steps a second come out; the others pass single times by hand.
 */
#include "platform/frame_clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace draskel {
namespace {

using namespace std::chrono_literals;
using Time = FrameClock::Time;

struct Machine {
    double hertz;  // 0 if showing a frame does not wait for the display
    double frame_ms;
};

struct Tally {
    int steps = 0, frames = 0, wakings = 0;
};

// A minute of the main loop, on a machine whose sleeps and frames run up to a millisecond over.
Tally play_a_minute(const Machine& machine) {
    std::minstd_rand random;
    const auto jitter = [&] { return double(random() % 1000) / 1000; };
    const auto time_at = [](double ms) { return Time(std::chrono::nanoseconds(long(ms * 1e6))); };

    FrameClock clock(Time{});
    Tally tally;
    // The jitter is added after a sleep as well as after a frame, since `continue` also comes
    // through here.
    for (double ms = 0; ms < 60'000; ms += jitter()) {
        ++tally.wakings;
        const int steps = clock.take_steps(time_at(ms));
        if (steps == 0) {
            // One nanosecond more, so that rounding in the double can't wake the loop just before
            // the step is due.
            ms = double(clock.next_step().time_since_epoch().count() + 1) / 1e6;
            continue;
        }
        tally.steps += steps;
        ++tally.frames;
        ms += machine.frame_ms;
        // Waits for the next refresh: at 60 Hz a frame that is ready at 20 ms is shown at 33.3 ms.
        if (machine.hertz > 0) ms = std::ceil(ms * machine.hertz / 1000) * 1000 / machine.hertz;
    }
    return tally;
}

TEST(FrameClock, ShowsEachOfSixtyStepsASecondOnAnyDisplayThatCan) {
    for (const double hertz : {0.0, 59.94, 60.0, 60.05, 75.0, 144.0}) {
        for (const double frame_ms : {1.0, 8.0}) {
            SCOPED_TRACE(testing::Message() << hertz << " Hz, " << frame_ms << " ms a frame");
            const Tally tally = play_a_minute({hertz, frame_ms});
            EXPECT_NEAR(tally.steps, 3600, 5);
            EXPECT_EQ(tally.frames, tally.steps);
            // At most one sleep for each frame.
            EXPECT_LE(tally.wakings, 2 * tally.frames + 1);
        }
    }
}

TEST(FrameClock, KeepsThePaceWhenFramesAreSlow) {
    for (const Machine machine : {Machine{50, 2}, {30, 2}, {60, 20}, {0, 45}}) {
        EXPECT_NEAR(play_a_minute(machine).steps, 3600, 10) << machine.hertz << " Hz";
    }
}

TEST(FrameClock, DoesNotRaceAfterAStall) {
    FrameClock clock(Time{});
    // Some 300 steps are due by now; those above the limit are dropped, not saved for later.
    EXPECT_EQ(clock.take_steps(Time(5s)), FrameClock::most_steps_a_frame);
    EXPECT_EQ(clock.take_steps(Time(5s + 10ms)), 0);
    EXPECT_EQ(clock.take_steps(Time(5s + 17ms)), 1);
}

TEST(FrameClock, AHitPauseIsNotMadeUpFor) {
    FrameClock clock(Time{});
    clock.take_steps(Time{});
    // The next step was due at 16.7 ms and moves to 66.7 ms, and the one after it to 83.3 ms.
    clock.pause(Time(1ms), 50ms);
    EXPECT_EQ(clock.take_steps(Time(66ms)), 0);
    EXPECT_EQ(clock.take_steps(Time(67ms)), 1);
    EXPECT_EQ(clock.take_steps(Time(80ms)), 0);
}

}  // namespace
}  // namespace draskel
