// The rival's crashed satellite, which keeps its room's doors shut until it is smashed.
#include "art/bosses.hpp"
#include "art/cast.hpp"
#include "art/hud.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "enemies/brawl.hpp"
#include "enemies/deaths.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Places in the room, so the closing scene looks the same wherever the last blow fell.
constexpr Point winner_spot{608, 498};
constexpr Point loser_spot{1230, 562};

// The players hold their pose for as long as the message shows.
void stage_victory(World& world) {
    show_message(world, "VICTORY!!!", 260);
    world.tv().tvsprite = spr_tvclap;
    world.tv().frame_speed = 0.1;
    for (obj_player& p : Team(world)) {
        p.x = winner_spot.x;
        p.y = winner_spot.y;
        p.hsp = 0;
        p.play(spr_player_levelcomplete);
        // The state is set along with the pose so that the player's own movement does not replace
        // it.
        p.state = state_bossintro;
    }
    world.spawn(Kind::obj_glonk, loser_spot.x, loser_spot.y);
}

// A Baddie that can neither walk nor recover. It has no collision box, so contacts() goes through
// the players itself.
struct obj_glonksatellite : Baddie {
    static constexpr Kind own_kind = Kind::obj_glonksatellite;

    bool shot = false;  // smashed at top speed

    obj_glonksatellite()
        : Baddie({.first_state = state_stun,
                  .movespeed = 0,
                  .bird_threshold = Breed::no_birds,
                  .boxed = false},
                 {.idle = spr_glonksatellite_stun,
                  .stunned = spr_glonksatellite_stun,
                  .dead = spr_glonksatellitedead}) {}

    // Unlike other enemies it starts out facing right.
    void create(World&) override {}
    // Tops the stun up whenever it acts, so that it does not run out.
    void act(World&) override { stunned = 100; }

    void contacts(World& world) override {
        for (obj_player& p : world.players()) {
            // active() is asked for each player, because the one before may have smashed it.
            if (active() && touches(p)) meet(world, p);
        }
        Baddie::contacts(world);
        if (struck_by_weapon(world, *this)) world.remove(*this);
    }

    // Each rule sees what the ones before it changed.
    void meet(World& world, obj_player& p) {
        brawl_stomp(world, *this, p);
        brawl_tackle(world, *this, p);
        // A run at mach 2 is settled here if the satellite is on the ground, and is kept out of
        // the next rule, which takes the other attacks.
        if (p.in(state_mach2) && grounded) {
            brawl_run_over(world, *this, p);
            follow_through(world, p);
        }
        if (p.attacking && !p.in(state_mach2)) {
            // Must come before the removal: destroy() reads `shot` to choose the speed of the
            // wreck and the strength of the shake.
            shot = p.in(state_mach3);
            p.frame = 0;
            world.remove(*this);
            follow_through(world, p);
        }
        brawl_bump(*this, p);
    }

    // In the air the player is thrown upwards at 10, except in a freefall, which goes on down. On
    // the ground there is only the punch.
    static void follow_through(const World& world, obj_player& p) {
        p.machpunchAnim = true;
        if (!scr_solid(world, p, p.x, p.y + 1) && !p.in(state_freefall)) p.vsp = -10;
    }

    void destroy(World& world) override {
        spawn_many(world, 3, Kind::obj_slapstar, x, y);
        world.spawn(Kind::obj_bossdefeatflash, x, y);
        world.remove_all(Kind::obj_wave);
        stage_victory(world);
        scr_sleep(world, 50);
        world.spawn(Kind::obj_bangeffect, x, y);
        Body& wreck = throw_corpse(world, *this, spr_dead);
        // A smash in state_mach3 triples both speeds, so a wreck leaving at 4 and -6 would go at
        // 12 and -18.
        if (shot) {
            wreck.hsp *= 3;
            wreck.vsp *= 3;
        }
        shake(world, shot ? 20 : 5, shot ? 40 : 20);
        scr_soundeffect(world, sound_combo1);
    }
};

}  // namespace

void add_satellite(KindTable& kinds) {
    kinds.add<obj_glonksatellite>({.parent = Kind::obj_baddie, .sprite = spr_glonksatellite_stun});
    // These two are scenery with no type of their own, so they are entered by kind, with a sprite
    // and nothing more.
    kinds.add(Kind::obj_glonk, {.sprite = spr_glonk_tantrum});
    kinds.add(Kind::obj_wave, {.sprite = spr_wave, .depth = 2});
}

}  // namespace draskel
