// The enemies that attack from a distance.
#include "art/enemies.hpp"
#include "core/signals.hpp"
#include "enemies/missiles.hpp"
#include "enemies/thrower.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

using enum Trigger::Target;

constexpr Breed tough{.hp = 5, .bird_threshold = 40};
constexpr Breed timid{.scare_reach = 400};
// With no speed these stay where they are, and both users throw without a target.
constexpr Breed rooted{.hp = 2, .movespeed = 0, .bird_threshold = 40};

// Shared by the pedal bin and the mincer, which differ in their sprite alone. It is constexpr
// because obj_invtrash keeps the result as a compile-time constant.
constexpr Throw cheese_ball(Sprite throw_sprite) {
    return {.reset_timer = 100,
            .throw_sprite = throw_sprite,
            .missile = Kind::obj_cheeseball,
            .offset = {6, -6},
            .speed = {5, -4}};
}

// No entry sprite is given, so its walk or idle sprite plays on until frame 2, when the knife
// leaves and the throwing sprite appears. It does not need the ground and can throw in mid-air.
// With no vertical speed the knife goes straight at a player within 20 pixels of its height.
Thrower knife_block() {
    return {tough,
            {.idle = spr_robot_idle,
             .walk = spr_robot_walk,
             .stunned = spr_robot_stun,
             .dead = spr_robot_dead},
            {.target = player1, .sound = sound_enemythrow},
            {.throw_sprite = spr_robot_throw, .missile = Kind::obj_robotknife, .speed = {5, 0}}};
}

// The throwing sprite runs from the start and the missile leaves on frame 8, which gives the
// player time to see it coming. No speed is set, as the projectile moves by its own facing.
Thrower chilli() {
    return {tough,
            {.idle = spr_kentukykenny_idle,
             .walk = spr_kentukykenny_walk,
             .stunned = spr_kentukykenny_stun,
             .dead = spr_kentukykenny_dead},
            {.target = player1, .needs_ground = true, .entry_sprite = spr_kentukykenny_throw},
            {.throw_frame = 8,
             .throw_sprite = spr_kentukykenny_throw,
             .missile = Kind::obj_kentukykenny_projectile}};
}

// Aims at either player, but leaves one in state_bombdras alone. The bomb is lobbed: facing left
// it starts at -10 and -8, up and away from the thrower.
Thrower avocado() {
    return {timid,
            {.idle = spr_pizzagoblin_idle,
             .walk = spr_pizzagoblin_walk,
             .stunned = spr_pizzagoblin_stun,
             .scared = spr_pizzagoblin_scared,
             .dead = spr_pizzagoblin_dead},
            {.target = either_player,
             .spares = [](const obj_player& p) { return p.in(state_bombdras); },
             .needs_ground = true},
            {.throw_sprite = spr_pizzagoblin_throw,
             .missile = Kind::obj_pizzagoblinbomb,
             .speed = {10, -8}}};
}

// Spares both armoured states, since its bolt gives nothing new to a knight. It throws from its
// walk and not from idle, with six frames of warning and half the usual wait of 200.
Thrower ice_cream_wizard() {
    return {timid,
            {.idle = spr_pizzard_walk,
             .stunned = spr_pizzard_stun,
             .scared = spr_pizzard_stun,
             .dead = spr_pizzard_dead},
            {.target = either_player,
             .spares =
                 [](const obj_player& p) { return p.in(state_knightdras, state_knightdrasslopes); },
             .needs_ground = true,
             .from_idle = false,
             .entry_sprite = spr_pizzard_shoot},
            {.throw_frame = 6,
             .reset_timer = 100,
             .throw_sprite = spr_pizzard_shoot,
             .missile = Kind::obj_pizzard_bolt}};
}

// Spits without looking for anyone, each time its wait of 100 is over. The spike rises at 6
// against a gravity of 0.4, so it climbs for about 15 steps before it falls.
Thrower blue_cheese() {
    return {
        rooted,
        {.idle = spr_spitcheese_idle, .stunned = spr_spitcheese_stun, .dead = spr_spitcheese_dead},
        {.target = nobody},
        {.reset_timer = 100,
         .throw_sprite = spr_spitcheese_spit,
         .missile = Kind::obj_spitcheesespike,
         .offset = {6, -6},
         .speed = {5, -6}}};
}

// A coconut that eats bananas and tosses the peels over its shoulder.
struct obj_swedishmonkey : Thrower {
    static constexpr Kind own_kind = Kind::obj_swedishmonkey;

    // The speed of -4 is what sends the peel behind it: facing right, the peel leaves to the left.
    // It eats for 15 frames first, and takes no notice of where the players are.
    obj_swedishmonkey()
        : Thrower(timid,
                  {.idle = spr_swedishmonkey_idle,
                   .walk = spr_swedishmonkey_walk,
                   .stunned = spr_swedishmonkey_stun,
                   .scared = spr_swedishmonkey_scared,
                   .dead = spr_swedishmonkey_dead},
                  {.target = nobody, .needs_ground = true, .entry_sprite = spr_swedishmonkey_eat},
                  {.throw_frame = 15,
                   .throw_sprite = spr_swedishmonkey_eat,
                   .missile = Kind::obj_slipnslide,
                   .speed = {-4, -5}}) {}

    // The new peel gets its id before the count, so it is included and starts at 1, while the
    // earlier peels of this monkey go up by one. obj_slipnslide::step() uses the number to clear
    // away the oldest. Peels of other monkeys are not touched.
    void let_fly(World& world, Instance& missile) override {
        missile.as<obj_slipnslide>().baddieID = id;
        for (obj_slipnslide& peel : world.all<obj_slipnslide>()) {
            if (peel.baddieID == id) ++peel.banana;
        }
    }
};

// A potato with one enormous boot. What it throws is its foot.
struct obj_drasgoblin : Thrower {
    static constexpr Kind own_kind = Kind::obj_drasgoblin;

    // Its reach is short and tall, 80 by 100 in place of 400 by 20, as the kick has to land on
    // someone close by. wind_up() starts on frame 0 and the throw is due on frame 0, so the hitbox
    // is there as soon as the kick begins and lasts for as long as the state does.
    obj_drasgoblin()
        : Thrower(timid,
                  {.idle = spr_drasgoblin_walk,
                   .stunned = spr_drasgoblin_stun,
                   .scared = spr_drasgoblin_scared,
                   .dead = spr_drasgoblin_dead},
                  {.target = player1,
                   .reach_x = 80,
                   .reach_y = 100,
                   .spares = [](const obj_player& p) { return p.in(state_tumble); },
                   .needs_ground = true,
                   .from_idle = false,
                   .entry_sprite = spr_drasgoblin_kick},
                  {.throw_frame = 0,
                   .reset_timer = 100,
                   .throw_sprite = spr_drasgoblin_kick,
                   .missile = Kind::obj_drasgoblin_kickhitbox}) {}

    void act(World& world) override {
        Thrower::act(world);
        // A small hop in the middle of the kick. The frame can last several steps, and asking for
        // the ground keeps it from being pushed up again once it is in the air.
        if (grounded && in(state_enemythrow) && whole_frame() == 3) vsp = -5;
    }

    void let_fly(World&, Instance& missile) override {
        // The box finds its kicker by this id. Left at Id::none it would follow nobody and be
        // removed at its next begin_step().
        missile.as<obj_drasgoblin_kickhitbox>().baddieID = id;
    }
};

// A pedal bin that coughs up cheese balls. Rooms need it, so it never stays dead.
struct obj_trash : Thrower {
    static constexpr Kind own_kind = Kind::obj_trash;

    obj_trash()
        : Thrower(rooted,
                  {.idle = spr_trash_idle, .stunned = spr_trash_stun, .dead = spr_trash_dead},
                  {.target = nobody}, cheese_ball(spr_trash_throw)) {
        // Set in the constructor, so that every bin has it from the start, however it came to be
        // made.
        important = true;
    }

    void wind_up(World& world) override {
        Thrower::wind_up(world);
        // The sound is played here and not through the trigger, so that a bin does not start it
        // over one that is still sounding.
        sound_unless_playing(world, sound_enemythrow);
    }
};

// A mincer bolted to the floor. It is no enemy to be fought, only a source of cheese balls.
struct obj_invtrash : Instance {
    static constexpr Kind own_kind = Kind::obj_invtrash;
    static constexpr Throw pitch = cheese_ball(spr_invtrash_throw);

    int bombreset = 0;

    // Faces left, so release() mirrors the throw: the ball starts 6 to the left and 6 up, with
    // speeds of -5 and -4.
    void create(World&) override { image_xscale = -1; }

    void step(World& world) override {
        if (bombreset > 0) --bombreset;
        // Both tests are needed. In the frames before the release `bombreset` is still 0, and
        // without the look at the sprite the animation would start afresh at each step.
        if (bombreset == 0 && shows(spr_invtrash_idle)) {
            scr_soundeffect(world, sound_enemythrow);
            play(pitch.throw_sprite);
        }
        if (!shows(pitch.throw_sprite)) return;
        // On frame 2 the ball goes and the wait becomes 100, so the remaining steps of that frame
        // release nothing. The count runs on while the animation finishes.
        if (bombreset == 0 && whole_frame() == pitch.throw_frame) {
            release(world, *this, pitch);
            bombreset = pitch.reset_timer;
        }
        // Back to idle, without which the first test could not start another round.
        if (on_last_frame()) sprite = spr_invtrash_idle;
    }
};

}  // namespace

// The first five are plain Throwers that differ in their tables alone. The next three have types
// of their own because they override a step of the throw, and the mincer is added directly since
// it is no baddie.
void add_throwers(KindTable& kinds) {
    add_baddie(kinds, Kind::obj_robot, knife_block());
    add_baddie(kinds, Kind::obj_kentukykenny, chilli());
    add_baddie(kinds, Kind::obj_pizzagoblin, avocado());
    add_baddie(kinds, Kind::obj_pizzard, ice_cream_wizard());
    add_baddie(kinds, Kind::obj_spitcheese, blue_cheese());
    add_baddie<obj_swedishmonkey>(kinds);
    add_baddie<obj_drasgoblin>(kinds);
    add_baddie<obj_trash>(kinds);
    kinds.add<obj_invtrash>({.sprite = spr_invtrash_idle});
}

}  // namespace draskel
