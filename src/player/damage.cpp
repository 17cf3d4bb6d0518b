/*
 * Decides whether a hazard hurts a player and what that costs. scr_hurtplayer asks can_be_hurt
 * first, then knock_back sets hurted, which turns further touches away for as long as the flag
 * stands. After that the player loses a weapon or, without one, points. Hurtboxes come in through
 * touch, but state_bombdras is exempt there, so the spike looks for such players itself in each
 * step and explodes them.
 */
#include "player/damage.hpp"

#include <algorithm>

#include "art/moves.hpp"
#include "coop/partners.hpp"
#include "core/signals.hpp"
#include "enemies/deaths.hpp"
#include "moves/forms.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

constexpr int hurt_cost = 100;

bool can_be_hurt(const obj_player& p) {
    return !p.hurted && !p.cutscene &&
           !p.in(state_hurt, state_tumble, state_cheesedras, state_cheesedrasstick,
                 state_boxxeddras, state_knightdras, state_knightdrasslopes, state_bombdras);
}

// The backup goes first.
void lose_weapon(World& world, obj_player& p) {
    // Player 1's character picks the sprite, whichever player loses the weapon.
    throw_corpse(world, p, world.player1().is_draskel() ? spr_shotgunback : spr_minigunfall);
    (p.backupweapon ? p.backupweapon : p.shotgunAnim) = false;
}

struct obj_spike : obj_hurtbox {
    static constexpr Kind own_kind = Kind::obj_spike;

    void step(World& world) override {
        for (obj_player& p : world.players()) {
            if (p.in(state_bombdras) && !p.hurted && touches(p)) {
                scr_soundeffect(world, sfx_bombexplode);
                explode_at(world, p);
            }
        }
    }
};

}  // namespace

void scr_hurtplayer(World& world, obj_player& p, const Instance& hazard) {
    if (!can_be_hurt(p)) return;
    scr_soundeffect(world, sfx_hurt);
    yield_lead(world, p);
    knock_back(world, p, hazard);
    if (p.shotgunAnim) {
        lose_weapon(world, p);
    } else {
        lose_points(world, p);
    }
}

void knock_back(World& world, obj_player& p, const Instance& hazard) {
    // Recovery is started at 60 and protection at 120, so protection is set to outlast the
    // recovery.
    p.timers.start(obj_player::recovery_timer, 60);
    p.timers.start(obj_player::protection_timer, 120);
    p.hurted = true;
    p.flash = true;
    p.state = state_hurt;
    p.play(hazard.image_xscale == p.xscale ? p.spr_hurtjump : p.spr_hurt);
    p.movespeed = 8;
    p.vsp = -5;
    world.spawn(Kind::obj_spikehurteffect, p.x, p.y);
}

void lose_points(World& world, const obj_player& p, int pieces) {
    ++world.global.hurtcounter;
    // The total stops at zero: 150 leaves 50 and scatters the pieces, while 60 leaves 0 and
    // scatters none, though hurtcounter still goes up.
    world.global.collect = std::max(world.global.collect - hurt_cost, 0);
    if (world.global.collect > 0) spawn_many(world, pieces, Kind::obj_pizzaloss, p.x, p.y);
}

void add_hurtboxes(KindTable& kinds) {
    kinds.add(Kind::obj_hurtbox, obj_hurtbox{}, {});
    kinds.add<obj_spike>(
        {.parent = Kind::obj_hurtbox, .sprite = spr_spike, .depth = 1, .fixed = true});
}

}  // namespace draskel
