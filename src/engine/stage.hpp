// Runs a game: its room, its instances and the phases of a step. A stage is a value. It reads no
// clock and no device, and a copy plays on alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"
#include "engine/controls.hpp"
#include "engine/dialogs.hpp"
#include "engine/layer.hpp"
#include "engine/output.hpp"
#include "engine/random.hpp"
#include "engine/roster.hpp"
#include "engine/save_notice.hpp"
#include "engine/storage.hpp"

namespace draskel {

struct Content;
struct Placement;
struct RoomPlan;

class Stage : public Roster {
public:
    Random random;
    Audio audio;
    Controls controls;
    Dialogs dialogs;
    Storage storage;
    Display display;

    // Plays one step. The result holds until the next.
    const Output& step(const Input& input);
    // The same with no picture drawn, for tools that try many futures.
    void step_unseen(const Input& input);
    const Output& output() const { return output_; }
    int steps() const { return steps_; }
    // Game time, hit-pauses included.
    double milliseconds() const { return steps_ * 1000.0 / steps_per_second + paused_ms_; }
    // Has the platform stand still for a while after this step.
    void hit_pause(int milliseconds) { pause_asked_ms_ += milliseconds; }

    // The kind's creation handler has run by the time these return.
    Instance& spawn(Kind kind, Real x, Real y);
    template <class T>
    T& spawn(Kind kind, Real x, Real y) {
        return dynamic_cast<T&>(spawn(kind, x, y));
    }
    template <class T>
    T& spawn(Real x, Real y) {
        return spawn<T>(T::own_kind, x, y);
    }
    // Gone for every query at once; then its destruction handler runs. The second time does
    // nothing.
    void remove(Instance& instance);
    void remove_all(Kind kind);

    Room room() const { return room_; }
    int room_width() const { return room_box_.right; }
    int room_height() const { return room_box_.bottom; }
    // Takes effect at the end of the step, and the last request wins. The first room is entered
    // only by starting the game, so a request for it, or for no room at all, is ignored.
    void go_to(Room room);
    // Likewise: begins a new game from the first room.
    void restart() { restarting_ = true; }
    // For tools and tests: carries out those requests now, between steps.
    void settle();

    Box view() const { return view_; }
    void move_view(Real left, Real top) { view_ = screen.moved(floor(left), floor(top)); }

    // The room's first layer of that name, or null.
    Layer* layer(std::string_view name);
    std::vector<Layer>& layers() { return layers_; }
    // Empties the cell under a point in every tile layer of that name.
    void erase_tile(std::string_view layer_name, Real x, Real y);

    // The world pass alone, of any part of the room; drawing handlers run for it.
    void draw_room(const Box& area, DrawList& picture);

protected:
    Stage(const Content& content, Storage storage, std::uint64_t seed);
    Stage(const Stage&) = default;
    Stage& operator=(const Stage&) = default;
    Stage(Stage&&) = default;
    Stage& operator=(Stage&&) = default;
    ~Stage() = default;

    virtual World& world() = 0;
    // Forgets whatever the game keeps outside its instances.
    virtual void forget_game() = 0;

private:
    static constexpr Box screen{0, 0, screen_width, screen_height};
    static constexpr Room first_room{0};

    template <class... Arguments>
    void for_all(void (Instance::*handler)(World&, Arguments...), Arguments... arguments);
    void play(const Input& input);
    void take_input(const Input& input);
    void animate();
    void run_timers();
    void apply_velocities();
    void check_bounds();
    void draw();
    void publish();

    void start_game();
    void enter(Room room);
    void list_room_art();
    void place(const RoomPlan& plan, const Placement& placement, std::uint32_t key);

    const Content* content_;
    Room room_ = first_room;
    Box room_box_ = screen;
    Box view_ = screen;
    std::vector<Layer> layers_;
    std::shared_ptr<const std::vector<Sprite>> room_art_;  // null until the room is first drawn
    std::optional<Room> next_room_;
    bool restarting_ = true;

    int steps_ = 0;
    int pause_asked_ms_ = 0;
    double paused_ms_ = 0;
    SaveNotice save_notice_;
    Output output_;
};

}  // namespace draskel
