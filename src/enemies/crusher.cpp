// The rival's leaping press. A stomp stuns it, and only then does running into it do harm.
#include "art/bosses.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "enemies/collision_box.hpp"
#include "enemies/deaths.hpp"
#include "moves/forms.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// It borrows an enemy's idle and stun, but its kind is no obj_baddie: what strikes every enemy in
// view leaves it alone, and so do hazards.
struct obj_glonkcrusher : Baddie {
    static constexpr Kind own_kind = Kind::obj_glonkcrusher;
    static constexpr int full_hp = 5;
    static constexpr int bar_slices = 8;
    static constexpr int jumpheight = 14;
    static constexpr Sprite jumpprepspr = spr_glonkcrusher_jumpprep,
                            jumpspr = spr_glonkcrusher_jump, airspr = spr_glonkcrusher_air,
                            landspr = spr_glonkcrusher_land;

    int attack = 80;  // idle steps until the next jump
    // An id, not a pointer: step looks it up afresh, so a player who has gone simply stops being
    // pressed. Meet sets it, and press_down clears it on landing.
    Id caughtplayer = Id::none;

    obj_glonkcrusher()
        : Baddie({.first_state = state_idle,
                  .hp = full_hp,
                  .movespeed = 0,
                  .bird_threshold = 40,
                  .bird_height = 60},
                 {.idle = spr_glonkcrusher_idle, .stunned = spr_glonkcrusher_stun}) {}

    void create(World& world) override {
        Baddie::create(world);
        // Reported at once, so that the bar stands at the full 8 slices before the first hit.
        report_health(world);
    }

    void step(World& world) override {
        run_state(world);
        // Running the state can remove it, and the rest of the step must not act for an enemy that
        // is gone.
        if (removed()) return;
        call_birds(world);
        if (in(state_idle)) take_aim(world);
        if (auto* victim = world.find<obj_player>(caughtplayer)) press_down(world, *victim);
        time_flash();
        scr_collide(world, *this);
        // The last hit sets thrown together with the stun. It has to last through that stun, and
        // is cleared as soon as any other state takes over.
        if (!in(state_stun)) thrown = false;
    }

    void end_step(World&) override {}

    void run_state(World& world) override {
        if (in(state_bounce)) return scr_enemy_bounce(world);
        Baddie::run_state(world);
        // The inherited states may leave it walking. Turning that into idle here, before step asks
        // for the state, lets take_aim count in the same step.
        if (in(state_walk)) state = state_idle;
    }

    void take_aim(const World& world) {
        face(world.player1());
        // From 80, the eightieth idle step reaches 0 and starts the wind-up. Only idle steps
        // count, so a stun merely pauses the wait. If a stun breaks off the wind-up itself, attack
        // is still 0, and the first idle step afterwards winds up again.
        if (--attack > 0) return;
        play(jumpprepspr);
        state = state_bounce;
    }

    // This moves it on top of the step's own move, which is what makes the leap so sudden.
    void scr_enemy_bounce(World& world) {
        // The sprite is the only record of how far the leap has got: jumpprepspr, jumpspr, airspr,
        // landspr, then idle. Showing another sprite in state_bounce would stall it or skip a
        // stage. Nothing here aims again, so it flies the way it faced at take-off.
        hsp = grounded ? 0 : facing() * movespeed;
        if (shows(jumpprepspr) && on_last_frame()) {
            attack = 10;
            movespeed = 3;
            play(jumpspr);
            vsp = -jumpheight;
        }
        // The air sprite waits for a fall faster than 1, and only that sprite is tested for
        // landing. So the ground it is still standing on as it takes off can't pass for a landing.
        if (shows(jumpspr) && vsp > 1) play(airspr);
        if (shows(airspr) && grounded) {
            shake(world, 4, 4);
            play(landspr);
        }
        if (shows(landspr) && on_last_frame()) {
            call_minion(world);
            play(idlespr);
            state = state_idle;
        }
        frame_speed = enemy_frame_speed;
        scr_collide(world, *this);
    }

    static void call_minion(World& world) {
        // A landing calls nobody while an obj_glonky is still about, so they don't pile up. In a
        // room 960 wide the new one comes in at x 720.
        if (world.exists(Kind::obj_glonky)) return;
        world.spawn<obj_baddie>(Kind::obj_glonky, world.room_width() * 0.75, 60).important = true;
    }

    void press_down(World& world, obj_player& p) {
        // Pinned anew in each step of the flight. The first step on the ground calls box_under and
        // forgets the id, so that happens once for each catch.
        if (!grounded) return pin_under(p, *this);
        box_under(world, p, *this);
        caughtplayer = Id::none;
    }

    void contacts(World& world) override {
        for (obj_player& p : world.players()) {
            if (touches(p)) meet(world, p);
        }
        for (Instance* box : world.all_meeting(*this, Kind::obj_baddiecollisionbox)) {
            const Baddie* enemy = enemy_in(world, *box);
            // Such a blow stuns and knocks it back but leaves hp alone; only take_hit lowers that.
            if (enemy && used_as_weapon(world, *enemy)) {
                take_blow(world, *box);
                recoil(3, 5);
            }
        }
    }

    // Each rule sees what the ones before it changed.
    void meet(World& world, obj_player& p) {
        // Repel puts the player into state_bump, so this also keeps one collision from being
        // answered again while the bump lasts.
        if (p.in(state_boxxeddras, state_bump)) return;
        const bool above = p.y < y;
        if (p.y > y && in(state_bounce) && vsp > 1 && !grounded) caughtplayer = p.id;
        // Y grows downwards, so the player must be higher and falling. Take_stomp leaves them in
        // spr_stompprep, and the last test then refuses another stomp until that sprite changes.
        if (above && p.in(state_jump) && p.vsp > 0 && !p.attacking && !p.shows(p.spr_stompprep)) {
            take_stomp(world, p);
        }
        // The hit throws it upwards, and once it has left the ground this test holds off further
        // hits until it lands, if it is still stunned by then.
        if (p.in(state_mach2, state_mach3, state_grab) && in(state_stun) && grounded) {
            take_hit(world, p);
        }
        if (!above && !p.in(state_hurt) && !in(state_stun)) repel(world, p);
    }

    bool used_as_weapon(const World& world, const Baddie& enemy) const {
        // The stun rules out only the first case, an enemy flying in sideways. One held through a
        // superslam counts even against a stunned crusher.
        return (enemy.in_flight() && enemy.hsp != 0 && !in(state_stun)) ||
               (enemy.in(state_grabbed) && world.player1().in(state_superslam));
    }

    void take_stomp(World& world, obj_player& p) {
        scr_soundeffect(world, sound_stomp);
        stun();
        recoil(3, 5);
        frame = 0;
        bounce_off_head(world, p);
        // Set after bounce_off_head, so that this is the sprite left showing whatever the bounce
        // chose.
        p.sprite = p.spr_stompprep;
    }

    void take_hit(World& world, obj_player& p) {
        take_blow(world, p);
        // From 5, the fifth hit brings hp to 0 and marks it as thrown.
        if (--hp <= 0) thrown = true;
        // The pizza loses slices with the hits, so that the player sees how near the end is.
        report_health(world);
        frame = 0;
        hsp = p.xscale;
        vsp = -10;
        p.machpunchAnim = true;
        if (!p.grounded && p.key_jump2) {
            p.sprite = p.spr_mach2jump;
            p.vsp = -11;
        }
    }

    void take_blow(World& world, const Instance& from) {
        scr_soundeffect(world, sound_tackleenemy);
        shed_scraps(world, *this, 1);
        world.spawn(Kind::obj_bumpeffect, from.x, from.y);
        flash = true;
        stun();
    }

    void repel(World& world, obj_player& p) const {
        world.spawn(Kind::obj_bumpeffect, p.x, p.y);
        // Turned towards the crusher first, then pushed the other way: a player at 100 with the
        // crusher at 140 gets xscale 1 and hsp -10. On equal x the old facing stays, since a sign
        // of 0 would leave no push at all.
        if (p.x != x) p.xscale = sign(x - p.x);
        p.state = state_bump;
        p.frame = 0;
        p.hsp = -p.xscale * 10;
        p.vsp = -4;
    }

    void stun() {
        state = state_stun;
        stunned = 200;
    }

    // Rounded up, so that the last slice goes with the last hit.
    void report_health(World& world) const {
        // With hp 5, 4, 3, 2, 1, 0 this gives 8, 7, 5, 4, 2, 0 slices. Adding full_hp - 1 before
        // the integer division does the rounding, so a living crusher shows at least 2.
        world.global.bosshealth = (bar_slices * hp + full_hp - 1) / full_hp;
    }

    void destroy(World& world) override {
        world.spawn(Kind::obj_bombexplosion, x, y);
        scr_sleep(world, 200);
        shed_scraps(world, *this, 3);
        world.spawn(Kind::obj_bangeffect, x, y + 30);
        shake(world, 5, 20);
        // Both corpses start from the same spot, but each draws its own random speeds in create,
        // so they part in flight.
        throw_corpse(world, *this, spr_glonkcrusher_dead);
        throw_corpse(world, *this, spr_glonk_dead);
    }
};

}  // namespace

void add_crusher(KindTable& kinds) {
    kinds.add<obj_glonkcrusher>({.sprite = spr_glonkcrusher_idle});
}

}  // namespace draskel
