// The enemy's half of a grab: it follows its holder's state, sprite and frame, and lets go or
// launches itself when they say so.
#include "core/signals.hpp"
#include "enemies/baddie.hpp"
#include "enemies/deaths.hpp"
#include "moves/carrying.hpp"

namespace draskel {

namespace {

void drop(Baddie& enemy, const obj_player& holder) {
    hold_at(enemy, holder);
    enemy.state = state_stun;
    enemy.frame = 0;
}

// The holder's state isn't touched, only the enemy's. Renewing the combo time here keeps a combo
// from lapsing while the enemy is in flight.
void launch(World& world, Baddie& enemy, int damage, Real hsp, Real vsp) {
    enemy.hp -= damage;
    enemy.hsp = hsp;
    enemy.vsp = vsp;
    enemy.thrown = true;
    enemy.state = state_stun;
    enemy.timers.start(obj_baddie::trail_timer, 5);
    keep_combo_alive(world);
}

void feel_blow(World& world, Baddie& enemy, int scraps) {
    enemy.timers.start(obj_baddie::bang_timer, 3);
    shed_scraps(world, enemy, scraps);
    shake(world, 3, 3);
    enemy.knocked(world);
}

void launch_by_punch(World& world, Baddie& enemy, const obj_player& holder) {
    // Placed before hold_at moves the enemy, so the effect is 30 in front of where it was carried.
    world.spawn(Kind::obj_bumpeffect, enemy.x + holder.xscale * 30, enemy.y);
    hold_at(enemy, holder);
    launch(world, enemy, 1, holder.xscale * 25, 0);
    // Without gravity the punched enemy flies level at 25, where a finishing blow sends it off in
    // an arc.
    enemy.grav = 0;
    enemy.flash = true;
    feel_blow(world, enemy, 1);
}

void launch_by_finishing_blow(World& world, Baddie& enemy, const obj_player& holder) {
    if (holder.shows(holder.spr_uppercutfinishingblow)) {
        launch(world, enemy, 1, 0, -25);
    } else {
        launch(world, enemy, 1, holder.xscale * 25, -6);
    }
    feel_blow(world, enemy, 3);
}

void end_piledriver(World& world, Baddie& enemy, obj_player& holder) {
    spring_from_piledriver(holder);
    hold_at(enemy, holder);
    // Takes 5 hp where the other launches take 1. Facing right, the enemy leaves at hsp 10, vsp
    // -10.
    launch(world, enemy, 5, holder.xscale * 10, -10);
    enemy.flash = true;
    shed_scraps(world, enemy, 1);
}

}  // namespace

// Runs once a step while held. The tests are separate, not a chain, so several can apply in one
// step, and a later one overrides the place or speed set by an earlier one.
void Baddie::scr_enemy_grabbed(World& world) {
    obj_player& holder = world.player(grabbedby);
    image_xscale = -holder.xscale;
    // Refilled in every held step, so that an enemy dropped or launched starts its stun with the
    // full 200.
    stunned = 200;
    holder.baddiegrabbedID = id;

    if (holder.in(state_grab)) carry_overhead(*this, holder);
    if (!holds_on(holder)) drop(*this, holder);
    // Must come before the launches, which set hsp themselves; further down it would wipe out
    // their speed.
    hsp = 0;
    if (holder.in(state_punch)) launch_by_punch(world, *this, holder);
    // The enemy is held out at 60 only for frames below 5 of the blow; after that this line no
    // longer places it.
    if (holder.in(state_finishingblow) && holder.frame < 5) hold_at(*this, holder, 60);
    if (holder.in(state_tacklecharge)) hold_at(*this, holder, 15);
    if (world.meets(*this, Kind::obj_swordhitbox)) launch_by_finishing_blow(world, *this, holder);
    if (holder.in(state_superslam) && holder.shows(holder.spr_piledriver)) {
        ride_piledriver(*this, holder);
    }
    if (holder.shows(holder.spr_piledriverland) && holder.on_last_frame()) {
        end_piledriver(world, *this, holder);
    }
    if (holder.in(state_grab) && holder.shows(holder.spr_swingding)) {
        ride_swing(*this, holder);
    }

    sprite = grabbedspr;
    frame_speed = enemy_frame_speed;
}

}  // namespace draskel
