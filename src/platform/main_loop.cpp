/*
 * Runs the game in a window: polls events, takes the steps that the clock says are due, hands each
 * step's output to the mixer, the devices and the window, and draws the latest picture. The first
 * step is taken while the loop's object is being built, so run begins by following and showing
 * that output. Closing the window ends the loop, after a last run of the chores.
 */
#include "platform/main_loop.hpp"

#include <algorithm>
#include <thread>

#include "platform/devices.hpp"
#include "platform/frame_clock.hpp"
#include "platform/mixer.hpp"
#include "platform/renderer.hpp"
#include "platform/window.hpp"

namespace draskel {
namespace {

FrameClock::Time now() { return std::chrono::steady_clock::now(); }

constexpr std::chrono::seconds chore_interval{2};

class MainLoop {
public:
    // The first step comes before the window, which can then open at the saved size while the
    // picture's art is being read.
    MainLoop(const std::filesystem::path& data_folder, const StepFunction& step,
             const std::function<void()>& chores)
        : step_(step),
          chores_(chores),
          output_(&step_(devices_.take_input())),
          atlases_(data_folder, output_->picture),
          window_(video_, output_->display),
          renderer_(std::move(atlases_)),
          mixer_(data_folder) {}

    void run() {
        follow_output();
        show();
        FrameClock clock(now() + FrameClock::step);
        FrameClock::Time next_chores = now() + chore_interval;
        while (handle_events()) {
            // By the wall clock, which play never reads, so that a replay plays alike.
            if (now() >= next_chores) {
                chores_();
                // Counted from the end of the chores, so that slow ones do not fall due again at
                // once.
                next_chores = now() + chore_interval;
            }
            if (const int steps = clock.take_steps(now())) {
                advance(steps, clock);
                show();
            } else {
                // However far off a pause puts the next step, the loop wakes after about one step
                // to poll events.
                std::this_thread::sleep_until(
                    std::min(clock.next_step(), now() + FrameClock::step));
            }
        }
        chores_();
    }

private:
    // False once the window has been closed.
    bool handle_events() {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return false;
            devices_.handle(event, window_.size());
        }
        return true;
    }

    // If 3 steps are due, all 3 outputs are followed, so that no step's sounds are skipped, but
    // run shows only the last.
    void advance(int steps, FrameClock& clock) {
        for (int count = 0; count < steps; ++count) {
            output_ = &step_(devices_.take_input());
            follow_output();
            if (output_->hit_pause_ms > 0) {
                // Leaves the remaining steps of this batch untaken.
                return clock.pause(now(), std::chrono::milliseconds(output_->hit_pause_ms));
            }
        }
    }

    // To be called once for each step: a second call on the same output would play its sounds
    // again.
    void follow_output() {
        for (const SoundCommand& command : output_->sounds) mixer_.obey(command);
        devices_.follow(*output_);
        window_.follow(output_->display);
    }

    void show() {
        renderer_.render(output_->picture, {.size = window_.size_in_pixels()});
        window_.swap();
    }

    // Members are built in this order and destroyed in reverse: output_ needs step_ and devices_
    // ready, and window_ must outlive renderer_.
    const StepFunction& step_;
    const std::function<void()>& chores_;
    Video video_{Video::Mode::on_screen};
    Devices devices_;
    // Not owned: the step function must keep it valid until its next call.
    const Output* output_;
    AtlasReader atlases_;  // until the renderer takes it over
    Window window_;
    Renderer renderer_;
    Mixer mixer_;
};

}  // namespace

void run_in_window(const std::filesystem::path& data_folder, const StepFunction& step,
                   const std::function<void()>& chores) {
    MainLoop(data_folder, step, chores).run();
}

}  // namespace draskel
