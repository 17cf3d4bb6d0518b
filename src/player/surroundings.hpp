// What the states ask about the ground, walls and ceiling around the player.
#pragma once

#include "core/terrain.hpp"

namespace draskel {

inline bool blocked(const World& world, const obj_player& p, Real dx, Real dy = 0) {
    return scr_solid(world, p, p.x + dx, p.y + dy);
}
inline bool solid_at(const World& world, const obj_player& p, Real dx, Real dy = 0) {
    return world.meets(p, Kind::obj_solid, dx, dy);
}
inline bool slope_at(const World& world, const obj_player& p, Real dx, Real dy = 0) {
    return world.meets(p, Kind::obj_slope, dx, dy);
}
inline bool breakable_at(const World& world, const obj_player& p, Real dx, Real dy = 0) {
    return world.meets(p, Kind::obj_destructibles, dx, dy);
}
inline bool metal_at(const World& world, const obj_player& p, Real dx, Real dy = 0) {
    return world.meets(p, Kind::obj_metalblock, dx, dy);
}

// On the ground and not just leaving it.
inline bool landed(const obj_player& p) { return p.grounded && p.vsp > 0; }

inline bool blocked_ahead(const World& world, const obj_player& p) {
    return blocked(world, p, p.xscale);
}
inline bool slope_in_path(const World& world, const obj_player& p) {
    return slope_at(world, p, sign(p.hsp));
}
// A rising slope blocks too, but is no wall.
inline bool wall_ahead(const World& world, const obj_player& p) {
    return blocked_ahead(world, p) && !slope_in_path(world, p);
}
// Not even a step up leads on. The states that only a wall can end must stop here, slope or no.
inline bool dead_end_ahead(const World& world, const obj_player& p) {
    return blocked_ahead(world, p) && blocked(world, p, p.xscale, -1);
}
// A wall, for a state whose speed doesn't tell which way to look.
inline bool faces_wall(const World& world, const obj_player& p) {
    return blocked_ahead(world, p) && !slope_at(world, p, p.xscale);
}
inline bool walks_into_wall(const World& world, const obj_player& p) {
    return p.steer == p.xscale && blocked(world, p, sign(p.hsp)) && !slope_at(world, p, p.xscale);
}

// These two are asked from a crouch.
inline bool has_head_room(const World& world, const obj_player& p) {
    return !blocked(world, p, 0, -16) && !blocked(world, p, 0, -32);
}
inline bool has_room_to_run(const World& world, const obj_player& p) {
    return has_head_room(world, p) && !blocked(world, p, 27, -32) && !blocked(world, p, -27, -32);
}

}  // namespace draskel
