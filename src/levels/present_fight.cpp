// The cold level's fight: five presents, of which one holds Glonk, against the clock.
#include <algorithm>
#include <utility>

#include "art/christmas.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/terrain.hpp"
#include "enemies/deaths.hpp"
#include "enemies/spawner.hpp"
#include "engine/field_reader.hpp"
#include "objects/gimmicks.hpp"
#include "objects/particles.hpp"
#include "player/starts.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Drops from the sleigh, lights his bomb, and leaves in a bang.
struct obj_santaglonk final : Body {
    static constexpr Kind own_kind = Kind::obj_santaglonk;
    static constexpr int shouting_frame = 31, throwing_frame = 53;

    bool landed = false;

    void create(World&) override { grav = 0.5; }

    void room_start(World& world) override {
        if (world.global.baddieroom.has(*this)) world.remove(*this);
    }

    void step(World& world) override {
        if (whole_frame() == shouting_frame) sound_unless_playing(world, sfx_glonkwoah);
        // Frame 53 can last more than one step; the bomb already in the room keeps the clock from
        // being set again.
        if (whole_frame() == throwing_frame && !world.exists(Kind::obj_glonkbomb)) {
            start_fight(world);
        }
        scr_collide(world, *this);
        if (grounded && !std::exchange(landed, true)) world.spawn(Kind::obj_landcloud, x, y);
    }

    void animation_end(World& world) override {
        if (!world.global.baddieroom.add(*this)) return;
        world.spawn(Kind::obj_bombexplosion, x, y);
        world.remove(*this);
    }

    void start_fight(World& world) const {
        // One minute forty, 100 seconds in all; starting the camera's tick timer sets the
        // countdown going.
        world.global.minutes = 1;
        world.global.seconds = 40;
        world.global.miniboss = true;
        world.camera().timers.start(obj_camera::tick_timer, 1);
        sound_unless_playing(world, sfx_enemyprojectile);
        world.spawn(Kind::obj_glonkbomb, x + 50, y - 50);
    }
};

// The pictures of one box's round, in the order it shows them; `corpse` is the one thrown when it
// is hit.
struct Contents {
    Sprite pop_up, out, going_down, corpse;
};

// By place in the list: Glonk, then the decoys.
constexpr Contents contents_by_place[] = {
    {spr_presentglonk_up, spr_presentglonk_out, spr_presentglonk_down, spr_presentglonk_dead},
    {spr_presentbank_up, spr_presentbank_out, spr_presentbank_down, spr_presentbank_dead},
    {spr_presentsnow_up, spr_presentsnow_out, spr_presentsnow_down, spr_presentsnow_dead},
    {spr_presentveg_up, spr_presentveg_out, spr_presentveg_down, spr_presentveg_dead},
    {spr_presentcard_up, spr_presentcard_out, spr_presentcard_down, spr_presentcard_dead},
};
// For when Glonk is the one who plays.
constexpr Contents draskel_in_a_box{spr_presentdras_up, spr_presentdras_out, spr_presentdras_down,
                                    spr_presentdras_dead};

// The steps for which a box stays closed, and then out.
int pace_at(int boxhp) { return boxhp >= 18 ? 130 : boxhp == 17 ? 100 : boxhp >= 2 ? 80 : 5; }

// The boxes share `global.boxlist` and `global.boxhp`. A box's place in the list says what it
// holds, place 0 being the real one, and its sprite says where it is in its round: closed, popping
// up, out, going down. A hit on the real box or the end of a round shuffles the list and closes
// them all.
struct obj_presentbox final : Instance {
    static constexpr Kind own_kind = Kind::obj_presentbox;
    static constexpr int real_place = 0;

    int box = 1;
    int character = real_place;  // its place in global.boxlist
    int getout = 400, outtime = 200;
    int pace = 200;  // what both start from after a shuffle

    void create(World& world) override { world.global.boxhp = 20; }
    void configure(World&, FieldReader& fields) override { fields.read("box", box); }

    void room_start(World& world) override {
        if (world.global.baddieroom.has(*this)) world.remove(*this);
    }

    void step(World& world) override {
        const Globals& global = world.global;
        if (global.boxhp == 0) return world.remove_all(own_kind);
        pace = pace_at(global.boxhp);
        // Looked up afresh on each step, as a shuffle by another box may have moved this one. With
        // the list 3, 1, 5, 2, 4, box 5 is at place 2 and comes out as `spr_presentsnow_out`.
        character = std::ranges::find(global.boxlist, box) - global.boxlist.begin();
        if (!closed()) take_hits(world);
        pop_up_and_down(world);
        // The spawner itself stops a second call while `boxhp` stays at 10.
        if (global.boxhp == 10 && !world.exists(Kind::obj_baddiespawner)) call_for_help(world);
    }

    void destroy(World& world) override {
        // A box removed by `room_start` is in `baddieroom` already and stops here, without the
        // bang or the clearing of the room.
        if (!world.global.baddieroom.add(*this)) return;
        world.spawn(Kind::obj_bombexplosion, x, y);
        world.global.miniboss = false;
        for (const Kind kind :
             {Kind::obj_baddiespawner, Kind::obj_doorblocked, Kind::obj_iceblockminiboss}) {
            world.remove_all(kind);
        }
    }

    bool closed() const { return shows(spr_present); }
    bool real() const { return character == real_place; }

    const Contents& contents(const World& world) const {
        if (real() && world.player1().character == Character::glonk) return draskel_in_a_box;
        return contents_by_place[character % std::size(contents_by_place)];
    }

    void take_hits(World& world) {
        obj_player& p = world.player1();
        if (p.in(state_handstandjump) && world.meets(*this, Kind::obj_player)) {
            start_recoil(world, p);
            score_hit(world);
        } else if (struck_by_thrown_enemy(world, *this)) {
            score_hit(world);
        }
    }

    void score_hit(World& world) {
        shake(world, 20, 40);
        scr_soundeffect(world, sfx_killenemy);
        scr_sleep(world, 50);
        shed_scraps(world, *this, 3);
        throw_corpse(world, *this, contents(world).corpse);
        sprite = spr_present;
        // A decoy costs no hit points. Its `getout` has already run down, so it stays closed until
        // the next shuffle sets it again.
        if (!real()) return;
        --world.global.boxhp;
        shuffle(world);
    }

    void pop_up_and_down(World& world) {
        const Contents& looks = contents(world);
        // One more decoy joins in with each hit point from 17 down.
        const bool may_open = real() || world.global.boxhp + character < 19;
        // The count goes on even for a decoy that may not open; it passes 0 and then waits for the
        // next shuffle. At 17 hit points place 1 may open, as 17 + 1 = 18, but place 2 may not, as
        // 17 + 2 = 19.
        if (closed() && --getout == 0 && may_open) play(looks.pop_up);
        if (shows(looks.pop_up) && on_last_frame()) {
            // Thrown as the box changes to `out`, which happens once in a round, so one bomb comes
            // with each appearance at 2 hit points.
            if (real() && world.global.boxhp == 2) throw_bomb(world);
            sprite = looks.out;
        }
        if (shows(looks.out) && --outtime == 0) play(looks.going_down);
        if (shows(looks.going_down) && on_last_frame()) shuffle(world);
    }

    void throw_bomb(World& world) const {
        Body& bomb = world.spawn<Body>(Kind::obj_pizzagoblinbomb, x, y);
        bomb.hsp = 10 * side_of(world.player1(), *this);
        bomb.vsp = -8;
    }

    // Swaps each place, from the last down, with a random one no higher. Every box has to be
    // closed along with it: one left out would carry the picture of its old place, which
    // `pop_up_and_down` would no longer match.
    static void shuffle(World& world) {
        auto& list = world.global.boxlist;
        for (int last = std::ssize(list) - 1; last > 0; --last) {
            std::swap(list[last], list[world.random.whole(0, last)]);
        }
        for (obj_presentbox& each : world.all<obj_presentbox>()) {
            // `pace` was set before the hit that led here: when 18 hit points become 17 the waits
            // are still 130, and 100 comes with the next shuffle.
            each.getout = each.outtime = each.pace;
            each.sprite = spr_present;
        }
    }

    static void call_for_help(World& world) {
        auto& spawner = world.spawn<obj_baddiespawner>(480, 288);
        spawner.content = Kind::obj_glonky;
        for (int puff = 0; puff < 6; ++puff) spawn_near(world, Kind::obj_cloudeffect, spawner, 25);
    }
};

// Laid over a solid, which it freezes near the end of the fight.
struct obj_iceblockminiboss final : Instance {
    static constexpr Kind own_kind = Kind::obj_iceblockminiboss;

    // The empty mask keeps the ice from being stood on until `freeze` gives it the sprite's own.
    void create(World&) override { mask = {}; }

    void step(World& world) override {
        // Being hidden stands for not yet frozen, so this runs once.
        if (!visible && world.global.boxhp <= 5) freeze(world);
        if (world.player1().in(state_ejected)) return;
        for (obj_player& p : Team(world)) {
            if (stands_on(p, *this)) put_on_ice(p);
        }
    }

    void freeze(World& world) {
        visible = true;
        mask = sprite.mask();
        spawn_many(world, 4, Kind::obj_debris, x, y);
        sound_unless_playing(world, sfx_breakblock1);
    }
};

}  // namespace

void add_present_fight(KindTable& kinds) {
    kinds.add<obj_santaglonk>({.sprite = spr_santaglonk, .mask = standing_mask, .depth = 1});
    kinds.add<obj_presentbox>({.sprite = spr_present, .depth = 10});
    kinds.add<obj_iceblockminiboss>(
        {.sprite = spr_iceblockminiboss, .depth = 11, .visible = false});
}

}  // namespace draskel
