#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/colour.hpp"
#include "engine/geometry.hpp"
#include "engine/names.hpp"
#include "engine/sprite.hpp"
#include "engine/timers.hpp"

namespace draskel {

class Canvas;
class FieldReader;
struct PromptAnswer;

// One thing in the world. A kind with behaviour derives from this and overrides the handlers it
// needs. Instances are copied with the world, so they hold ids of each other, never pointers.
struct Instance {
    Id id = Id::none;
    Kind kind{};
    // The same at every entry of the room for a thing that the room places; 0 for the others.
    std::uint32_t placement = 0;

    Real x, y;
    Real xstart, ystart;  // where it was made
    Real hspeed, vspeed;  // added to the position after the step handlers, with no collision

    // The collision box, measured from the position and scaled with the image. It starts as the
    // kind's and stays when the sprite changes. An empty one meets nothing.
    Box mask;

    Sprite sprite;
    Real frame;        // counts up by frame_speed, and wraps after the sprite's last frame
    Real frame_speed;  // frames per step
    Real image_xscale = 1, image_yscale = 1;
    Real angle;  // degrees, counterclockwise
    Real alpha = 1;
    Colour blend;
    int depth = 0;  // larger is further back
    bool visible = true;

    Timers timers;

    Instance() = default;
    Instance(const Instance&) = default;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // Coming and going. A room's fields reach `prepare` before `create` and `configure` after it.
    // `destroy` runs on removal, not when the room is simply left.
    virtual void prepare(FieldReader&) {}
    virtual void create(World&) {}
    virtual void configure(World&, FieldReader&) {}
    virtual void game_start(World&) {}
    virtual void room_start(World&) {}
    virtual void room_end(World&) {}
    virtual void destroy(World&) {}

    // The phases of a step, in order.
    virtual void prompt_answered(World&, const PromptAnswer&) {}
    virtual void animation_end(World&) {}
    virtual void begin_step(World&) {}
    virtual void on_timer(World&, Timer) {}
    virtual void step(World&) {}
    virtual void contacts(World&) {}  // everything has moved: ask the world what this touches
    virtual void outside_room(World&) {}
    virtual void outside_view(World&) {}
    virtual void end_step(World&) {}
    virtual void draw(World&, Canvas& canvas);
    virtual void post_draw(World&, Canvas&) {}
    virtual void draw_gui(World&, Canvas&) {}
    // The art it shows, and any that it may turn to later in the room: what is listed is read
    // from disk while the room's fade still hides the wait.
    virtual void list_art(std::vector<Sprite>& art) const {
        if (visible) art.push_back(sprite);
    }

    // Shows a sprite from its first frame.
    void play(Sprite animation) {
        sprite = animation;
        frame = 0;
    }
    void play(Sprite animation, Real speed) {
        play(animation);
        frame_speed = speed;
    }
    template <class... Sprites>
    bool shows(Sprites... any) const {
        return ((sprite == any) || ...);
    }
    int whole_frame() const { return floor(frame); }
    bool on_last_frame() const { return whole_frame() == sprite.frames() - 1; }
    void hold_last_frame() {
        frame = sprite.frames() - 1;
        frame_speed = 0;
    }

    // The collision box in the room, and where it would be at another position.
    Box bbox() const { return placed(mask, x, y); }
    Box bbox_at(Real at_x, Real at_y) const { return placed(mask, at_x, at_y); }
    // What the sprite's canvas covers.
    Box picture_box() const { return placed(sprite.bounds(), x, y); }
    bool touches(const Instance& other) const { return bbox().overlaps(other.bbox()); }
    // Whether a point lies in the mask itself, rather than in the box around it when rotated.
    bool covers(Point point) const;

    // False once removed, and while deactivated.
    bool active() const { return presence_ == Presence::active; }
    bool removed() const { return presence_ == Presence::removed; }

    // This instance as the class that its kind is known to have.
    template <class T>
    T& as() {
        assert(dynamic_cast<T*>(this));
        return static_cast<T&>(*this);
    }

private:
    friend class Roster;
    enum class Presence : std::uint8_t { active, deactivated, removed };

    Box placed(const Box& local, Real at_x, Real at_y) const {
        const bool plain =
            image_xscale.value() == 1 && image_yscale.value() == 1 && angle.value() == 0;
        return (plain ? local : transformed(local)).moved(floor(at_x + 0.5), floor(at_y + 0.5));
    }
    Box transformed(const Box& local) const;

    Presence presence_ = Presence::active;
};

}  // namespace draskel
