/*
 * Supplies the shared steps of an enemy's death: corpse, scraps, sounds, shaking, the record of
 * the defeat and the combo reward. An ordinary death is put together by the caller from cry_out,
 * fall_apart and score_kill, while die_with_fanfare runs the whole louder one itself. Both count
 * kills through extend_combo, so they share one combo and one timer in world.global. The defeat
 * goes into baddieroom, which the louder path checks first, so the same enemy can't pay twice
 * there.
 */
#include "enemies/deaths.hpp"

#include <algorithm>

#include "art/enemies.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "objects/collectibles.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

struct obj_sausageman_dead : Body {
    static constexpr Kind own_kind = Kind::obj_sausageman_dead;
    static constexpr Timer trail_timer{0};

    void create(World& world) override {
        // An enemy at 300 with player 1 at 200 gives 1: the corpse flies right at 5 to 10 and its
        // scale of -1 turns it back towards the player. On equal x the result is 0, so it goes
        // straight up and keeps its scale, which 0 would flatten.
        const int away = sign(x - world.player1().x);
        vsp = world.random.real(-10, -5);
        hsp = world.random.real(5, 10) * away;
        grav = 0.4;
        if (away != 0) image_xscale = -away;
        timers.start(trail_timer, 5);
    }

    void on_timer(World& world, Timer) override {
        leave_trail(world, *this, 40);
        // The timer has to be started again each time, or the trail would end after one puff.
        timers.start(trail_timer, 5);
    }

    void step(World& world) override {
        // Gravity stops adding once vsp reaches 20, so the fall levels off below 20.4.
        if (vsp < 20) vsp += grav;
        fly_freely(world, *this);
    }

    void animation_end(World&) override { hold_last_frame(); }
    void outside_view(World& world) override { world.remove(*this); }

    void draw(World&, Canvas& canvas) override { draw_remains(canvas, *this); }
};

struct Reward {
    int points;
    Sound jingle;
    Kind pop_up;
};

// Counts one more kill, and says what it is worth.
Reward extend_combo(World& world) {
    constexpr Reward rewards[] = {{10, sound_combo1, Kind::obj_10},
                                  {20, sound_combo2, Kind::obj_20},
                                  {40, sound_combo3, Kind::obj_40},
                                  {80, sound_combo4, Kind::obj_80}};
    keep_combo_alive(world);
    // The index is the combo before this kill: 0 pays 10, 1 pays 20, 2 pays 40, and 3 or more pays
    // 80. The count itself runs on past the table, and min keeps the index inside it.
    return rewards[std::min<int>(world.global.combo++, std::size(rewards) - 1)];
}

void remember_defeat(World& world, const Instance& enemy) {
    world.global.baddieroom.add(enemy);
    world.tv().frame = world.random.real(0, 4);
}

void burst(World& world, const Instance& enemy) {
    scr_sleep(world, 50);
    shed_scraps(world, enemy, 3);
}

}  // namespace

Body& throw_corpse(World& world, const Instance& from, Sprite sprite) {
    Body& corpse = world.spawn<obj_sausageman_dead>(from.x, from.y);
    // Replaces the sprite the kind was registered with, so one kind of corpse serves for every
    // enemy.
    corpse.sprite = sprite;
    return corpse;
}

void shed_scraps(World& world, const Instance& from, int count) {
    spawn_many(world, count, Kind::obj_slapstar, from.x, from.y);
    spawn_many(world, count, Kind::obj_baddiegibs, from.x, from.y);
}

void leave_trail(World& world, const Instance& flyer, int spread) {
    const Real offset = world.random.real(-spread, spread);
    world.spawn(Kind::obj_machalleffect, flyer.x + offset, flyer.y + offset);
}

void keep_combo_alive(World& world) { world.global.combotime = 60; }

void cry_out(World& world) {
    // Five deaths in a hundred add a scream; the ordinary sound below plays either way.
    if (world.random.chance(5, 100)) {
        scr_soundeffect(world, {sfx_scream1, sfx_scream2, sfx_scream3, sfx_scream4, sfx_scream5,
                                sfx_scream6, sfx_scream7, sfx_scream8, sfx_scream9, sfx_scream10});
    }
    scr_soundeffect(world, sfx_killenemy);
}

void fall_apart(World& world, const obj_baddie& enemy) {
    burst(world, enemy);
    shake(world, 3, 3);
    throw_corpse(world, enemy, enemy.spr_dead);
}

void score_kill(World& world, const obj_baddie& enemy) {
    remember_defeat(world, enemy);
    // The combo is extended before the time attack test, so kills there still count towards it
    // though they add no points here.
    const int points = extend_combo(world).points;
    if (world.global.timeattack) return;
    world.global.score_of(enemy.grabbedby) += points;
    show_number(world, points, enemy.x, enemy.y);
}

bool go_out_with_a_bang(World& world, const Instance& enemy, int bang_below) {
    // This has to come before remember_defeat, which adds the enemy and would make the test true
    // for every one.
    if (world.global.baddieroom.has(enemy)) return false;
    remember_defeat(world, enemy);
    burst(world, enemy);
    world.spawn(Kind::obj_bangeffect, enemy.x, enemy.y + bang_below);
    shake(world, 5, 20);
    return true;
}

void die_with_fanfare(World& world, const Instance& enemy, Sprite corpse, int bang_below) {
    if (!go_out_with_a_bang(world, enemy, bang_below)) return;
    throw_corpse(world, enemy, corpse);
    const Reward reward = extend_combo(world);
    scr_soundeffect(world, reward.jingle);
    world.spawn(reward.pop_up, enemy.x, enemy.y);
    world.global.collect += reward.points;
}

void add_corpses(KindTable& kinds) {
    kinds.add<obj_sausageman_dead>(
        {.sprite = spr_sausageman_dead, .mask = standing_mask, .depth = wake_depth});
}

}  // namespace draskel
