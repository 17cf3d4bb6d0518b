/*
 * Puts the shared state and both players back to the start of a run, and parks player 2 when it is
 * not wanted. The reset clears modes and clocks first, then winnings, and the players' own fields
 * last. Parking is also used alone, by the player's step and when player 2 drops out.
 */
#include "player/run_reset.hpp"

#include "core/achievements.hpp"
#include "core/toppins.hpp"
#include "player/footwork.hpp"

namespace draskel {

namespace {

void end_modes_and_clocks(World& world) {
    world.remove_all(Kind::obj_endlevelfade);
    world.remove_all(Kind::obj_vexoexe);
    world.remove_all(Kind::obj_timesup);

    Globals& global = world.global;
    global.panic = global.vexochallenge = global.timeattack = global.miniboss = false;
    global.wave = global.maxwave = 0;
    global.minutes = 1;
    global.seconds = 59;
    global.taminutes = global.taseconds = 0;
    world.timeattack().stop = false;
    world.camera().ded = false;
}

void forget_winnings(World& world) {
    Globals& global = world.global;
    global.playerhealth = 5;
    global.collect = global.collectN = global.pizzacoin = 0;
    global.combo = 0;
    global.combotime = 0;
    global.secretfound = global.hurtcounter = 0;
    global.key_inv = global.treasure = false;
    // follows is a pointer to a member of Globals, so the table of toppins decides which flags are
    // cleared; a new entry needs no change here.
    for (const Toppin& toppin : toppins) global.*toppin.follows = false;
    global.toppintotal = 1;
    global.saveroom.clear();
    global.baddieroom.clear();

    obj_tv& tv = world.tv();
    tv.shownranka = tv.shownrankb = tv.shownrankc = false;
}

// Leaves the state alone, which scr_playerreset sets itself, because only there is it known
// whether player 2 plays on.
void start_afresh(obj_player& p) {
    // Otherwise a blink, a recovery or the death trail of the old run would go on into the new
    // one.
    p.timers.stop_all();
    p.x = p.backtohubstartx;
    p.y = p.backtohubstarty;
    p.visible = true;
    p.box = false;
    // A portal leads back only to a treasure found in this run, never to one of a run before.
    p.treasure_room = {};

    p.grav = player_gravity;
    p.hsp = p.vsp = p.mach2 = 0;
    p.xscale = p.dir = 1;
    p.yscale = 1;
    p.momemtum = p.jumpstop = p.grinding = p.suplexmove = false;
    // Starts the count at its limit, so that a jump pressed in the last run is not still waiting.
    p.input_buffer_jump = jump_buffer_steps;
    p.ladderbuffer = 0;

    p.jumpAnim = p.crouchAnim = true;
    p.landAnim = p.machslideAnim = p.stompAnim = p.machpunchAnim = p.punch = p.steppy = false;
    p.a = p.idle = p.windingAnim = p.fallinganimation = p.toomuchalarm1 = 0;
    p.idleanim = 0;

    p.attacking = p.instakillmove = p.grabbing = p.cutscene = false;
    p.hurted = p.flash = p.key_particles = false;
    p.shotgunAnim = p.backupweapon = p.barrel = p.angry = false;
    p.anger = 0;
    p.bombdrastimer = 100;
}

}  // namespace

void scr_playerreset(World& world) {
    end_modes_and_clocks(world);
    park_player2(world);
    world.music().fadeoff = 0;
    world.audio.stop_all();
    forget_winnings(world);
    load_achievements(world);
    world.player1().state = state_normal;
    // In co-op the parked pose would hold player 2 still for the whole of the next run.
    if (world.global.coop) world.player2().state = state_normal;
    // Comes after the parking and moves player 2 to its own start as well. In co-op it belongs
    // there; otherwise its next step parks it again.
    for (const int number : {1, 2}) start_afresh(world.player(number));
}

// Called in each step outside co-op, so it has to stay harmless when repeated. The empty mask
// lasts until choose_mask gives player 2 a new one, in its first step back in play.
void park_player2(World& world) {
    obj_player& second = world.player2();
    second.x = -1000;
    second.y = 500;
    second.state = state_titlescreen;
    // Gimmicks move both players at once; with no mask it touches nothing wherever they put it.
    second.mask = {};
    world.player1().spotlight = true;
    world.player1().depth = -7;
    second.depth = -6;
    world.remove_all(Kind::obj_coopflag);
    world.remove_all(Kind::obj_cooppointer);
}

}  // namespace draskel
