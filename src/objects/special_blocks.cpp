// The blocks that only one particular force breaks.
#include "art/blocks.hpp"
#include "art/effects.hpp"
#include "core/contact.hpp"
#include "core/enemy.hpp"
#include "core/signals.hpp"
#include "moves/forms.hpp"
#include "objects/blocks.hpp"
#include "objects/particles.hpp"
#include "sounds.hpp"

namespace draskel {

namespace {

// Breaks under two forces, a charge from the side or a heavy landing from above, and any player of
// the team can bring either.
struct MetalBlock : Block {
    using Block::Block;

    void step(World& world) override {
        for (const obj_player& p : Team(world)) {
            if (rammed_by(p) || crushed_by(p)) world.remove(*this);
        }
    }

    bool rammed_by(const obj_player& p) const {
        // The second test is for a player already stopped against the block, whose hsp may be 0:
        // it looks one pixel the way the player faces.
        return p.in(state_mach3, state_knightdrasslopes) &&
               (would_touch(p, p.hsp, 0, *this) || would_touch(p, p.xscale, 0, *this));
    }

    bool crushed_by(const obj_player& p) const {
        // A free fall has to build up first: at freefallsmash 9 the block holds, at 10 it breaks.
        // The other two states are heavy from the start.
        const bool heavy = p.in(state_knightdras, state_hookshot) ||
                           (p.in(state_freefall) && p.freefallsmash >= 10);
        return heavy && stands_on(p, *this);
    }

    void shatter(World& world) override {
        clear_tiles(world, *this);
        shake(world, 20, 40);
        scr_soundeffect(world, sfx_breakmetal);
    }
};

struct CheeseBallBlock : Block {
    using Block::Block;

    void step(World& world) override {
        // The state is asked of player 1 alone, but any player at its side will do. Standing on
        // top isn't enough.
        if (world.player1().in(state_cheeseball) && flanked_by(world, *this, Kind::obj_player)) {
            world.remove(*this);
        }
    }

    void shatter(World& world) override {
        scr_sound(world, world.random.pick({sound_destroyblock1, sound_destroyblock2}));
    }
};

// Sets off a bomb that is carried up to it.
struct BombBlock : Block {
    using Block::Block;

    void step(World& world) override {
        for (obj_player& p : Team(world)) {
            // A player who already shows spr_bombdrasend is passed over, so one bomb isn't set off
            // at every step of contact. The block isn't removed here: it breaks in contacts, when
            // an explosion touches it.
            if (p.in(state_bombdras) && !p.shows(p.spr_bombdrasend) && adjoins(p, *this)) {
                explode_at(world, p);
            }
        }
    }

    void contacts(World& world) override { break_on(world, *this, {Kind::obj_bombexplosion}); }
};

struct TargetBlock : Block {
    using Block::Block;

    void step(World& world) override {
        for (const obj_baddie& foe : world.all<obj_baddie>()) {
            // A solid block stops the foe before they overlap, so the test looks ahead by the
            // foe's speed. A foe that walks into it without being thrown does nothing.
            if (foe.thrown && would_touch(foe, foe.hsp, 0, *this)) world.remove(*this);
        }
    }

    void shatter(World& world) override {
        clear_tiles(world, *this);
        scr_soundeffect(world, {sfx_breakblock1, sfx_breakblock2});
    }
};

struct TntBlock : Block {
    using Block::Block;

    void step(World& world) override {
        // Player 1 must be in state_firemouth, while the one next to the block may be any player;
        // the explosion then takes the whole team.
        if (!world.player1().in(state_firemouth) || !adjoins(world, *this, Kind::obj_player))
            return;
        for (obj_player& p : Team(world)) explode_at(world, p);
    }

    void contacts(World& world) override {
        break_on(world, *this, {Kind::obj_bombexplosion, Kind::obj_firemouth_projectile});
    }

    // This explosion can break other blocks that give way to obj_bombexplosion, so TNT within its
    // reach goes up in a chain.
    void shatter(World& world) override { world.spawn(Kind::obj_bombexplosion, x + 32, y + 32); }
};

// Takes its neighbours with it, even those left standing when the room was last left.
struct RockBlock : Block {
    using Block::Block;
    static constexpr Timer crumble_timer{1};

    void contacts(World& world) override { break_on(world, *this, {Kind::obj_bombexplosion}); }
    void on_timer(World& world, Timer) override { world.remove(*this); }

    void destroy(World& world) override {
        // The override hides the base version, so the usual breaking has to be called by name.
        Block::destroy(world);
        for (Instance& rock : world.all(kind)) {
            // Neighbours wait 8 ticks and then do the same to theirs, so the collapse runs
            // outwards: in a row of four broken at one end, the last goes after 24. Only rocks of
            // the same kind take part.
            if (adjoins(*this, rock)) rock.timers.start(crumble_timer, 8);
        }
    }
};

struct GlassBlock : Block {
    using Block::Block;

    void contacts(World& world) override {
        break_on_shot(world, *this, Kind::obj_slaphitbox);
        break_on(world, *this,
                 {Kind::obj_bombexplosion, Kind::obj_baddiedead, Kind::obj_shotgunbullet,
                  Kind::obj_swordhitbox});
    }

    // Gives each fragment a place of its own, up to 10 off on both axes, so the pieces don't all
    // start from one point.
    void throw_fragments(World& world) override {
        for (int made = 0; made < build.fragments; ++made) {
            spawn_near(world, build.fragment, *this, 10);
        }
    }

    void shatter(World& world) override { clear_tiles(world, *this); }
};

// Names only the three members that differ; the rest of Build, its season among them, keeps its
// defaults.
Block::Build breaking_into(int fragments, Kind fragment, Sprite sprite = {}) {
    return {.fragment = fragment, .fragments = fragments, .fragment_sprite = sprite};
}

}  // namespace

void add_special_blocks(KindTable& kinds) {
    using enum Block::Season;
    kinds.add(Kind::obj_metalblock, MetalBlock({always, false, Kind::obj_metaldebris}),
              fixed_solid(spr_metalblock));
    // Passes obj_metalblock as its parent kind, as the escape block does, so code that looks for
    // metal blocks finds these too.
    kinds.add(Kind::obj_secretmetalblock, MetalBlock({always, true, Kind::obj_metaldebris}),
              fixed_solid(spr_secretmetalblock, Kind::obj_metalblock));
    kinds.add(Kind::obj_metalblockescape,
              MetalBlock({escape, false, Kind::obj_metaldebris, 4, spr_metalblockdebrisescape}),
              fixed_solid(spr_metalblockescape, Kind::obj_metalblock));
    kinds.add(Kind::obj_cheeseballblock,
              CheeseBallBlock(breaking_into(4, Kind::obj_metaldebris, spr_cheeseballblockdebris)),
              fixed_solid(spr_cheeseballblock));
    kinds.add(Kind::obj_bombblock,
              BombBlock(breaking_into(4, Kind::obj_metaldebris, spr_bombdebris)),
              fixed_solid(spr_bombblock));
    // Spelling out obj_solid is needed only to reach the last argument.
    kinds.add(Kind::obj_targetblock, TargetBlock(breaking_into(7, Kind::obj_debris, spr_bigdebris)),
              fixed_solid(spr_targetblock, Kind::obj_solid, -1));
    kinds.add(Kind::obj_tntblock, TntBlock(breaking_into(6, Kind::obj_tntblockdebris)),
              fixed_solid(spr_tntblock));
    kinds.add(Kind::obj_rockblock, RockBlock(breaking_into(7, Kind::obj_debris, spr_rockdebris)),
              fixed_solid(spr_rockblock));
    kinds.add(Kind::obj_glassblock, GlassBlock(breaking_into(6, Kind::obj_glassdebris)),
              fixed_solid(spr_glassblock));
    // Has no class and so no behaviour of its own; it is registered as a plain solid.
    kinds.add(Kind::obj_pizzaballblock, fixed_solid(spr_pizzaballblock));
}

}  // namespace draskel
