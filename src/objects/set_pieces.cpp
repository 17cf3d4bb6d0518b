// Parts of a room that wait for their moment.
#include "art/set_pieces.hpp"
#include "art/blocks.hpp"
#include "core/contact.hpp"
#include "core/signals.hpp"
#include "core/toppins.hpp"
#include "objects/blocks.hpp"

namespace draskel {

namespace {

// Bars the way while it is awake, which is either during the escape or until it.
struct MiniPillar : Instance {
    bool wakes_in_escape;

    explicit MiniPillar(bool wakes_in_escape) : wakes_in_escape(wakes_in_escape) {}

    // Settles sprite and mask at once, so that a pillar made asleep doesn't bar the way until its
    // first step.
    void create(World& world) override { step(world); }

    void step(World& world) override {
        // One comparison serves both kinds: obj_minipillar (true) is awake when panic is true,
        // obj_reverseminipillar (false) when it is false.
        const bool awake = world.global.panic == wakes_in_escape;
        sprite = awake ? spr_minipillarwoke : spr_minipillarsleep;
        // Both kinds are registered under obj_solid, so it is the empty mask that lets players
        // through a sleeping one.
        mask = awake ? spr_minipillarwoke.mask() : Box{};
    }
};

// A piece of a floor that gives way all at once.
struct obj_tutorialtrap : Instance {
    static constexpr Kind own_kind = Kind::obj_tutorialtrap;

    void step(World& world) override {
        // Weight on one piece removes them all, and each then runs its own destroy.
        if (bears_a_player(world, *this)) world.remove_all(own_kind);
    }

    void destroy(World& world) override {
        spawn_many(world, 4, Kind::obj_debris, x + 16, y);
        clear_tiles(world, *this);
        // A room without this layer gives null and just keeps its background. With several pieces
        // the same picture is set again, which changes nothing.
        if (Layer* background = world.layer("Backgrounds_2")) {
            background->pictures = {{.sprite = bg_trapsprung, .repeat_x = true, .repeat_y = true}};
        }
    }
};

struct obj_crashplaneblock : Instance {
    static constexpr Kind own_kind = Kind::obj_crashplaneblock;

    void step(World& world) override {
        // Tries the block one pixel lower, so it is a player right beneath who counts. The second
        // test keeps it to one plane at a time.
        if (world.meets(*this, Kind::obj_player, 0, 1) && !world.exists(Kind::obj_crashingplane)) {
            world.spawn(Kind::obj_crashingplane, world.player1().x, world.player1().y);
        }
    }
};

struct obj_crashingplane : Instance {
    static constexpr Kind own_kind = Kind::obj_crashingplane;

    void step(World& world) override {
        x -= 1;
        y += 6;
        // Started at y 300, it is at exactly 750 after 75 steps and goes on; the 76th takes it to
        // 756, where it crashes, 76 pixels left of its start.
        if (y <= 750) return;
        shake(world, 20, 40);
        world.remove(*this);
    }
};

// Whoever stands in the middle of it has to throw the toppins away.
struct obj_pizzastand : Instance {
    static constexpr Kind own_kind = Kind::obj_pizzastand;

    void step(World& world) override {
        if (!bears_a_player(world, *this) || abs(world.player1().x - x) > 10) return;
        for (const Toppin& toppin : toppins) {
            // follows is a pointer to a member of the globals, so each toppin names its own flag.
            // With none following, nobody changes state; with several, the same state is merely
            // set again.
            if (!(world.global.*toppin.follows)) continue;
            for (obj_player& p : Team(world)) p.state = state_pizzathrow;
        }
    }
};

}  // namespace

void add_set_pieces(KindTable& kinds) {
    kinds.add(Kind::obj_minipillar, MiniPillar(true),
              {.parent = Kind::obj_solid, .sprite = spr_minipillarwoke, .depth = -1});
    kinds.add(Kind::obj_reverseminipillar, MiniPillar(false),
              {.parent = Kind::obj_solid, .sprite = spr_minipillarwoke, .depth = -10});
    kinds.add<obj_tutorialtrap>(fixed_solid(spr_tutorialtrap));
    kinds.add<obj_crashplaneblock>(fixed_solid(spr_crashplaneblock));
    kinds.add<obj_pizzastand>(fixed_solid(spr_pizzastand));
    kinds.add<obj_crashingplane>({.sprite = spr_crashingplane, .depth = -9});
}

}  // namespace draskel
