// The knight, with the stone that holds its sword and the bolt that dubs it.
#include "art/effects.hpp"
#include "art/moves.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "moves/forms.hpp"
#include "moves/plodding.hpp"
#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/quakes.hpp"
#include "player/routines.hpp"
#include "player/surroundings.hpp"
#include "player/trails.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Built anew each step from the player's own sprites, since these differ between players, unlike
// the fixed set the cheese uses.
Plodder knight_poses(const obj_player& p) {
    return {p.spr_knightdrasidle, p.spr_knightdraswalk, p.spr_knightdrasjumpstart,
            p.spr_knightdrasjump, p.spr_knightdrasfall, p.spr_knightdrasland};
}

// On the ground a knight that may not be steered stands still. In the air it keeps its speed and
// steering.
void clank_along(const Plodder& knight, obj_player& p) {
    if (knight.steerable(p)) {
        read_steering(p);
        p.hsp = p.steer * p.movespeed;
    } else if (p.grounded) {
        p.hsp = p.steer = 0;
    }
}

// The quake comes only from a landing in the fall pose. The jump therefore passes into the fall
// first, and the thunder pose is spared so that it is not cut short in the air.
void fall_and_quake(World& world, const Plodder& knight, obj_player& p) {
    chain(p, knight.jump, knight.fall);
    if (!p.grounded && !p.shows(knight.jump, p.spr_knightdrasthunder)) p.sprite = knight.fall;
    if (landed(p) && p.shows(knight.fall)) {
        quake(world, {.hop = 7, .reaches_air = true});
        scr_soundeffect(world, sfx_groundpound);
        world.spawn(Kind::obj_landcloud, p.x, p.y);
        p.play(knight.land);
    }
    chain(p, knight.land, knight.idle);
}

void slip_downhill(const World& world, obj_player& p) {
    face_downhill(world, p);
    p.state = state_knightdrasslopes;
    p.sprite = p.spr_knightdrasdownslope;
}

void call_down_thunder(World& world, const obj_player& p) {
    const bool sword_raised = p.shows(p.spr_knightdrasstart) && p.whole_frame() == 4;
    // The bolt starts 600 above the player and falls by 15 a step, so it covers that height in 40
    // steps.
    if (sword_raised) world.spawn(Kind::obj_thunder, p.x, p.y - 600);
}

// The other characters' armour is in four pieces with a sprite of its own. The knight is then
// thrown back against the way it faces.
void crash_out_of_armour(World& world, obj_player& p) {
    if (p.is_draskel()) {
        shed_armour(world, p);
    } else {
        shed_pieces(world, p, Kind::obj_knightdebris, 4, spr_playerN_knightarmor);
    }
    scr_soundeffect(world, sfx_wallbump);
    scr_soundeffect(world, sfx_loseknight);
    knock_out_of_form(p, -p.xscale);
}

// Its sword is back as soon as the armour is lost.
struct obj_swordstone : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_swordstone;

    Id ID = Id::none;  // its grab marker

    void create(World& world) override { mark(world); }
    void mark(World& world) { ID = world.spawn(Kind::obj_grabmarker, x, y - 20).id; }

    // Keeps one grab marker above the stone while the sword is there and none while it is taken.
    // The marker is looked up by its id every step, so one that has vanished is replaced. Only the
    // first player's armour counts.
    void step(World& world) override {
        const bool taken = armoured(world.player1());
        sprite = taken ? spr_swordstonetaken : spr_swordstone;
        Instance* marker = world.find(ID);
        if (taken && marker) world.remove(*marker);
        if (!taken && !marker) mark(world);
    }

    void touch(World& world, obj_player& p) override {
        // The sprite set in step doubles as the record of whether the sword is still there. It can
        // be pulled only by a grab dash along the ground.
        if (!shows(spr_swordstone) || !p.grounded || !p.in(state_handstandjump)) return;
        scr_soundeffect(world, sfx_swordstone);
        world.global.KAVOknighttaken = true;
        frame = 1;
        p.state = state_knightdras;
        p.play(p.spr_knightdrasstart, usual_pace);
        p.hsp = p.movespeed = 0;
    }
};

struct obj_thunder : Touchable<> {
    static constexpr Kind own_kind = Kind::obj_thunder;

    void create(World&) override { vspeed = 15; }

    // It may well begin above the room.
    void outside_room(World& world) override {
        // Only leaving by the bottom removes the bolt, so one called near the top of a room still
        // comes down.
        if (y > world.room_height()) world.remove(*this);
    }

    // The bolt is spent on the first player it meets. The pose it gives ends in
    // scr_player_knightdras, which chains it to idle.
    void touch(World& world, obj_player& p) override {
        p.play(p.spr_knightdrasthunder);
        scr_soundeffect(world, sfx_thunder);
        shake(world, 10, 30);
        world.remove(*this);
    }
};

}  // namespace

void scr_player_knightdras(World& world, obj_player& p) {
    const Plodder knight = knight_poses(p);
    // Not yet `hurted`, so an explosion can still take the armour off.
    p.timers.start(obj_player::blink_timer, 2);
    // Started again at 60 on each step, so the protection outlasts the form for a while.
    p.timers.start(obj_player::protection_timer, 60);
    world.global.KAVOknighttaken = true;

    clank_along(knight, p);
    control_form_jump(p);
    slow_after_turn(p, 0);
    stand_or_walk(p, knight.idle, knight.walk);
    knight.wind_up_jump(p);
    if (knight.take_off(p)) scr_soundeffect(world, sfx_jumpup);
    fall_and_quake(world, knight, p);

    face_steering(p);
    // The thunder pose has to finish before a slope can take hold, because slipping replaces the
    // sprite.
    if (!p.shows(p.spr_knightdrasthunder) && scr_slope(world, p)) slip_downhill(world, p);
    speed_up_while_steering(p, 6);
    p.frame_speed = p.steer != 0 && p.hsp != 0 ? heavy_gait.pace(p.movespeed) : usual_pace;

    call_down_thunder(world, p);
    chain(p, p.spr_knightdrasthunder, knight.idle);
    raise_footstep_dust(world, p);
}

void scr_player_knightdrasslopes(World& world, obj_player& p) {
    blink_and_protect(p);
    coast(p);
    // This tests the pose from the previous step, before the next line updates it. The speed is
    // thus held at 15 all the way down and once more on the step that leaves the slope.
    if (p.shows(p.spr_knightdrasdownslope)) p.movespeed = 15;
    p.sprite = scr_slope(world, p) ? p.spr_knightdrasdownslope : p.spr_knightdrascharge;

    // Breakable things in the way do not cost the knight its armour, but any other obstacle does.
    if (blocked(world, p, sign(p.hsp)) && !breakable_at(world, p, sign(p.hsp))) {
        crash_out_of_armour(world, p);
    }
    // On a slope the pose is never the charge, so the knight can return to walking only on level
    // ground with its speed used up.
    if (p.movespeed <= 0 && p.shows(p.spr_knightdrascharge)) {
        p.state = state_knightdras;
        p.sprite = p.spr_knightdrasidle;
    }
    p.frame_speed = 0.4;
}

void add_knighthood(KindTable& kinds) {
    kinds.add<obj_swordstone>({.sprite = spr_swordstone, .depth = 1});
    kinds.add(Kind::obj_grabmarker, {.sprite = spr_grabicon});
    kinds.add<obj_thunder>({.sprite = spr_thunder, .depth = -8});
}

}  // namespace draskel
