// The enemy's half of a grab: it follows its holder's state, sprite and frame, and lets go or
// launches itself when they say so.
#include <span>

#include "core/signals.hpp"
#include "enemies/baddie.hpp"
#include "enemies/deaths.hpp"

namespace draskel {

namespace {

constexpr int overhead = 40;
// The player is drawn at depth -7.
constexpr int in_front = -8, alongside = -7, behind = 0;

// Where the enemy is on one frame of a spin.
struct Orbit {
    int ahead;
    int depth;
};
constexpr Orbit piledriver_orbit[] = {{10, behind},  {5, behind},    {0, behind},   {-5, behind},
                                      {-10, behind}, {-5, in_front}, {0, in_front}, {5, in_front}};
constexpr Orbit swing_orbit[] = {{25, in_front}, {0, in_front}, {-25, in_front}, {-50, behind},
                                 {-25, behind},  {0, behind},   {25, behind},    {50, behind}};

void place(Baddie& enemy, const obj_player& holder, int ahead = 0, int above = 0) {
    enemy.x = holder.x + holder.xscale * ahead;
    enemy.y = holder.y - above;
}

void circle(Baddie& enemy, const obj_player& holder, std::span<const Orbit> orbit) {
    const auto frame = static_cast<std::size_t>(holder.whole_frame());
    if (frame >= orbit.size()) return;
    place(enemy, holder, orbit[frame].ahead);
    enemy.depth = orbit[frame].depth;
}

void carry(Baddie& enemy, const obj_player& holder) {
    constexpr int lifting_frames = 4;
    if (!holder.shows(holder.spr_haulingstart)) return place(enemy, holder, 0, overhead);
    if (holder.frame < lifting_frames) return place(enemy, holder, 0, holder.whole_frame() * 10);
    enemy.x = holder.x;
}

void drop(Baddie& enemy, const obj_player& holder) {
    place(enemy, holder);
    enemy.state = state_stun;
    enemy.frame = 0;
}

void launch(World& world, Baddie& enemy, int damage, Real hsp, Real vsp) {
    enemy.hp -= damage;
    enemy.hsp = hsp;
    enemy.vsp = vsp;
    enemy.thrown = true;
    enemy.state = state_stun;
    enemy.timers.start(obj_baddie::trail_timer, 5);
    keep_combo_alive(world);
}

void feel_blow(World& world, Baddie& enemy, int scraps) {
    enemy.timers.start(obj_baddie::bang_timer, 3);
    shed_scraps(world, enemy, scraps);
    shake(world, 3, 3);
    enemy.knocked(world);
}

void launch_by_punch(World& world, Baddie& enemy, const obj_player& holder) {
    world.spawn(Kind::obj_bumpeffect, enemy.x + holder.xscale * 30, enemy.y);
    place(enemy, holder);
    launch(world, enemy, 1, holder.xscale * 25, 0);
    enemy.grav = 0;
    enemy.flash = true;
    feel_blow(world, enemy, 1);
}

void launch_by_finishing_blow(World& world, Baddie& enemy, const obj_player& holder) {
    if (holder.shows(holder.spr_uppercutfinishingblow)) {
        launch(world, enemy, 1, 0, -25);
    } else {
        launch(world, enemy, 1, holder.xscale * 25, -6);
    }
    feel_blow(world, enemy, 3);
}

void ride_piledriver(Baddie& enemy, const obj_player& holder) {
    if (holder.is_draskel()) return circle(enemy, holder, piledriver_orbit);
    place(enemy, holder, 0, overhead);
    enemy.depth = alongside;
}

void end_piledriver(World& world, Baddie& enemy, obj_player& holder) {
    holder.state = state_jump;
    holder.vsp = -8;
    holder.sprite = holder.spr_machfreefall;
    place(enemy, holder);
    launch(world, enemy, 5, holder.xscale * 10, -10);
    enemy.flash = true;
    shed_scraps(world, enemy, 1);
}

bool holds_on(const obj_player& holder) {
    return holder.in(state_grab, state_finishingblow, state_tacklecharge, state_punch,
                     state_superslam);
}

}  // namespace

void Baddie::scr_enemy_grabbed(World& world) {
    obj_player& holder = world.player(grabbedby);
    image_xscale = -holder.xscale;
    stunned = 200;
    holder.baddiegrabbedID = id;

    if (holder.in(state_grab)) carry(*this, holder);
    if (!holds_on(holder)) drop(*this, holder);
    hsp = 0;
    if (holder.in(state_punch)) launch_by_punch(world, *this, holder);
    if (holder.in(state_finishingblow) && holder.frame < 5) place(*this, holder, 60);
    if (holder.in(state_tacklecharge)) place(*this, holder, 15);
    if (world.meets(*this, Kind::obj_swordhitbox)) launch_by_finishing_blow(world, *this, holder);
    if (holder.in(state_superslam) && holder.shows(holder.spr_piledriver)) {
        ride_piledriver(*this, holder);
    }
    if (holder.shows(holder.spr_piledriverland) && holder.on_last_frame()) {
        end_piledriver(world, *this, holder);
    }
    if (holder.in(state_grab) && holder.shows(holder.spr_swingding)) {
        circle(*this, holder, swing_orbit);
    }

    sprite = grabbedspr;
    frame_speed = enemy_frame_speed;
}

}  // namespace draskel
