// What every step does around the routine of the player's state.
#include "art/cast.hpp"
#include "art/effects.hpp"
#include "art/moves.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "moves/block_breaking.hpp"
#include "player/characters.hpp"
#include "player/footwork.hpp"
#include "player/movement_sounds.hpp"
#include "player/player.hpp"
#include "player/routines.hpp"
#include "player/run_reset.hpp"
#include "player/starts.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

void run_routine(World& world, obj_player& p) {
    // Noted before the call, because the routine may change the state.
    p.stepped_as = p.state;
    // The cases come from routines.def, the same list that declares the routines in routines.hpp,
    // so a state gets its routine by an entry there. A state without one does nothing here.
    switch (p.state) {
#define ROUTINE(state, routine) \
    case state:                 \
        return routine(world, p);
#include "player/routines.def"
#undef ROUTINE
        default: return;
    }
}

void forget_partner_play(const World& world, obj_player& p) {
    // A fightball lasts only while co-op is on and the player is running at mach 3 or being held;
    // thrown outlives the hold only as long as the hurt that follows it.
    if (!world.global.coop || !p.in(state_mach3, state_grabbed)) p.fightball = false;
    if (!p.in(state_hurt, state_grabbed)) p.thrown = false;
}

void drop_out_on_request(World& world, const obj_player& p) {
    // Only player 2 can drop out, and not in the middle of a fightball, which needs both players.
    if (p.is_first() || !p.key_start || !world.global.coop || p.fightball) return;
    scr_soundeffect(world, sfx_explosion);
    world.spawn(Kind::obj_dashcloud, p.x, p.y).sprite = spr_bombexplosion;
    spawn_many(world, 6, Kind::obj_baddiegibs, p.x, p.y);
    world.global.coop = false;
    // Let go any later, player 1 would be dropped where player 2 is parked.
    if (world.player1().in(state_grabbed)) world.player1().state = state_normal;
    park_player2(world);
}

void forget_finished_moves(obj_player& p) {
    if (p.grounded && !p.in(state_handstandjump)) p.suplexmove = false;
    if (!p.in(state_freefall)) p.freefallsmash = 0;
}

void mind_death(World& world, obj_player& p) {
    // The state test lets the death animation start once instead of beginning again in each step.
    if (world.global.playerhealth <= 0 && !p.in(state_gameover)) {
        p.state = state_gameover;
        p.play(p.spr_deathstart);
    }
    // The body falls out of sight before the run is reset: in a room 540 high, y has to pass 1080.
    if (p.in(state_gameover) && p.y > 2 * world.room_height()) {
        scr_playerreset(world);
        // Without a target marker, arrive leaves the players where scr_playerreset has just put
        // them.
        for (obj_player& each : world.players()) each.targetDoor = Marker::none;
        world.go_to(Room::hub_room1);
    }
}

// What is held names itself again in each of its own steps.
void mind_held_thing(const World& world, obj_player& p) {
    if (p.in(state_grab, state_superslam, state_tacklecharge)) {
        const auto* held = world.find<Creature>(p.baddiegrabbedID);
        // An enemy or a partner that has broken loose is still about, but no longer in these hands.
        if (!held || !held->in(state_grabbed)) p.state = state_normal;
    }
    // This comes after the check above, so a hold that was just broken loses its id in the same
    // step.
    if (!p.in(state_superslam, state_grab, state_mach2)) p.baddiegrabbedID = Id::none;
}

void cool_down(obj_player& p) {
    // The flag is read before the count goes down, so an anger of 3 gives exactly three angry
    // steps.
    p.angry = p.anger > 0;
    if (p.angry) --p.anger;
}

void be_sick(World& world, const obj_player& p) {
    if (!p.shows(spr_player_idlevomit, spr_player_idlevomitblood)) return;
    // Only the frames strictly between 28 and 43 bring up anything, with one drop in each step
    // spent there.
    if (p.frame <= 28 || p.frame >= 43) return;
    Instance& drop = world.spawn(Kind::obj_vomit, p.x + world.random.real(-5, 5), p.y + feet);
    if (p.shows(spr_player_idlevomitblood)) drop.sprite = spr_vomit2;
}

void show_mood(World& world, obj_player& p) {
    be_sick(world, p);
    if (!p.in(state_normal)) return;
    if (world.global.playerhealth == 1 && !world.exists(Kind::obj_sweat)) {
        world.spawn(Kind::obj_sweat, p.x, p.y);
    }
    if (p.angry) keep_effect(world, p, p.angryeffectid, Kind::obj_angrycloud);
}

void run_down_combo(Globals& global) {
    // Halves are exact in binary, so a combotime that is a multiple of 0.5 lands on 0 exactly, as
    // the next test needs: 60 lasts 120 steps. Other values would pass 0 without ending the combo.
    if (global.combotime > 0) global.combotime -= 0.5;
    if (global.combotime == 0) global.combo = 0;
}

void sparkle(World& world, const obj_player& p) {
    const Point offset{world.random.real(-25, 25), world.random.real(-25, 35)};
    world.spawn(Kind::obj_keyeffect, p.x + offset.x, p.y + offset.y);
}

void mind_blink_and_flash(obj_player& p) {
    if (!p.hurted) p.alpha = 1;
    // This runs in each step, so without the check for a running timer it would keep putting off
    // the end of the flash.
    if (p.flash && !p.timers.running(obj_player::flash_timer)) {
        p.timers.start(obj_player::flash_timer, 9);
    }
}

void set_attack_flags(obj_player& p) {
    // The three flags are worked out anew from state and sprite in each step; a value set
    // elsewhere lasts only until the next call. The bombdras state attacks without killing at
    // once, while the states added to instakillmove below kill without counting as attacking.
    const bool rams = p.in(state_tacklecharge, state_cheesedras, state_boxxeddras,
                           state_knightdrasslopes, state_knightdras, state_machroll,
                           state_skateboard, state_Sjump, state_mach2, state_freefall, state_mach3);
    p.attacking = rams || p.in(state_bombdras);
    p.instakillmove = rams ||
                      p.in(state_tumble, state_fireass, state_firemouth, state_hookshot,
                           state_cheeseball, state_climbwall, state_slipnslide) ||
                      (p.in(state_superslam) && p.shows(p.spr_piledriver)) ||
                      (p.in(state_hurt) && p.thrown);
    p.grabbing = p.in(state_punch);
}

// Each value here belongs to a few states and is cleared as soon as the player is in none of them.
// A routine can therefore be cut short at any point without cleaning up, but a new state that
// needs one of these values must be added to its list.
void forget_other_states(obj_player& p) {
    if (p.shows(p.spr_winding) && !p.in(state_normal)) p.windingAnim = 0;
    if (!p.in(state_grab)) p.swingdingbuffer = 0;
    // Rising clears it too, so that it measures only the present fall.
    if (!p.in(state_jump, state_crouchjump) || p.vsp < 0) p.fallinganimation = 0;
    if (!p.in(state_normal, state_machslide, state_freefallland)) p.facehurt = false;
    if (!p.in(state_normal, state_machslide)) p.machslideAnim = false;
    if (!p.in(state_normal)) p.idle = 0;
    if (!p.in(state_normal, state_hookshot, state_knightdrasslopes, state_handstandjump,
              state_knightdras, state_shotgun, state_jump, state_mach1, state_mach2, state_mach3,
              state_freefallprep)) {
        p.momemtum = false;
    }
    if (!p.in(state_Sjump, state_Sjumpprep)) p.a = 0;
    if (!p.in(state_mach2)) p.machpunchAnim = false;
    if (!p.in(state_jump)) {
        p.ladderbuffer = 0;
        p.stompAnim = false;
    }
}

// Anything may end a form by setting another state, so what the forms borrow is given back here.
void shed_lost_forms(obj_player& p) {
    // The two states named here set their own gravity; all others get the usual one back in each
    // step.
    if (!p.in(state_cheesedrasstick, state_portal)) p.grav = player_gravity;
    if (!p.in(state_barrelcrouch, state_barrelnormal, state_barrelmach1, state_barrelslipnslide,
              state_barrelroll, state_barrelfall, state_barrelfloat)) {
        p.barrel = false;
    }
}

bool moves_fast(const World& world, const obj_player& p) {
    return p.in(state_hookshot, state_tacklecharge, state_climbwall, state_handstandjump,
                state_machroll, state_mach2, state_machslide, state_mach3) ||
           (p.in(state_grabbed) && world.partner(p).in(state_mach3));
}

void leave_after_image(World& world, obj_player& p) {
    Attachment& image = attach(world, Kind::obj_mach3effect, p);
    image.sprite = in_character(p, p.sprite);
    image.frame = p.frame - 1;
    image.image_xscale = p.xscale;
    // Steps until the next image, counted down in trail_after_images.
    p.toomuchalarm1 = 6;
}

void trail_after_images(World& world, obj_player& p) {
    const bool fast = moves_fast(world, p);
    // The first image comes on the step in which the fast movement begins, which macheffect, still
    // holding the last step's answer, gives away. The countdown loses one in that same step, so
    // images fall on steps 0, 5, 11, 17 and so on. Once the player is slow, the count runs out
    // without leaving another.
    if (fast && !p.macheffect) leave_after_image(world, p);
    p.macheffect = fast;
    if (p.toomuchalarm1 > 0 && --p.toomuchalarm1 == 0 && fast) leave_after_image(world, p);
}

void fall_back_from_sky(obj_player& p) {
    // y grows downwards, so this is far above the room. The player comes back at the x where it
    // entered, still above the top, and falls in from there.
    if (p.y >= -800) return;
    p.x = p.roomstartx;
    p.y = -500;
    plunge(p);
    // Set after plunge, which chooses state and sprite but leaves the speed alone.
    p.vsp = 10;
}

void choose_mask(const World& world, obj_player& p) {
    const bool low =
        p.in(state_tumble, state_fireass, state_boxxeddras, state_machroll, state_Sjumpprep,
             state_crouch, state_crouchjump, state_crouchslide, state_bump, state_hurt) ||
        p.shows(p.spr_bombdrasintro, p.spr_knightdrasthunder);
    // Overlapping a solid brings the low mask even in a standing state, so a player does not stand
    // up into a ceiling.
    p.mask = low || world.meets(p, Kind::obj_solid) ? crouch_mask : standing_mask;
}

bool in_scripted_pose(const obj_player& p) {
    return p.in(state_ejected, state_gottreasure, state_gameover, state_keyget, state_comingoutdoor,
                state_victory, state_door);
}

bool at_something_to_use(const World& world, const obj_player& p) {
    const auto at = [&](Kind kind) { return world.meets(p, kind); };
    // A blocked door holds back player 1 only, and the exit gate counts only during panic.
    return (at(Kind::obj_door) && !(p.is_first() && at(Kind::obj_doorblocked))) ||
           at(Kind::obj_dresser) || at(Kind::obj_vexo) || at(Kind::obj_keydoor) ||
           (world.global.panic && at(Kind::obj_exitgate));
}

void prompt_for_up(World& world, const obj_player& p) {
    // The cheap tests come first, and an arrow that already exists prevents a second one.
    if (p.in(state_normal) && world.leads(p) && !world.exists(Kind::obj_uparrow) &&
        at_something_to_use(world, p) && scr_solid(world, p, p.x, p.y + 1)) {
        attach(world, Kind::obj_uparrow, p);
    }
}

// The states forced here win over the routine's choice, and a later one over an earlier.
void keep_house(World& world, obj_player& p) {
    forget_finished_moves(p);
    mind_death(world, p);
    mind_held_thing(world, p);
    if (p.grinding) p.state = state_grind;

    cool_down(p);
    show_mood(world, p);
    // The combo is shared by both players; counting it in both steps would run it down twice as
    // fast in co-op.
    if (p.is_first()) run_down_combo(world.global);
    if (jump_buffered(p)) ++p.input_buffer_jump;
    if (p.key_particles) sparkle(world, p);
    mind_blink_and_flash(p);
    // The flags and clean-ups from here on read the state, so they have to follow the lines above
    // that may force a new one.
    set_attack_flags(p);
    forget_other_states(p);
    shed_lost_forms(p);
    trail_after_images(world, p);
    fall_back_from_sky(p);

    choose_mask(world, p);
    p.cutscene = in_scripted_pose(p) || p.shows(p.spr_knightdrasstart, p.spr_knightdrasthunder);
    prompt_for_up(world, p);
    if (p.in(state_mach2)) keep_effect(world, p, p.speedlineseffectid, Kind::obj_speedlines);
}

bool moved_by_step(const obj_player& p) {
    // state_Sjump is left out because its routine calls scr_collide_player itself; a second call
    // would move the player twice in a step.
    return !in_scripted_pose(p) &&
           !p.in(state_titlescreen, state_portal, state_Sjump, state_timesup, state_grabbed);
}

}  // namespace

void Player::step(World& world) {
    (is_first() ? scr_getinput : scr_getinput2)(world, *this);
    // Repeated in each step outside co-op, which undoes whatever has moved player 2 and makes its
    // routine run in the parked state.
    if (!in_play(world, *this)) park_player2(world);
    run_routine(world, *this);
    // Overrides whatever the routine chose, so player 1 cannot leave this state while in that
    // room.
    if (is_first() && world.room() == Room::Realtitlescreen) state = state_titlescreen;
    // This must come before the drop-out, which is refused while fightball is set; a stale flag
    // would block it.
    forget_partner_play(world, *this);
    drop_out_on_request(world, *this);
    scr_playersounds(world);
    // Asked again because the drop-out may have ended co-op a moment ago, and player 2 must then
    // stay as parked.
    if (in_play(world, *this)) keep_house(world, *this);

    // Player 2's call matters even while it is parked: it comes after player 1's move, and takes
    // the second of two blocks on top of each other before that can stop a run.
    scr_collide_destructibles(world);
    if (moved_by_step(*this)) scr_collide_player(world, *this);
}

}  // namespace draskel
