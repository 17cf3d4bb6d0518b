// How things feel for players and for each other, and whom they act on.
#pragma once

#include <array>
#include <functional>

#include "core/enemy.hpp"
#include "core/world.hpp"

namespace draskel {

// The players who are in the game: player 2 only in co-op, since it is otherwise parked.
class Team {
public:
    explicit Team(const World& world)
        : members_{world.player1(), world.player2()}, size_(world.global.coop ? 2 : 1) {}

    auto begin() const { return members_.begin(); }
    auto end() const { return members_.begin() + size_; }

private:
    std::array<std::reference_wrapper<obj_player>, 2> members_;
    int size_;
};

inline bool would_touch(const Instance& mover, Real dx, Real dy, const Instance& other) {
    return mover.bbox_at(mover.x + dx, mover.y + dy).overlaps(other.bbox());
}

inline bool stands_on(const Instance& who, const Instance& thing) {
    return would_touch(who, 0, 1, thing);
}

inline bool bears_a_player(const World& world, const Instance& thing) {
    return world.meets(thing, Kind::obj_player, 0, -1);
}

// Whether something of a kind lies one pixel to the left or right.
inline bool flanked_by(const World& world, const Instance& thing, Kind kind) {
    return world.meets(thing, kind, 1) || world.meets(thing, kind, -1);
}

inline constexpr std::pair<int, int> four_sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Whether two things touch, or would after a move of one pixel to any side.
inline bool adjoins(const Instance& one, const Instance& other) {
    for (const auto& [dx, dy] : four_sides) {
        if (would_touch(one, dx, dy, other)) return true;
    }
    return false;
}

inline bool adjoins(const World& world, const Instance& thing, Kind kind) {
    for (const auto& [dx, dy] : four_sides) {
        if (world.meets(thing, kind, dx, dy)) return true;
    }
    return false;
}

inline bool struck_by_thrown_enemy(const World& world, const Instance& thing) {
    return world.any_in_box(thing.bbox(), Kind::obj_baddie,
                            [](Instance& enemy) { return enemy.as<obj_baddie>().thrown; });
}

// 1 or -1: the side of a thing on which a player is, and so the way to throw it.
inline int side_of(const obj_player& p, const Instance& thing) { return p.x < thing.x ? -1 : 1; }

inline bool armoured(const obj_player& p) {
    return p.in(state_knightdras, state_knightdrasattack, state_knightdrasslopes);
}

// Whether player 1 is less than `reach` to either side, at any height.
inline bool player1_near(const World& world, const Instance& thing, int reach) {
    return abs(world.player1().x - thing.x) < reach;
}

// The same, and below by less than `drop`.
inline bool player1_under(const World& world, const Instance& thing, int reach, int drop) {
    const Real below = world.player1().y - thing.y;
    return player1_near(world, thing, reach) && below > 0 && below < drop;
}

}  // namespace draskel
