/*
 * Removes breakable blocks by testing each player at an offset, usually its speed, and letting its
 * state decide which directions count. The checks run in a fixed order and act on the player too:
 * they can stop a rise, land a slam or start a recoil, so a later check sees what an earlier one
 * changed. Shots use break_blocks_touched instead, which tests them where they are.
 */
#include "moves/block_breaking.hpp"

#include "core/enemy.hpp"
#include "moves/weapons.hpp"
#include "objects/gimmicks.hpp"
#include "player/footwork.hpp"
#include "player/starts.hpp"

namespace draskel {

namespace {

// One block at most. True if there was one.
bool break_block(World& world, const Instance& who, Real dx, Real dy,
                 Kind kind = Kind::obj_destructibles) {
    Instance* block = world.meeting(who, kind, dx, dy);
    if (block) world.remove(*block);
    return block != nullptr;
}

void break_ahead(World& world, obj_player& p) {
    const bool ploughs = p.in(state_mach2, state_mach3, state_machroll, state_knightdrasslopes,
                              state_tumble, state_hookshot);
    // The order of the tests matters: each ploughing state breaks the block, and just mach2 goes
    // on to the punch animation.
    if (ploughs && break_block(world, p, p.hsp, 0) && p.in(state_mach2)) p.machpunchAnim = true;
    // A thrown partner flies backwards.
    if (p.in(state_hurt) && p.thrown) break_block(world, p, -p.hsp, 0);
}

void break_underfoot(World& world, const obj_player& p) {
    if (p.vsp > 0 && p.in(state_knightdras, state_superslam, state_hookshot)) {
        break_block(world, p, 0, 1);
    }
    // Needs no special move: whoever stands on such a platform sets it crumbling.
    if (Instance* cheese = world.meeting(p, Kind::obj_destructibleplatform, 0, 1)) {
        cheese->as<obj_destructibleplatform>().crumble();
    }
}

// A player on the ground counts as rising, since it keeps one step's gravity.
void break_overhead(World& world, obj_player& p) {
    const bool unstoppable = p.in(state_Sjump, state_climbwall);
    const bool butts = unstoppable || p.in(state_jump, state_fireass, state_mach2, state_mach3);
    // An ordinary jump loses its rise on the block it breaks, while the two unstoppable moves go
    // on through.
    if (butts && p.vsp <= player_gravity && break_block(world, p, 0, -1) && !unstoppable) p.vsp = 0;
}

void break_by_slam(World& world, obj_player& p) {
    if (p.vsp >= 0 && p.in(state_freefall, state_freefallland)) {
        // Looks 2 pixels beyond this step's fall, so at a vsp of 10 it tests 12 down. The big
        // block is looked for first, since break_block may remove it.
        if (world.meets(p, Kind::obj_bigdestructibles, 0, p.vsp + 2)) land_body_slam(p);
        break_block(world, p, 0, p.vsp + 2);
    }
    // Metal gives way just to a slam that has fallen for more than steps_until_smash.
    if (p.in(state_freefall) && p.freefallsmash > steps_until_smash) {
        break_block(world, p, 0, 1, Kind::obj_metalblock);
    }
}

void break_by_grab_dash(World& world, obj_player& p) {
    if (!p.in(state_handstandjump)) return;
    // Takes all the blocks in the way, where break_block would take one.
    for (Instance* block : world.all_meeting(p, Kind::obj_destructibles, p.hsp)) {
        // Asked before the removal below, while a big block still stands to be found.
        if (world.meets(p, Kind::obj_bigdestructibles, p.hsp)) {
            (p.shotgunAnim ? start_shotgun_blast : start_recoil)(world, p);
        }
        world.remove(*block);
    }
}

void break_by_thrown_enemies(World& world) {
    for (const obj_baddie& enemy : world.all<obj_baddie>()) {
        if (!enemy.thrown) continue;
        // The two directions are tested apart, so a thrown enemy can break one block beside it and
        // another above or below.
        break_block(world, enemy, enemy.hsp, 0);
        break_block(world, enemy, 0, enemy.vsp);
    }
}

}  // namespace

void scr_collide_destructibles(World& world) {
    for (obj_player& p : world.players()) {
        break_ahead(world, p);
        break_underfoot(world, p);
        break_overhead(world, p);
        break_by_slam(world, p);
        break_by_grab_dash(world, p);
        break_by_thrown_enemies(world);
    }
}

void break_blocks_touched(World& world, const Instance& shot) {
    for (Instance* block : world.all_meeting(shot, Kind::obj_destructibles)) world.remove(*block);
}

}  // namespace draskel
