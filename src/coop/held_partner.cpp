// A held player follows the holder's state, sprite and frame, much as a held enemy does.
#include "core/signals.hpp"
#include "enemies/deaths.hpp"
#include "moves/carrying.hpp"
#include "player/routines.hpp"

namespace draskel {

namespace {

// The protection timer is set to twice the recovery timer, so 60 is still left on it when recovery
// ends. The callers set thrown and the speeds after this.
void tumble_free(obj_player& p, const obj_player& holder) {
    hold_at(p, holder);
    p.state = state_hurt;
    p.timers.start(obj_player::recovery_timer, 60);
    p.timers.start(obj_player::protection_timer, 120);
}

void get_mashed(World& world, obj_player& p, obj_player& holder) {
    keep_combo_alive(world);
    holder.play(world.random.pick({holder.spr_suplexmash1, holder.spr_suplexmash2,
                                   holder.spr_suplexmash3, holder.spr_suplexmash4}));
    shed_scraps(world, p, 1);
    p.flash = true;
    shake(world, 3, 3);
}

// The hurt state turns the speed into a flight away from the holder.
void take_finishing_blow(World& world, obj_player& p, const obj_player& holder) {
    // The sprite picks the launch: the uppercut sends the victim straight up at -25 with no
    // movespeed, and other blows send them off at 25 with a lift of -6.
    const bool uppercut = holder.shows(holder.spr_uppercutfinishingblow);
    shed_scraps(world, p, 3);
    shake(world, 3, 3);
    tumble_free(p, holder);
    p.thrown = true;
    p.movespeed = uppercut ? 0 : 25;
    p.vsp = uppercut ? -25 : -6;
}

void take_piledriver(World& world, obj_player& p, obj_player& holder) {
    spring_from_piledriver(holder);
    shed_scraps(world, p, 1);
    tumble_free(p, holder);
    p.thrown = p.flash = true;
    p.hsp = holder.xscale * 10;
    p.vsp = -10;
}

}  // namespace

// The holder's state is tested afresh on each call, and the steps are not exclusive: a later one
// overwrites what an earlier one did to position, state or sprite.
void scr_player_grabbed(World& world, obj_player& p) {
    obj_player& holder = world.partner(p);
    // Mach3 alone is not a hold: the fightball flag must be up too, or the release below depends
    // on holds_on alone.
    const bool rolling = holder.in(state_mach3) && holder.fightball;
    // Outside a ball the held player faces the holder. In a ball they keep the direction that
    // start_fight_ball copied from the runner.
    if (!p.fightball) p.xscale = -holder.xscale;
    holder.baddiegrabbedID = p.id;

    if (rolling) hold_at(p, holder);
    if (holder.in(state_grab, state_tacklecharge)) carry_overhead(p, holder);
    // key_slap is the held key, but get_mashed changes the holder's sprite, so holding it down
    // gives no further hit until spr_grab shows again.
    if (holder.key_slap && holder.shows(holder.spr_grab)) get_mashed(world, p, holder);
    if (!holds_on(holder) && !rolling) {
        tumble_free(p, holder);
        p.frame = 0;
    }
    if (holder.in(state_finishingblow) && holder.frame < 5) hold_at(p, holder, 60);
    if (world.meets(p, Kind::obj_swordhitbox)) take_finishing_blow(world, p, holder);

    // Only player 1 passes in front of the holder, and only in the swing.
    const int own_depth = p.depth;
    if (holder.in(state_superslam) && holder.shows(holder.spr_piledriver))
        ride_piledriver(p, holder);
    // Undoes any change of depth by ride_piledriver, for either player.
    p.depth = own_depth;
    if (holder.in(state_grab) && holder.shows(holder.spr_swingding)) ride_swing(p, holder);
    if (!p.is_first()) p.depth = own_depth;

    if (holder.shows(holder.spr_piledriverland) && holder.on_last_frame()) {
        take_piledriver(world, p, holder);
    }
    // Chosen last, so it replaces whatever sprite the steps above have left.
    p.sprite = holder.in(state_mach3) ? p.spr_fightball : p.spr_hurt;
    if (holder.in(state_mach3)) p.frame = holder.frame;
    p.frame_speed = 0.4;
}

}  // namespace draskel
