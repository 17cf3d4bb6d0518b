// How the states read and chain the player's animations.
#pragma once

#include "core/player.hpp"

namespace draskel {

// Frames per step, for nearly everything.
inline constexpr Real usual_pace = 0.35;

// The frame of the tumble's start on which the player curls up.
inline constexpr int tumble_tuck_frame = 11;

// Shows a sprite from wherever the frame counter stands.
inline void show(obj_player& p, Sprite sprite, Real pace = usual_pace) {
    p.sprite = sprite;
    p.frame_speed = pace;
}

inline bool finished(const obj_player& p, Sprite animation) {
    return p.shows(animation) && p.on_last_frame();
}
// The frame counter runs on into the second.
inline void chain(obj_player& p, Sprite first, Sprite second) {
    if (finished(p, first)) p.sprite = second;
}
inline void replace_sprite(obj_player& p, Sprite shown, Sprite other) {
    if (p.shows(shown)) p.sprite = other;
}
inline void play_out_and_hold(obj_player& p) { p.frame_speed = p.on_last_frame() ? 0 : usual_pace; }

// Between standing and walking, whichever of the two shows.
inline void stand_or_walk(obj_player& p, Sprite standing, Sprite walking) {
    if (p.grounded && p.shows(standing, walking)) p.sprite = p.steer != 0 ? walking : standing;
}

inline Sprite armed_or(const obj_player& p, Sprite armed, Sprite unarmed) {
    return p.shotgunAnim ? armed : unarmed;
}

// What follows this state starts with no landing, and any take-off from its first frame.
inline void skip_landing_pose(obj_player& p) {
    p.jumpAnim = true;
    p.landAnim = false;
}

// Legs go faster in three gears.
struct Gait {
    Real slow_below, slow_pace;
    Real middle_below, middle_pace;

    Real pace(Real speed) const {
        if (speed < slow_below) return slow_pace;
        return speed > slow_below && speed < middle_below ? middle_pace : 0.6;
    }
};
inline constexpr Gait walking_gait{3, 0.35, 6, 0.45};
inline constexpr Gait heavy_gait{1, 0.15, 4, 0.35};
inline constexpr Gait frantic_gait{4, 0.35, 8, 0.45};

}  // namespace draskel
