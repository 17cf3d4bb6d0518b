// Golf: a dumpling is knocked along to a bowl, and the fewer the strokes the more it pays.
#include "art/cast.hpp"
#include "art/enemies.hpp"
#include "core/contact.hpp"
#include "enemies/baddie.hpp"
#include "enemies/deaths.hpp"

namespace draskel {

namespace {

// Strokes 0 to 9 pay 10 slices, 10 to 19 pay 5, 20 to 29 pay 1, and from 30 on nothing.
int slices_for(int strokes) { return strokes < 10 ? 10 : strokes < 20 ? 5 : strokes < 30 ? 1 : 0; }

struct obj_pizzaball : Baddie {
    static constexpr Kind own_kind = Kind::obj_pizzaball;

    obj_pizzaball()
        : Baddie({.hp = 5, .bird_threshold = 40}, {.idle = spr_pizzaball_idle,
                                                   .walk = spr_pizzaball_walk,
                                                   .stunned = spr_pizzaball_stun}) {}

    // It can't be worn down.
    void act(World&) override { hp = breed.hp; }

    // Called by feel_blow in the grab code, so a punch or a finishing blow is a stroke, while a
    // piledriver, which skips feel_blow, is not.
    void knocked(World& world) override { ++world.global.golfhit; }

    void contacts(World& world) override {
        // Only a falling ball goes in. The return matters, as the ordinary contacts must not run
        // for a ball just removed.
        if (vsp > 0 && world.meets(*this, Kind::obj_ballgoal)) return hole_out(world);
        Baddie::contacts(world);
    }

    void destroy(World& world) override {
        // An important ball stops at the first test, so its defeat isn't even remembered. One
        // remembered already pays nothing and leaves the stroke count as it is.
        if (important || !go_out_with_a_bang(world, *this)) return;
        for (int left = slices_for(world.global.golfhit); left > 0; --left) {
            world.spawn<Body>(Kind::obj_pizzaslice, x, y).vsp = world.random.real(-10, -1);
        }
        // Cleared only after the payout has read it, so the next ball starts from 0.
        world.global.golfhit = 0;
    }

    void hole_out(World& world) {
        world.remove(*this);
        world.remove_all(Kind::obj_pizzaballblock);
        for (obj_player& p : Team(world)) {
            p.state = state_backbreaker;
            p.play(world.player1().is_draskel() ? spr_player_levelcomplete : spr_playerN_victory);
        }
    }
};

}  // namespace

void add_golf(KindTable& kinds) {
    add_baddie<obj_pizzaball>(kinds);
    kinds.add(Kind::obj_ballgoal, {.sprite = spr_ballgoal, .depth = 100});
}

}  // namespace draskel
