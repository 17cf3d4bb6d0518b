// Poses in which the player doesn't steer. Some end by themselves; the rest wait for the door,
// fade or treasure that started them.
#include "art/cast.hpp"
#include "art/effects.hpp"
#include "core/signals.hpp"
#include "levels/passages.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/quakes.hpp"
#include "player/routines.hpp"
#include "player/starts.hpp"
#include "player/surroundings.hpp"

namespace draskel {

namespace {

constexpr int combo_for_taunt_attack = 3;

void stand_for_pose(obj_player& p) {
    p.hsp = p.mach2 = 0;
    skip_landing_pose(p);
    p.crouchAnim = true;
}

void end_pose(obj_player& p) {
    p.state = state_normal;
    p.frame = 0;
}

// The spawner lasts as long as the taunt does, so this strikes once.
void clear_screen(World& world, const obj_player& p) {
    // While the spawner exists the rest is skipped too, so an enemy that comes into view later in
    // the same taunt is spared.
    if (world.exists(Kind::obj_tauntaftereffectspawner)) return;
    world.spawn(Kind::obj_tauntaftereffectspawner, p.x, p.y);
    for (obj_baddie* enemy : enemies_in_view(world)) world.remove(*enemy);
    shake(world, 10, 30);
}

// Runs on each step that a taunt sprite shows, and clearing vsp keeps a taunt in mid-air from
// falling. The timer is lowered before it is tested: a taunttimer of 3 holds for two calls, and
// the third gives back the speed, sprite and state. Whatever starts a taunt must have filled in
// the timer and those three stored fields.
void hold_taunt(World& world, obj_player& p) {
    if (world.global.combo >= combo_for_taunt_attack) clear_screen(world, p);
    p.vsp = 0;
    if (--p.taunttimer > 0) return;
    p.movespeed = p.tauntstoredmovespeed;
    p.sprite = p.tauntstoredsprite;
    p.state = p.tauntstoredstate;
}

void fall_into_title_scene(const World& world, obj_player& p) {
    coast(p);
    if (!solid_at(world, p, 0, 1)) return;
    p.state = state_machslide;
    p.sprite = spr_player_crouchslide;
}

void slam_phone_down(World& world, obj_player& p) {
    world.global.panic = true;
    // Changing the sprite also ends the phone pose that led here, so holding the key can't spawn
    // the debris again on the next step.
    p.play(p.spr_bossintro);
    world.spawn(Kind::obj_debris, p.x, p.y).play(spr_phonedebris);
}

}  // namespace

// A door starts its own fade; a pizza box waits for the player to be inside.
void scr_player_door(World& world, obj_player& p) {
    stand_for_pose(p);
    play_out_and_hold(p);
    if (finished(p, p.spr_downpizzabox) || finished(p, p.spr_uppizzabox)) start_fade(world);
}

void scr_player_comingoutdoor(World&, obj_player& p) {
    stand_for_pose(p);
    if (p.on_last_frame()) {
        p.state = state_normal;
        p.movespeed = 0;
        p.alpha = 1;
    }
    show(p, p.spr_walkfront);
}

void scr_player_victory(World& world, obj_player& p) {
    stand_for_pose(p);
    if (world.meets(p, Kind::obj_keydoor)) p.sprite = p.spr_victory;
    // Tested second, so the gate wins if the player touches both. Touching neither keeps the
    // sprite the player came in with.
    if (world.meets(p, Kind::obj_startgate)) p.sprite = p.spr_entergate;
    play_out_and_hold(p);
}

void scr_player_keyget(World&, obj_player& p) {
    stand_for_pose(p);
    come_to_rest(p);
    show(p, p.spr_keyget);
    if (p.on_last_frame()) end_pose(p);
}

void scr_player_gottreasure(World&, obj_player& p) {
    p.mach2 = 0;
    show(p, p.spr_gottreasure, 0.2);
}

void scr_player_portal(World& world, obj_player& p) {
    p.mach2 = 0;
    // Holds the player here until the entrance animation is over, so the fade appears only then.
    if (!finished(p, spr_pizzaportalentrancestart)) return;
    world.spawn(Kind::obj_pizzaportalfade, p.x, p.y);
    plunge(p);
}

void scr_player_titlescreen(World&, obj_player& p) {
    if (p.is_first()) p.targetDoor = Marker::A;
    show(p, spr_player_idle);
}

// The sprite says which pose this is.
void scr_player_backbreaker(World& world, obj_player& p) {
    p.mach2 = 0;
    p.landAnim = false;
    if (p.shows(spr_player_machfreefall)) {
        fall_into_title_scene(world, p);
    } else {
        // Has to come before hold_taunt, which puts back the stored movespeed on the taunt's last
        // step. Clearing it afterwards would lose the speed the player had before taunting.
        p.hsp = p.movespeed = 0;
    }

    // The older level list can change the character in mid-taunt.
    if (p.shows(p.spr_taunt, spr_playerN_taunt)) hold_taunt(world, p);
    if (p.shows(spr_player_phoneidle) && p.key_jump) slam_phone_down(world, p);
    // These end by state alone and leave the frame where it is, whereas end_pose below also
    // rewinds it.
    if (p.on_last_frame() &&
        p.shows(spr_player_levelcomplete, spr_playerN_victory, p.spr_bossintro)) {
        p.state = state_normal;
    }
    if (finished(p, spr_player_bossintro)) end_pose(p);
    p.frame_speed = usual_pace;
}

void scr_player_bossintro(World& world, obj_player& p) {
    p.hsp = 0;
    p.xscale = 1;
    p.hurted = false;
    // A pace of 0 freezes the last frame, so the animation can't start over while the television
    // still shows its text. Leaving the pose therefore has to pass a pace to play, or the idle
    // sprite would stay frozen as well.
    p.frame_speed = finished(p, spr_player_levelcomplete) ? 0 : usual_pace;
    if (p.shows(spr_player_levelcomplete) && !world.tv().showtext) {
        p.state = state_normal;
        p.movespeed = 0;
        p.play(p.spr_idle, usual_pace);
    }
}

void scr_player_stunned(World&, obj_player& p) {
    p.hsp = p.movespeed = 0;
    reel(p);
    p.frame_speed = usual_pace;
    if (p.on_last_frame()) {
        p.state = state_normal;
        p.play(p.spr_idle);
    }
}

}  // namespace draskel
