/*
 * Tells which box is open, plays ahead to learn which will open next, and frames the two quests of
 * a round in the fight: getting beside that box, then landing a blow while it is open.
 */
#include "dev/route/presents.hpp"

#include "art/christmas.hpp"

namespace draskel::route {

namespace {

// A round that goes wrong costs only time.
constexpr int tries_for_a_round = 1500;

}  // namespace

bool presents_left(const World& world) { return world.exists(Kind::obj_presentbox); }

const Instance* present_open(const World& world) {
    for (const Instance& box : world.all(Kind::obj_presentbox)) {
        if (box.shows(spr_presentglonk_up, spr_presentglonk_out, spr_presentglonk_down,
                      spr_presentdras_up, spr_presentdras_out, spr_presentdras_down)) {
            return &box;
        }
    }
    return nullptr;
}

// A box that is already open is returned before the first step. If 30 seconds pass with none, the
// answer is empty.
std::optional<Id> next_present(Play play) {
    for (int steps = 0; steps < 30 * steps_per_second; ++steps) {
        if (const Instance* box = present_open(play.world)) return box->id;
        play.step(0);
    }
    return std::nullopt;
}

// The box must exist in this world, as the result of find is used unchecked.
Quest ambush_quest(const World& world, Id box) {
    const Box around = world.find(box)->bbox();
    const Box spot{around.left - cell_size, around.top, around.right + cell_size, around.bottom};
    const auto ready = [spot](const World& now) {
        const obj_player& p = now.player1();
        return present_open(now) || (p.grounded && p.in(state_normal) && spot.overlaps(p.bbox()));
    };
    return {
        .targets = {{spot, Target::Approach::slowly}}, .done = ready, .tries = tries_for_a_round};
}

Quest blow_quest(const World& world) {
    // With no box open, the player's own box stands in as the target, and spoilt holds from the
    // start.
    const Instance* box = present_open(world);
    return {.targets = {{box ? box->bbox() : world.player1().bbox(), Target::Approach::grabbing}},
            .done = [hp = world.global.boxhp](
                        const World& now) { return now.global.boxhp < hp || !presents_left(now); },
            .spoilt = [](const World& now) { return !present_open(now); },
            .tries = tries_for_a_round};
}

}  // namespace draskel::route
