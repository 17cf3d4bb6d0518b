/*
 * Handles what two co-op players do to each other, and who leads. Grabs, stomps and fight balls
 * all end in pass_lead, which moves the spotlight, the camera and the drawing order and then
 * reskins the room's prizes for the new leader. The lead is stored once, as player 1's spotlight
 * flag, so it must be set before anything asks for the leader. A fight ball lives in the fightball
 * flags and the partner's state_grabbed: one function starts it, one checks it as it rolls, and
 * one ends it at a wall.
 */
#include "coop/partners.hpp"

#include <algorithm>

#include "art/blocks.hpp"
#include "core/signals.hpp"
#include "objects/collectibles.hpp"
#include "player/footwork.hpp"

namespace draskel {

namespace {

// One kind of prize with its sprites for each character. more_puffs comes on top of the puff at
// the centre, and spread is how far a puff may stray to either side.
struct Skin {
    Kind kind;
    std::span<const Sprite> draskel, glonk;
    int more_puffs;
    int spread;
};

// Wraps a single sprite as a span of one, so that reskin can pick from it just as it does from the
// longer lists.
template <const Sprite& sprite>
constexpr std::span<const Sprite> only{&sprite, 1};

constexpr Skin skins[] = {
    {Kind::obj_collect, draskel_toppings, glonk_toppings, 3, 5},
    {Kind::obj_bigcollect, draskel_dishes, glonk_dishes, 3, 10},
    {Kind::obj_giantcollect, only<spr_giantpizza>, only<spr_giantpizzahalloween>, 5, 15},
    {Kind::obj_destroyable2, only<spr_destroyable2>, only<spr_halloweensmallblock>, 3, 5},
    {Kind::obj_destroyable2escape, only<spr_destroyable21>, only<spr_halloweensmallblockescape>, 3,
     5},
    {Kind::obj_destroyable2_big, only<spr_bigbreakable>, only<spr_halloweenbigblock>, 3, 10},
    {Kind::obj_destroyable2_bigescape, only<spr_bigbreakableescape>,
     only<spr_halloweenbigblockescape>, 3, 10},
};

// A leader who is neither character leaves the sprite as it was, yet the puffs still appear. An
// obj_collect gets 1 + 3 = 4 of them, the extra three within 5 pixels either side of the centre.
void reskin(World& world, Instance& prize, const Skin& skin) {
    const Character leader = world.leader().character;
    if (leader == Character::draskel) prize.sprite = world.random.pick(skin.draskel);
    if (leader == Character::glonk) prize.sprite = world.random.pick(skin.glonk);

    const Box box = prize.picture_box();
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    world.spawn(Kind::obj_cloudeffect, centre.x, centre.y);
    for (int puff = 0; puff < skin.more_puffs; ++puff) {
        const Point off{world.random.real(-skin.spread, skin.spread), world.random.real(-5, 5)};
        world.spawn(Kind::obj_cloudeffect, centre.x + off.x, centre.y + off.y);
    }
}

void mug(World& world, const obj_player& actor, const obj_player& victim) {
    constexpr int loot = 100;
    // The victim must have more than the loot: 100 points lose nothing, 110 leave 10. A theft
    // therefore never empties a score.
    if (world.global.score_of(victim.number()) <= loot) return;
    world.global.score_of(victim.number()) -= loot;
    world.global.score_of(actor.number()) += loot;
    world.spawn(Kind::obj_100, actor.x, actor.y);
}

bool can_be_grabbed(const obj_player& p) {
    return !p.cutscene && !p.in(state_hurt, state_knightdrasslopes, state_knightdras, state_tumble,
                                state_fireass, state_bombdras);
}

void move_onto(obj_player& p, const obj_player& other) {
    p.x = other.x;
    p.y = other.y;
}

Real gap_between(const Box& a, const Box& b) {
    // On each axis at most one difference is positive, and overlap gives 0. With gaps of 300
    // across and 400 down the result is 500.
    return hypot(Real(std::max({a.left - b.right, b.left - a.right, 0})),
                 std::max({a.top - b.bottom, b.top - a.bottom, 0}));
}

}  // namespace

void pass_lead(World& world, obj_player& p) {
    // The camera is shoved only when the lead really changes hands. The rest runs even if p leads
    // already, so the prizes are dressed again.
    if (!world.leads(p)) {
        world.camera().shoving = true;
        world.camera().frame = 0;
    }
    // One flag serves both players: true means that player 1 leads, false that player 2 does.
    // scr_changetoppings reads the leader, so this has to come first.
    world.player1().spotlight = p.is_first();
    scr_changetoppings(world);
    p.depth = -7;
    world.partner(p).depth = -6;
}

void scr_changetoppings(World& world) {
    for (const Skin& skin : skins) {
        for (Instance& prize : world.all(skin.kind)) {
            // Prizes in the saveroom are already used up and keep their look.
            if (!world.global.saveroom.has(prize)) reskin(world, prize, skin);
        }
    }
}

void meet_partner(World& world, obj_player& actor) {
    obj_player& victim = world.partner(actor);
    // Either player being hurt rules out both moves.
    if (actor.hurted || victim.hurted) return;
    // Each move ends its own condition: a grab takes the actor out of state_handstandjump, and a
    // stomp leaves the victim stunned, which the second branch refuses. Continued overlap
    // therefore does not steal points on every call.
    if (actor.in(state_handstandjump) && can_be_grabbed(victim)) {
        actor.movespeed = 0;
        actor.play(actor.spr_haulingstart);
        actor.baddiegrabbedID = victim.id;
        actor.state = state_grab;
        victim.state = state_grabbed;
    } else if (actor.in(state_freefall) && !victim.in(state_stunned, state_hurt)) {
        victim.state = state_stunned;
        victim.play(victim.spr_squished);
    } else {
        // Mere contact changes neither the lead nor the scores.
        return;
    }
    pass_lead(world, actor);
    mug(world, actor, victim);
}

void yield_lead(World& world, obj_player& hurt) {
    if (!world.global.coop || !world.leads(hurt)) return;
    pass_lead(world, world.partner(hurt));
    // The hurt player is moved, not the new leader, so the camera's new target stays where it is.
    move_onto(hurt, world.partner(hurt));
}

void catch_up(World& world, obj_player& follower) {
    const obj_player& leader = world.leader();
    if (!world.global.coop || &follower == &leader) return;
    // A fresh press of taunt skips the distance test. Without it, a gap of exactly 1000 still
    // leaves the follower alone.
    if (!follower.key_taunt2 && gap_between(follower.bbox(), leader.bbox()) <= 1000) return;
    blink_and_protect(follower);
    move_onto(follower, leader);
    follower.state = state_normal;
}

void start_fight_ball(World& world, obj_player& runner) {
    obj_player& partner = world.partner(runner);
    if (!world.global.coop || runner.hurted || partner.hurted || !runner.touches(partner)) return;
    runner.state = state_mach3;
    // This state is what keeps the ball going: roll_fight_ball drops the runner's flag as soon as
    // the partner is in any other.
    partner.state = state_grabbed;
    partner.xscale = runner.xscale;
    move_onto(partner, runner);
    pass_lead(world, runner);
    // Both need the flag: scr_player_grabbed reads the holder's to keep hold, and the held
    // player's to leave their facing alone.
    for (obj_player& p : world.players()) {
        p.fightball = true;
        p.play(p.spr_fightball);
    }
}

void roll_fight_ball(World& world, obj_player& runner) {
    // Something else may have knocked the partner out of it.
    runner.fightball &= world.partner(runner).in(state_grabbed);
    if (runner.fightball) {
        runner.sprite = runner.spr_fightball;
    } else if (runner.shows(runner.spr_fightball)) {
        // The ball is over but its sprite is still showing, so the runner goes back to the running
        // one. Other sprites are left alone.
        runner.sprite = runner.spr_mach4;
    }
}

void break_fight_ball(World& world, obj_player& runner) {
    if (!runner.fightball) return;
    runner.fightball = false;
    obj_player& partner = world.partner(runner);
    // The partner is brought to the runner first, so that the bump happens where the ball met the
    // wall.
    move_onto(partner, runner);
    partner.sprite = partner.spr_hitwall;
    bump_off_wall(world, partner);
}

}  // namespace draskel
