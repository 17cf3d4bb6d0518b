/*
 * Decides what happens when players, thrown enemies and weapons meet an enemy, using an invisible
 * box that stands in for it. The box keeps the enemy's id and follows it; its step applies the
 * player rules and its contacts the weapon rules. The enemy can vanish before its box, so it is
 * looked up by id each time, and a box left alone removes itself. The hitboxes for finishing blows
 * and swung enemies follow their player and last as long as that player's state does.
 */
#include "enemies/collision_box.hpp"

#include "art/cast.hpp"
#include "core/signals.hpp"
#include "enemies/deaths.hpp"
#include "moves/weapons.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// A stun this long calls no birds by default: the threshold is 100, and the count has dropped to
// 99 by the time call_birds looks.
constexpr int short_stun = 100;

void kill_for(World& world, Baddie& enemy, const obj_player& p) {
    // The number goes in before the removal, so that it is there when the enemy's death is
    // handled.
    enemy.grabbedby = p.number();
    world.remove(enemy);
    keep_combo_alive(world);
}

void plough_through(World& world, Baddie& enemy, obj_player& p) {
    // Restarting the animation while it shows would hold it at its beginning when several enemies
    // are hit in a row.
    if (p.in(state_mach3) && !p.shows(p.spr_mach3hit)) p.play(p.spr_mach3hit);
    if (p.in(state_mach2) && p.grounded) {
        p.machpunchAnim = true;
        p.frame = 0;
    }
    scr_soundeffect(world, sfx_killingblow);
    kill_for(world, enemy, p);

    // With key_jump2 set, an airborne player bounces up off the kill. One in freefall is left out
    // and keeps falling.
    if (!p.grounded && !p.in(state_freefall) && p.key_jump2) {
        if (p.in(state_mach2, state_mach3)) p.sprite = p.spr_mach2jump;
        p.suplexmove = false;
        p.vsp = -11;
    }
}

bool stomps(const obj_player& p, const Baddie& enemy) {
    // The player must be above and falling, and the enemy not on its way up, so one that has just
    // been knocked into the air can't be stomped.
    return p.in(state_jump, state_mach1, state_grab) && p.y < enemy.y && p.vsp > 0 &&
           enemy.vsp >= 0 && !p.attacking && !p.shows(spr_player_mach2jump, p.spr_stompprep);
}

void stomp(World& world, Baddie& enemy, obj_player& p) {
    scr_soundeffect(world, sfx_stompenemy);
    enemy.face(p);
    enemy.stun_for_at_least(short_stun);
    enemy.frame = 0;
    bounce_off_head(world, p);
    if (!p.in(state_grab)) p.sprite = p.spr_stompprep;
}

// Gravity leaves a standing enemy with some downward speed, so plain contact is a bump.
bool bumps(const obj_player& p, const Baddie& enemy) {
    return !enemy.in(state_enemythrow) && enemy.vsp > 0 &&
           !p.in(state_tackle, state_superslam, state_machslide, state_freefall, state_mach2,
                 state_handstandjump);
}

void bump(World& world, Baddie& enemy, obj_player& p) {
    scr_soundeffect(world, sfx_wallbump);
    if (!p.in(state_bombdras, state_mach1)) p.movespeed = 0;
    // knocked runs before the stun, so a kind that overrides it still sees the state in which it
    // was hit.
    enemy.knocked(world);
    enemy.stun_for_at_least(short_stun);
    // It must face the player before it recoils, or it could hop towards them.
    enemy.face(p);
    enemy.recoil(2, 5);
    enemy.frame = 0;
}

// Takes a hit point, and knocks the enemy the way that the attacker faces.
void wound(World& world, Baddie& enemy, const obj_player& attacker) {
    scr_soundeffect(world, sfx_heavyhit);
    keep_combo_alive(world);
    world.spawn(Kind::obj_baddiegibs, enemy.x, enemy.y);
    world.spawn(Kind::obj_bangeffect, enemy.x, enemy.y);
    // Losing the last hit point doesn't kill here. The callers decide what follows.
    --enemy.hp;
    enemy.flash = true;
    enemy.stun_for_at_least(short_stun);
    enemy.hsp = attacker.xscale * 5;
    enemy.vsp = -4;
}

void slam(World& world, Baddie& enemy, obj_player& p) {
    wound(world, enemy, p);
    // The enemy survives this with a long stun, and dies on landing if it is thrown after that, by
    // the rule in scr_enemy_stun.
    if (enemy.hp <= 0) enemy.stunned = 200;
    world.spawn(Kind::obj_bumpeffect, p.x, p.y);
    p.vsp = -7;
    // Leaving the slam here stops it from wounding the same enemy again in the next step.
    p.state = state_normal;
}

void grab(Baddie& enemy, obj_player& p) {
    p.movespeed = 0;
    p.play(p.spr_haulingstart);
    p.state = state_grab;
    // Both sides record the link, the player by the enemy's id and the enemy by the player's
    // number.
    p.baddiegrabbedID = enemy.id;
    enemy.state = state_grabbed;
    enemy.grabbedby = p.number();
}

void shoot_point_blank(World& world, Baddie& enemy, obj_player& p) {
    muzzle_flash(world, p);
    start_shotgun_blast(world, p);
    kill_for(world, enemy, p);
}

// Each rule sees what the ones before it changed.
void meet(World& world, Baddie& enemy, obj_player& p) {
    if (p.cutscene || p.in(state_firemouth) || enemy.in(state_grabbed)) return;
    // The enemy is gone after this, so none of the later rules may run.
    if (p.instakillmove) return plough_through(world, enemy, p);
    // A stomp leaves the enemy's vsp alone. One that stands on the ground still has some downward
    // speed, so it is bumped as well and hops away.
    if (stomps(p, enemy)) stomp(world, enemy, p);
    if (bumps(p, enemy)) bump(world, enemy, p);
    if (p.in(state_superslam, state_freefall)) slam(world, enemy, p);
    // bumps leaves this state out, so an enemy isn't knocked away just before it is grabbed or
    // shot.
    if (!p.in(state_handstandjump)) return;
    if (p.shotgunAnim) {
        shoot_point_blank(world, enemy, p);
    } else {
        grab(enemy, p);
    }
}

struct obj_baddiecollisionbox : Instance {
    static constexpr Kind own_kind = Kind::obj_baddiecollisionbox;

    Id baddieID = Id::none;

    void step(World& world) override {
        Baddie* enemy = world.find<Baddie>(baddieID);
        if (!enemy) return world.remove(*this);
        // The box must catch up with its enemy before it is tested against the players.
        follow(*enemy);
        for (obj_player& p : world.players()) {
            if (touches(p)) meet(world, *enemy, p);
            // One player's hit can kill the enemy, and the other must not meet it after that.
            if (enemy->removed()) return world.remove(*this);
        }
    }

    void contacts(World& world) override {
        Baddie* enemy = world.find<Baddie>(baddieID);
        if (!enemy) return;
        if (Instance* missile = thrown_into_me(world)) {
            enemy_in(world, *missile)->grabbedby = enemy->grabbedby;
            kill_through(world, *missile);
            // The thrown enemy and the one it hits die together, and the return keeps the rules
            // below off a removed enemy.
            return kill_through(world, *this);
        }
        if (world.meets(*this, Kind::obj_firemouth_projectile)) return kill_through(world, *this);
        if (enemy->thrown) {
            // Blocks give way to a thrown enemy, which fits rebound_from_wall, where they don't
            // count as a wall.
            for (Instance* block : world.all_meeting(*this, Kind::obj_destructibles)) {
                world.remove(*block);
            }
        }
        if (world.meets(*this, Kind::obj_bombexplosion)) {
            enemy->state = state_stun;
            // A blast sets the count outright, so it can shorten a longer stun, and it takes no
            // hit points.
            enemy->stunned = short_stun;
            enemy->vsp = -5;
        }
        take_pellets(world, *enemy);
    }

    void follow(const Baddie& enemy) {
        x = enemy.x;
        y = enemy.y;
        image_xscale = enemy.image_xscale;
    }

    Instance* thrown_into_me(const World& world) const {
        for (Instance* box : world.all_meeting(*this, own_kind)) {
            const Baddie* other = enemy_in(world, *box);
            if (other && other->in_flight()) return box;
        }
        return nullptr;
    }

    // Pellets fly on, so each one wounds in every step of its way through.
    void take_pellets(World& world, Baddie& enemy) {
        // The count is taken once, before any wound. With 2 hit points and two pellets, the first
        // wounds it down to 1 and the second kills it.
        for (auto left = world.all_meeting(*this, Kind::obj_shotgunbullet).size(); left; --left) {
            if (enemy.hp <= 1) return kill_through(world, *this);
            wound(world, enemy, world.player1());
            scr_soundeffect(world, sfx_shotgunhit);
            world.spawn(Kind::obj_slapstar, enemy.x, enemy.y);
            world.spawn(Kind::obj_bumpeffect, x, y);
        }
    }
};

// The reach of a finishing blow. What it touches reacts by its own rules.
struct obj_swordhitbox : Attachment {
    static constexpr Kind own_kind = Kind::obj_swordhitbox;

    // It strikes in the step of its making, before it has been told whose it is.
    void create(World& world) override {
        for (const obj_player& p : world.players()) {
            if (p.x == x && p.y == y) image_xscale = p.xscale;
        }
    }

    void step(World& world) override {
        const obj_player& p = player(world);
        x = p.x;
        y = p.y;
        image_xscale = p.xscale;
        if (!p.in(state_finishingblow)) world.remove(*this);
    }
};

// The circle swept by an enemy that is being swung around.
struct obj_swingdinghitbox : Attachment {
    static constexpr Kind own_kind = Kind::obj_swingdinghitbox;

    void step(World& world) override {
        const obj_player& p = player(world);
        x = p.x;
        y = p.y;
        // The circle lasts for as long as the player holds on, and goes once they leave
        // state_grab.
        if (!p.in(state_grab)) world.remove(*this);
    }

    void contacts(World& world) override {
        for (Instance* box : world.all_meeting(*this, Kind::obj_baddiecollisionbox)) {
            Baddie* enemy = enemy_in(world, *box);
            // The enemy being swung lies within reach too, and would be killed by its own swing
            // without this test.
            if (!enemy || enemy->in(state_grabbed)) continue;
            enemy->grabbedby = player(world).number();
            kill_through(world, *box);
        }
        for (Instance* block : world.all_meeting(*this, Kind::obj_destructibles)) {
            world.remove(*block);
        }
    }
};

}  // namespace

void give_collision_box(World& world, Baddie& enemy) {
    auto& box = world.spawn<obj_baddiecollisionbox>(enemy.x, enemy.y);
    box.baddieID = enemy.id;
    // The mask is taken from the sprite of this moment, and follow doesn't renew it when the
    // enemy's sprite changes.
    box.mask = enemy.sprite.mask();
    box.follow(enemy);
    // Baddie::step tests this flag, so an enemy isn't given a second box.
    enemy.boundbox = true;
}

Baddie* enemy_in(const World& world, Instance& box) {
    // The instance passed in must be a collision box. The result is null once its enemy is gone.
    return world.find<Baddie>(box.as<obj_baddiecollisionbox>().baddieID);
}

void kill_through(World& world, Instance& box) {
    // The box is still read after its removal, to find the enemy, so remove must not destroy the
    // object at once.
    world.remove(box);
    if (Baddie* enemy = enemy_in(world, box)) world.remove(*enemy);
}

void bounce_off_head(World& world, obj_player& p) {
    world.spawn(Kind::obj_stompeffect, p.x, p.y + 50);
    p.frame = 0;
    p.stompAnim = true;
    // Holding key_jump2 gives the higher bounce, 14 instead of 9.
    p.vsp = p.key_jump2 ? -14 : -9;
}

void add_collision_boxes(KindTable& kinds) {
    kinds.add<obj_baddiecollisionbox>({.visible = false});
    // The reach lies on one side, from 0 to 90, which is why the hitbox copies its player's
    // xscale. The circle below is the same on both sides and needs no facing.
    kinds.add<obj_swordhitbox>({.mask = Box{0, -24, 90, feet}, .visible = false});
    kinds.add<obj_swingdinghitbox>({.mask = Box{-70, -12, 70, feet}, .visible = false});
}

}  // namespace draskel
