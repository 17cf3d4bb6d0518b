/*
 * Places a held instance relative to its holder, from the holder's position, facing and current
 * animation frame. The spins look up an offset and a depth by frame, while the plain carry works
 * out a height, and both end in the same placing function. Nothing is remembered between calls, so
 * the position has to be set again on each step that the holder moves.
 */
#include "moves/carrying.hpp"

#include <span>

namespace draskel {

namespace {

constexpr int overhead = 40;
// The player is drawn at depth -7.
constexpr int in_front = -8, alongside = -7, behind = 0;

// Where the held one is on one frame of a spin.
struct Orbit {
    int ahead;
    int depth;
};
// Indexed by the holder's whole frame. The offsets count in the direction it faces: on swing frame
// 3, facing left, -50 puts the held one 50 to the right, at depth 0.
constexpr Orbit piledriver_orbit[] = {{10, behind},  {5, behind},    {0, behind},   {-5, behind},
                                      {-10, behind}, {-5, in_front}, {0, in_front}, {5, in_front}};
constexpr Orbit swing_orbit[] = {{25, in_front}, {0, in_front}, {-25, in_front}, {-50, behind},
                                 {-25, behind},  {0, behind},   {25, behind},    {50, behind}};

void circle(Instance& held, const obj_player& holder, std::span<const Orbit> orbit) {
    const auto frame = static_cast<std::size_t>(holder.whole_frame());
    // A frame past the table leaves position and depth as they were.
    if (frame >= orbit.size()) return;
    hold_at(held, holder, orbit[frame].ahead);
    held.depth = orbit[frame].depth;
}

}  // namespace

void hold_at(Instance& held, const obj_player& holder, int ahead, int above) {
    held.x = holder.x + holder.xscale * ahead;
    held.y = holder.y - above;
}

void carry_overhead(Instance& held, const obj_player& holder) {
    constexpr int lifting_frames = 4;
    if (!holder.shows(holder.spr_haulingstart)) return hold_at(held, holder, 0, overhead);
    // Frames 0 to 3 give heights of 0, 10, 20 and 30. From frame 4 until the pose ends only x
    // follows the holder, and after that the full 40 applies.
    if (holder.frame < lifting_frames) return hold_at(held, holder, 0, holder.whole_frame() * 10);
    held.x = holder.x;
}

void ride_piledriver(Instance& held, const obj_player& holder) {
    // The orbit fits only this character's spin, so the others hold the enemy still overhead.
    if (holder.is_draskel()) return circle(held, holder, piledriver_orbit);
    hold_at(held, holder, 0, overhead);
    held.depth = alongside;
}

void ride_swing(Instance& held, const obj_player& holder) { circle(held, holder, swing_orbit); }

void spring_from_piledriver(obj_player& holder) {
    holder.state = state_jump;
    holder.vsp = -8;
    holder.sprite = holder.spr_machfreefall;
}

}  // namespace draskel
