/*
 * Settles body contact between a player and a heavyweight by writing state, speed and facing on
 * both sides. The rules put an enemy into its stun but leave the length of it to the caller, who
 * sets stunned afterwards. They test the present states, so when several are tried in turn, an
 * earlier one can rule out a later one.
 */
#include "enemies/brawl.hpp"

#include "core/signals.hpp"
#include "enemies/collision_box.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void floor_with_a_hop(Baddie& enemy, const obj_player& p) {
    enemy.state = state_stun;
    // Turning to the player first makes the recoil carry the enemy away from them.
    enemy.face(p);
    enemy.recoil(3, 5);
}

void rebound(obj_player& p, State state) {
    p.state = state;
    p.hsp = -p.xscale * 4;
    p.vsp = -4;
    p.frame = 0;
}

void thump(World& world, obj_player& p) {
    scr_soundeffect(world, sound_tackleenemy);
    world.spawn(Kind::obj_bumpeffect, p.x, p.y);
    p.machpunchAnim = true;
}

}  // namespace

bool brawl_stomp(World& world, Baddie& enemy, obj_player& p) {
    // Since y grows downwards, this asks for a player who is above the enemy and falling.
    if (!p.in(state_jump) || p.attacking || p.y >= enemy.y || p.vsp <= 0) return false;
    scr_soundeffect(world, sound_stomp);
    floor_with_a_hop(enemy, p);
    enemy.frame = 0;
    bounce_off_head(world, p);
    p.sprite = p.spr_stompprep;
    return true;
}

bool brawl_tackle(World& world, Baddie& enemy, obj_player& p) {
    if (!p.in(state_mach1)) return false;
    thump(world, p);
    floor_with_a_hop(enemy, p);
    rebound(p, state_tackle);
    return true;
}

void brawl_run_over(World& world, Baddie& enemy, obj_player& p) {
    thump(world, p);
    enemy.state = state_stun;
    enemy.hsp = p.xscale;
    enemy.vsp = -10;
    enemy.frame = 0;
}

bool brawl_bump(Baddie& enemy, obj_player& p) {
    if (p.attacking || p.grabbing || p.in(state_tackle, state_hurt) || p.y < enemy.y ||
        enemy.in(state_stun)) {
        return false;
    }
    // With the player at 100 and the enemy at 120, the player turns right and bounces left at 4,
    // and the enemy faces left and recoils right at 4.
    if (enemy.x != p.x) p.xscale = sign(enemy.x - p.x);
    rebound(p, state_bump);
    enemy.image_xscale = -p.xscale;
    enemy.recoil(4, 4);
    // Left in its walk, it would have its hsp overwritten by scr_enemy_walk in the next step, and
    // the push would be lost.
    if (enemy.in(state_walk)) enemy.state = state_idle;
    return true;
}

bool struck_by_weapon(const World& world, const Instance& enemy) {
    return world.meets(enemy, Kind::obj_bombexplosion) ||
           world.meets(enemy, Kind::obj_shotgunbullet) || world.meets(enemy, Kind::obj_swordhitbox);
}

}  // namespace draskel
