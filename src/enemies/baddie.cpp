/*
 * Drives an enemy's shared life. In each step the handler for its state runs first, then the stun
 * birds, the flash and the fright, and the kind's own act last, so act can overrule what the
 * shared rules chose. The handlers set speeds, which end_step hands to scr_collide, while contacts
 * removes what is crushed, spiked or boiled. The stun counter, thrown and birdcreated tie the
 * parts together: a bird finds its enemy by id, and hands birdcreated back when the stun grows
 * shallow.
 */
#include "enemies/baddie.hpp"

#include <algorithm>

#include "art/enemies.hpp"
#include "core/footing.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "enemies/collision_box.hpp"
#include "enemies/deaths.hpp"
#include "player/characters.hpp"

namespace draskel {

namespace {

// Chicks that circle a head for as long as the stun is deep.
struct obj_enemybird : Instance {
    static constexpr Kind own_kind = Kind::obj_enemybird;

    Id ID = Id::none;

    void begin_step(World& world) override { leave_unless_stunned(world); }
    void end_step(World& world) override { leave_unless_stunned(world); }

    void step(World& world) override {
        Baddie* enemy = world.find<Baddie>(ID);
        if (!enemy) return;
        x = enemy->x;
        y = enemy->y - enemy->breed.bird_height;
        // A bird stays down to a count of 100 and goes at 99. Clearing birdcreated lets call_birds
        // bring another if a new blow deepens the same stun.
        if (enemy->in(state_stun) && enemy->stunned >= 100) return;
        enemy->birdcreated = false;
        world.remove(*this);
    }

    void leave_unless_stunned(World& world) {
        const Baddie* enemy = world.find<Baddie>(ID);
        if (!enemy || !enemy->in(state_stun)) world.remove(*this);
    }
};

}  // namespace

Baddie::Baddie(const Breed& breed, const Wardrobe& wardrobe) : breed(breed) {
    state = breed.first_state;
    hp = breed.hp;
    movespeed = breed.movespeed;
    // A hoverer starts weightless and off the ground, and scr_enemy_walk then leaves its hsp
    // alone.
    grav = breed.hovers ? 0 : enemy_gravity;
    grounded = !breed.hovers;
    idlespr = wardrobe.idle;
    walkspr = wardrobe.walk;
    stunfallspr = wardrobe.stunned;
    grabbedspr = wardrobe.held;
    scaredspr = wardrobe.scared;
    spr_dead = wardrobe.dead;
}

void Baddie::create(World&) { image_xscale = -1; }

void Baddie::room_start(World& world) {
    if (world.global.baddieroom.has(*this)) world.remove(*this);
}

void Baddie::on_timer(World& world, Timer timer) {
    if (timer == flash_timer) flash = false;
    if (timer == bang_timer) world.spawn(Kind::obj_bangeffect, x, y);
    if (timer == trail_timer) {
        leave_trail(world, *this, 20);
        // The timer restarts itself, so one start leaves a mark every 5 steps until the stun, the
        // motion or trail_goes_on ends it.
        if (in(state_stun) && hsp != 0 && trail_goes_on()) timers.start(trail_timer, 5);
    }
}

void Baddie::step(World& world) {
    run_state(world);
    // The stun handler can remove a thrown enemy, and a removed one must not call birds or be
    // given a box.
    if (removed()) return;
    call_birds(world);
    time_flash();
    take_fright(world);
    act(world);
    if (!in(state_grabbed)) depth = 0;
    if (!in(state_stun)) thrown = false;
    if (breed.boxed && !boundbox) give_collision_box(world, *this);
}

void Baddie::contacts(World& world) {
    // A held enemy may overlap solid ground without being crushed, but spikes and sauce still
    // remove it.
    const bool crushed = !in(state_grabbed) && world.meets(*this, Kind::obj_solid);
    if (crushed || world.meets(*this, Kind::obj_spike) ||
        world.meets(*this, Kind::obj_boilingsauce)) {
        world.remove(*this);
    }
}

void Baddie::end_step(World& world) {
    if (in(state_grabbed)) return;
    // One that its room has made weightless keeps its height: nothing would ever end a hop.
    if (grav == 0 && !breed.hovers && !thrown) vsp = 0;
    scr_collide(world, *this);
}

void Baddie::draw(World& world, Canvas& canvas) {
    Stance stood;
    if (in(state_grabbed)) {
        // Lifted overhead, it is shown higher still: on its holder's hands, not behind the hat.
        obj_player& holder = world.player(grabbedby);
        // Held 20 above its holder's y it is drawn 12 higher, and from 40 upwards 24 higher. Held
        // level or below, it is not shifted.
        const Real lifted = y - clamp(holder.y - y, 0, 40) * 0.6;
        stood = stance({x, lifted}, {holder.x, holder.y + feet}, figure_footing(world, holder),
                       style_of(*this));
        footing = {};
    } else {
        const bool walks = in(state_walk, state_charge) && hsp != 0 && angle == 0;
        step_footing(world, *this, footing, walks);
        stood = stance(x, y, footing, style_of(*this));
    }
    // The stance goes into a copy, so the picture shifts while the position and angle used for
    // collisions stay as they are.
    Instance shown = *this;
    shown.x = stood.x;
    shown.y = stood.y;
    shown.angle = stood.style.angle;
    canvas.instance(shown);
    if (flash) draw_flash(canvas, shown, style_of(shown));
}

void Baddie::destroy(World& world) {
    // An enemy already listed in baddieroom, the test that room_start makes too, goes without cry,
    // pieces or score.
    if (world.global.baddieroom.has(*this)) return;
    if (!important) cry_out(world);
    fall_apart(world, *this);
    if (!important) score_kill(world, *this);
}

void Baddie::face(const Instance& other) {
    if (other.x != x) image_xscale = sign(other.x - x);
}

bool Baddie::near(const Instance& other, int reach_x, int reach_y) const {
    return abs(other.x - x) < reach_x && abs(other.y - y) <= reach_y;
}

bool Baddie::sights(const Instance& other, int reach_x, int reach_y) const {
    return other.x != x && near(other, reach_x, reach_y);
}

void Baddie::stun_for_at_least(int steps) {
    state = state_stun;
    stunned = std::max(stunned, steps);
}

void Baddie::recoil(Real back, Real up) {
    // Facing decides the direction, so call face first: facing right, recoil(3, 5) gives hsp -3
    // and vsp -5, which is up.
    hsp = -facing() * back;
    vsp = -up;
}

void Baddie::run_state(World& world) {
    switch (state) {
        case state_idle: return scr_enemy_idle(world);
        case state_charge: return scr_enemy_charge(world);
        case state_walk: return scr_enemy_walk(world);
        case state_stun: return scr_enemy_stun(world);
        case state_grabbed: return scr_enemy_grabbed(world);
        default: return;
    }
}

void Baddie::scr_enemy_idle(World& world) {
    // Gravity keeps giving a standing enemy a little downward speed, which is enough for landed().
    // The higher bar of 1 picks out real falls.
    if (grounded && vsp > 1) {
        world.spawn(Kind::obj_landcloud, x, y);
        frame = 0;
    }
    // A fright lasts only while its cause renews it.
    if (scaredspr && shows(scaredspr) && grounded && vsp >= 0) state = state_walk;
    if (landed()) hsp = 0;
    if (!grounded) hsp = approach(hsp, 0, 0.1);
    frame_speed = enemy_frame_speed;
}

void Baddie::scr_enemy_walk(World& world) {
    if (grounded) {
        hsp = facing() * movespeed + conveyor_push(world, *this);
    } else if (!breed.hovers) {
        // A walker that loses its footing drops straight down, while a hoverer keeps the hsp it
        // has.
        hsp = 0;
    }
    sprite = walkspr;
    frame_speed = enemy_frame_speed;

    const bool way_barred = wall_ahead(world) || world.meets(*this, Kind::obj_hallway, hsp, 0);
    if (way_barred && !slope_ahead(world)) turn_back();
    // This comes after the turn at a wall, so it looks for floor on the new side. One that stands
    // still at speed 0 doesn't turn about at a ledge.
    if (!breed.hovers && grounded && movespeed > 0 && !floor_ahead(world)) meet_ledge(world);
}

void Baddie::scr_enemy_stun(World& world) {
    --stunned;
    sprite = stunfallspr;
    frame_speed = enemy_frame_speed;

    if (landed()) {
        // A thrown enemy with no hit points left dies on landing. Any other ends its flight here
        // and gets ordinary gravity back.
        if (thrown && hp <= 0) return world.remove(*this);
        thrown = false;
        grav = enemy_gravity;
        hsp = 0;
    }
    // This must follow the landing, which clears hsp, or a belt could not carry a stunned enemy. A
    // push of 0 leaves the flight alone.
    if (const int push = conveyor_push(world, *this)) hsp = push;
    rebound_from_wall(world);

    // The count drops before this test, so a stun of 100 is over in its 101st step at the
    // earliest, and then waits for the animation's last frame.
    if (on_last_frame() && stunned < 0) {
        vsp = -breed.recovery_hop;
        play(walkspr);
        state = state_walk;
        // The speed becomes 1 whatever the breed's movespeed is. A kind that needs another can set
        // it in act, later in the same step.
        movespeed = 1;
    }
}

// A stunned enemy flies back first. Breakable blocks are no wall to it.
void Baddie::rebound_from_wall(World& world) {
    const int behind = -facing();
    if (!world.meets(*this, Kind::obj_solid, behind, 0) ||
        world.meets(*this, Kind::obj_destructibles, behind, 0)) {
        return;
    }
    spawn_facing(world, Kind::obj_bulletimpact, x, y, behind);
    if (thrown) return world.remove(*this);
    grav = enemy_gravity;
    // Facing right with a wall on its left, it turns to the wall and flies off to the right at 4.
    // The wall is then in front, so the next step doesn't rebound again.
    image_xscale = behind;
    hsp = -behind * 4;
}

bool Baddie::wall_ahead(const World& world) const {
    return scr_solid(world, *this, x + facing(), y);
}

bool Baddie::slope_ahead(const World& world) const {
    return world.meets(*this, Kind::obj_slope, sign(hsp), 0);
}

bool Baddie::floor_ahead(const World& world) const {
    // The test shifts the enemy 15 ahead and 31 down, so a shallow drop still counts as floor and
    // a deeper one is a ledge.
    const int ahead = facing() * 15;
    const int below = 31;
    return scr_solid(world, *this, x + ahead, y + below) ||
           world.meets(*this, Kind::obj_platform, ahead, below);
}

void Baddie::call_birds(World& world) {
    if (!in(state_stun)) {
        birdcreated = false;
    } else if (stunned > breed.bird_threshold && !birdcreated) {
        birdcreated = true;
        auto& bird = world.spawn<obj_enemybird>(x, y);
        // The id must be in place before the step below, which looks the enemy up. With a
        // threshold of 40 and 60 steps left, that step removes the bird again at once.
        bird.ID = id;
        bird.step(world);  // one that has come too late must not flicker into view
    }
}

void Baddie::time_flash() {
    // Setting flash is all that a blow has to do. Without the check for a running timer, each step
    // would start the 9 steps anew and the flash would not end.
    if (flash && !timers.running(flash_timer)) timers.start(flash_timer, 9);
}

void Baddie::take_fright(const World& world) {
    for (const obj_player& p : world.players()) {
        // The default scare_reach of 0 can't be met, so such kinds know no fright. Once one player
        // has frightened it, the idle state makes the loop pass over the other.
        if (in(state_idle) || !p.in(state_mach3) || !near(p, breed.scare_reach, 60)) continue;
        state = state_idle;
        sprite = scaredspr;
        face(p);
    }
}

void add_stun_birds(KindTable& kinds) { kinds.add<obj_enemybird>({.sprite = spr_enemybird}); }

}  // namespace draskel
