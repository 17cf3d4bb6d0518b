/*
 * Takes an enemy's throw from the decision to the release. act() counts `bombreset` down and, when
 * ready() and target() allow it, wind_up() enters state_enemythrow; run_state() then hands over to
 * scr_pizzagoblin_throw(), which lets fly on the chosen frame and goes back to walking on the
 * last. release() stands apart from Thrower, so an instance that is no Baddie can throw too.
 */
#include "enemies/thrower.hpp"

#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "player/quakes.hpp"
#include "sounds.hpp"

namespace draskel {

Instance& release(World& world, const Instance& thrower, const Throw& pitch) {
    // The facing mirrors x and leaves y alone: an offset of 6 and a speed of 5 become -6 and -5
    // for a thrower that faces left. A missile that is no Body ignores the speed and must move
    // itself.
    const Real facing = thrower.image_xscale;
    Instance& missile = spawn_facing(world, pitch.missile, thrower.x + pitch.offset.x * facing,
                                     thrower.y + pitch.offset.y, facing);
    if (auto* body = dynamic_cast<Body*>(&missile)) {
        body->hsp = pitch.speed.x * facing;
        body->vsp = pitch.speed.y;
    }
    return missile;
}

void Thrower::run_state(World& world) {
    if (in(state_enemythrow)) return scr_pizzagoblin_throw(world);
    Baddie::run_state(world);
}

void Thrower::act(World& world) {
    if (bombreset > 0) --bombreset;
    if (!ready()) return;
    // With no target to look for, it throws whenever it is ready and does not turn to face anyone.
    if (trigger.target != Trigger::Target::nobody) {
        const obj_player* p = target(world);
        if (!p) return;
        face(*p);
    }
    wind_up(world);
}

void Thrower::wind_up(World& world) {
    state = state_enemythrow;
    frame = 0;
    if (trigger.entry_sprite) sprite = trigger.entry_sprite;
    if (trigger.sound) scr_soundeffect(world, trigger.sound);
}

void Thrower::scr_pizzagoblin_throw(World& world) {
    hsp = conveyor_push(world, *this);
    if (on_last_frame()) state = state_walk;
    // The frame can last more than one step. Setting `bombreset` at the release makes this test
    // fail from then on, so each throw lets one missile go.
    if (bombreset > 0 || whole_frame() != pitch.throw_frame) return;

    bombreset = pitch.reset_timer;
    sprite = pitch.throw_sprite;
    if (in_view(world, *this)) scr_soundeffect(world, sfx_enemyprojectile);
    let_fly(world, release(world, *this, pitch));
}

bool Thrower::ready() const {
    return bombreset == 0 && (grounded || !trigger.needs_ground) &&
           (in(state_walk) || (in(state_idle) && trigger.from_idle));
}

const obj_player* Thrower::target(const World& world) const {
    // The first player who fits is taken, not the nearest. Anyone but the first player is
    // considered only with either_player.
    for (const obj_player& p : world.players()) {
        if (!p.is_first() && trigger.target != Trigger::Target::either_player) continue;
        if (trigger.spares && trigger.spares(p)) continue;
        if (sights(p, trigger.reach_x, trigger.reach_y)) return &p;
    }
    return nullptr;
}

}  // namespace draskel
