/*
 * Turns player 1's keys into bits and back, and offers short bursts of them to try. The player's
 * state picks a table of moves, which are turned to the side faced, mirrored where a turn is
 * possible and sorted by likeness to a hint. `Play` takes its world on by a step at a time and
 * remembers the keys last held, from which it tells what has just gone down or up. Two tests on
 * the player tell when keys are of no use and when its form rules out a run.
 */
#include "dev/route/moves.hpp"

#include <algorithm>
#include <bit>
#include <span>

#include "levels/passages.hpp"

namespace draskel::route {

namespace {

// In the order of the bits.
constexpr int key_codes[] = {key::left, key::right, key::up, key::down, 'Z', 'X', key::shift};

// The tables are written for going right. Those with `right` in them are tried mirrored too.
// clang-format off
constexpr Move on_foot[] = {
    {right | dash, 8}, {right, 5}, {right | jump, 6, jump}, {right | dash | jump, 6, jump},
    {jump, 6, jump}, {right | dash | grab, 8, grab}, {right | down, 8}, {up, 3}, {down, 3},
    {right, 2}, {right | dash, 30}, {up | grab, 4, grab}, {0, 12}, {0, 60},
};
constexpr Move running[] = {
    {right | dash, 7}, {right | dash | jump, 6, jump}, {right | dash, 3}, {right | dash | down, 6},
    {right, 2}, {up | dash, 2}, {right | dash, 24}, {right | dash, 1}, {right | dash | down, 1}, {0, 4},
};
constexpr Move in_the_air[] = {
    {right | jump, 6}, {jump, 6}, {right, 6}, {0, 6}, {right | dash | jump, 6}, {down, 6},
    {right | dash | grab | jump, 6, grab}, {up | jump, 6}, {right | up | jump, 6},
};
constexpr Move flying[] = {
    {right | dash | jump, 7}, {right | dash, 7}, {dash | down, 4}, {0, 7}, {up | dash, 2},
};
constexpr Move climbing[] = {{right | dash, 6}, {dash | jump, 6, jump}, {0, 2}, {dash, 2}};
constexpr Move charged[] = {{0, 6}, {right | up, 8}, {right | up, 3}};
constexpr Move soaring[] = {{0, 5}, {dash | jump, 4, dash}, {dash, 4, dash}, {0, 2}};
constexpr Move slamming[] = {{down, 6}, {right | down, 6}};
constexpr Move hanging[] = {
    {up, 8}, {down, 8}, {right | jump, 6, jump}, {jump, 6, jump}, {0, 12}, {right, 8},
};
constexpr Move carrying[] = {
    {right | grab, 50, grab}, {right, 8}, {right | jump, 8, jump}, {right | jump, 8}, {down, 4},
    {right | dash, 8, dash}, {up | grab, 4, grab},
};
// For the states that no other table covers, so there is always something to try.
constexpr Move otherwise[] = {
    {right, 8}, {right | jump, 8, jump}, {right | jump, 8}, {jump, 8, jump}, {jump, 8}, {0, 10},
    {right | dash, 8}, {right | dash | jump, 8, jump}, {right | down, 8}, {down, 6}, {up, 6},
    {right | up, 6}, {right | grab, 6, grab}, {right, 3},
};
// clang-format on

std::span<const Move> repertoire(const obj_player& p) {
    if (p.in(state_normal, state_mach1, state_jump, state_crouch, state_crouchjump,
             state_handstandjump)) {
        return p.grounded ? std::span<const Move>(on_foot) : in_the_air;
    }
    if (p.in(state_mach2, state_mach3, state_machroll)) {
        return p.grounded ? std::span<const Move>(running) : flying;
    }
    if (p.in(state_climbwall)) return climbing;
    if (p.in(state_Sjumpprep)) return charged;
    if (p.in(state_Sjump)) return soaring;
    if (p.in(state_freefallprep, state_freefall)) return slamming;
    if (p.in(state_ladder, state_hang)) return hanging;
    if (p.in(state_grab)) return carrying;
    return otherwise;
}

int unlikeness(Buttons a, Buttons b) {
    // A button that differs counts 2, but dash only 1: `right | dash` is 1 away from `right`,
    // while `left` is 4 away from it.
    const unsigned differing = a ^ b;
    return 2 * std::popcount(differing) - std::popcount(differing & dash);
}

}  // namespace

Hands hands_of(Buttons buttons) {
    Hands hands;
    // The first code has the lowest bit, so `key_codes` must keep to the order of the constants
    // from left = 1 to dash = 64.
    for (int bit = 0; const int code : key_codes) hands.keys[code] = buttons >> bit++ & 1;
    return hands;
}

Buttons buttons_of(const Input& input) {
    Buttons buttons = 0;
    for (int bit = 0; const int code : key_codes) buttons |= input.keys[code].held << bit++;
    return buttons;
}

void Play::step(Buttons buttons) {
    Input input;
    for (int bit = 0; const int code : key_codes) {
        // A key is newly down or newly up only against the step before, so `held` may not change
        // until this loop is done.
        const bool now = buttons >> bit & 1, before = held >> bit & 1;
        input.keys[code] = {now, now && !before, before && !now};
        ++bit;
    }
    held = buttons;
    if (drawn) {
        world.step(input);
    } else {
        world.step_unseen(input);
    }
}

std::vector<Move> moves_for(const Play& play, Buttons hint) {
    const obj_player& p = play.world.player1();
    // A fast player who is off the ground can't turn.
    const bool one_way =
        p.in(state_climbwall) || (!p.grounded && p.in(state_mach2, state_mach3, state_machroll));
    std::vector<Move> moves;
    for (const Move& move : repertoire(p)) {
        // The side faced comes first. A move without `right` goes in once, as it stands. For a
        // player facing left, {right | dash, 7} becomes left | dash and then right | dash, or just
        // the former if there is no turning.
        for (const int side : {p.xscale, -p.xscale}) {
            moves.push_back(move);
            if (!(move.held & right)) break;
            moves.back().held = (move.held & ~right) | toward(side);
            if (one_way) break;
        }
    }
    // Stable, so that moves equally like the hint keep the order of their table.
    std::ranges::stable_sort(moves, {}, [&](Move move) { return unlikeness(move.held, hint); });
    return moves;
}

bool helpless(const World& world) {
    const obj_player& p = world.player1();
    const Instance* fade = world.first(Kind::obj_fadeout);
    // There may be no fade, so that is tested before the cast. One whose `fadein` is set doesn't
    // count.
    return p.cutscene || (fade && !static_cast<const Fade*>(fade)->fadein) ||
           p.in(state_machslide, state_bump, state_Sjumpland, state_freefallland, state_tackle,
                state_finishingblow, state_hurt, state_portal, state_taxi, state_door,
                state_backbreaker, state_gottreasure, state_shotgun) ||
           p.shows(p.spr_superjumpprep, p.spr_bombdrasintro, p.spr_bombdrasend);
}

bool transformed(const obj_player& p) {
    // The barrel forms are tested as a range, so their states must stay together in the enum.
    return p.in(state_knightdras, state_knightdrasslopes, state_bombdras, state_boxxeddras,
                state_cheesedras, state_cheesedrasstick, state_cheeseball, state_firemouth,
                state_hookshot, state_grab) ||
           (p.state >= state_barrelcrouch && p.state <= state_barrelroll);
}

}  // namespace draskel::route
