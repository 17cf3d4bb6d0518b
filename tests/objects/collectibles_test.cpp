/*
 * Lets a player walk over prizes, or wait for them, in one small closed room and checks the score,
 * the saved room state and what remains. The stall holds four prizes, which prizes_in counts over
 * three kinds. Entering the room again shows whether a prize is remembered as taken.
 */
#include "objects/collectibles.hpp"

#include "objects/yard.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

constexpr std::string_view stall = R"(
    ##############
    #............#
    #............#
    #.A..oo.O..G.#
    ##############)";
constexpr std::string_view giant = "legend.G = 'obj_giantcollect'";

int prizes_in(const World& world) {
    return world.count(Kind::obj_collect) + world.count(Kind::obj_bigcollect) +
           world.count(Kind::obj_giantcollect);
}

TEST(Collectibles, PayOnceAndStayGoneUntilTheRunIsReset) {
    Yard game(stall, giant);
    // The four prizes pay 1120 in all. The one that shows 1000 leaves 120 for the other three.
    game.hold(pad::right).run_until([&] { return prizes_in(game.world) == 0; });
    EXPECT_EQ(game.world.global.collect, 1120);
    EXPECT_TRUE(game.reads("1000"));
    EXPECT_EQ(game.heard(sfx_collecttopping), 2);

    game.enter_again();
    EXPECT_EQ(prizes_in(game.world), 0);
    EXPECT_EQ(game.world.global.collect, 1120);

    // Emptying saveroom is enough to bring all four back, so that is where taken prizes are
    // remembered.
    game.world.global.saveroom.clear();
    game.enter_again();
    EXPECT_EQ(prizes_in(game.world), 4);
}

TEST(Collectibles, TimeAttackTakesTheSmallAtOnceAndTheRestAtTheNextEntry) {
    Yard game(stall, giant);
    game.world.spawn(Kind::obj_pizzaslice, 300, 60);
    game.world.spawn(Kind::obj_pizzacoin, 300, 60);
    // Switched on after the room was built, so the prizes that vanish in the next step do so
    // during play. The other two stay until the room is entered again.
    game.world.global.timeattack = true;
    EXPECT_EQ(prizes_in(game.run(1).world), 2);
    EXPECT_FALSE(game.world.exists(Kind::obj_pizzaslice));
    EXPECT_TRUE(game.world.exists(Kind::obj_pizzacoin));
    game.enter_again();
    EXPECT_EQ(prizes_in(game.world), 0);
}

TEST(Collectibles, SlicesAndCoinsComeBackOffTheWall) {
    Yard game(stall, giant);
    for (const Kind kind : {Kind::obj_pizzaslice, Kind::obj_pizzacoin}) {
        // They start to the right of a player who never moves, and fly further right. They can be
        // collected only if the wall turns them back.
        game.world.spawn<Body>(kind, 300, 80).hsp = 4;
    }
    game.run(130);
    EXPECT_EQ(game.world.global.collect, 25);
    EXPECT_EQ(game.world.global.pizzacoin, 1);
}

}  // namespace
}  // namespace draskel
