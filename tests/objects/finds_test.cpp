/*
 * Walks a player into toppin boxes, a treasure and a bomb box and checks the messages, the
 * payments, the flags and the timing that follow. The boxes legend gives each digit a box, with or
 * without named content, or a loose toppin. Globals such as shroomfollow and toppintotal carry the
 * finds from one entry of the room to the next.
 */
#include "art/signs.hpp"
#include "art/treasures.hpp"
#include "objects/yard.hpp"

namespace draskel {
namespace {

constexpr std::string_view boxes = R"(
    [legend]
    1 = "obj_pizzaboxunopen"
    2 = { kind = "obj_pizzaboxunopen", content = "obj_pizzakincheese" }
    3 = { kind = "obj_pizzaboxunopen", content = "obj_pizzakintomato" }
    4 = { kind = "obj_pizzaboxunopen", content = "obj_pizzakinsausage" }
    5 = "obj_pizzakinpineapple"
    6 = { kind = "obj_pizzaboxunopen", content = "obj_glonkbomb" })";

TEST(Toppins, AreCountedOnTheTelevisionAndPaidForOnlyOutOfBoxes) {
    Yard game(track(2, {"1...2...3...4...5.."}), boxes);
    game.hold(pad::right).run_until([&] { return game.global().shroomfollow; });
    EXPECT_EQ(game.world.tv().message, "YOU NEED 4 MORE TOPPINS!");
    game.run_until([&] { return game.global().pineapplefollow; });
    EXPECT_EQ(game.world.tv().message, "YOU HAVE ALL TOPPINS!");
    // Five toppins leave this at 6, one more than the number found.
    EXPECT_EQ(game.global().toppintotal, 6);
    // Four boxes at 1000 each. The fifth toppin stands loose in the map and adds nothing.
    EXPECT_EQ(game.global().collect, 4000);

    EXPECT_EQ(game.enter_again().count(Kind::obj_pizzaboxunopen), 0);
    // Exactly one: the pineapple that follows the player and the one on the map must not both be
    // there.
    EXPECT_EQ(game.count(Kind::obj_pizzakinpineapple), 1);
}

TEST(Toppins, WalkTheLeadersPathTenStepsApartAndCloseUpOverAMissingOne) {
    Yard game(track(2, {"1.3" + std::string(40, '.')}), boxes);
    game.hold(pad::right).run(110).tap(pad::jump);
    // Holds 21 positions, oldest first, so index 20 is now, 10 is ten steps ago and 0 twenty. The
    // jump before it makes the heights differ, so that a follower copying only x would be found
    // out.
    std::vector<Point> path;
    while (path.size() <= 20) path.push_back({game.run(1).player().x, game.player().y});

    // The cheese between these two was never picked up. The tomato therefore trails by 20 steps,
    // in second place, not by 30 in third.
    const std::pair<Kind, int> chain[] = {{Kind::obj_pizzakinshroom, 10},
                                          {Kind::obj_pizzakintomato, 0}};
    for (const auto& [kind, step] : chain) {
        EXPECT_EQ(game.world.first(kind)->x, path[step].x - 4);
        EXPECT_EQ(game.world.first(kind)->y, path[step].y + 2);
    }
}

TEST(Toppins, ABoxWithTheBombStartsTheEscapeOnItsRoomsClock) {
    const std::string map = track(2, {"6"});
    // The room is named because the length of the escape depends on it.
    Yard game({{Room::floor2_roomportal, map, boxes}});
    game.hold(pad::right).run_until(state_backbreaker);
    EXPECT_TRUE(game.global().panic);
    EXPECT_EQ(game.global().maxwave, 9600);
    // At 60 steps a second, 9600 steps are 160 seconds, and one second has passed.
    EXPECT_EQ(game.run(60).world.global.clock_seconds(), 159);
    EXPECT_TRUE(game.drawn(spr_itspizzatime));
    EXPECT_EQ(game.run_until_gone(Kind::obj_itspizzatime), 62);
    game.run_until(state_normal);
}

TEST(Treasure, IsHeldUpFor150StepsAndThenPaidOnce) {
    Yard game(
        track(2, {"t"}),
        R"(legend.t = { kind = "obj_treasure", spridle = "spr_ruintreasure", sprgot = "spr_ruintreasuregot" })");
    EXPECT_TRUE(game.run(1).drawn(spr_ruintreasure));
    game.hold(pad::right).run_until(state_gottreasure);
    EXPECT_TRUE(game.drawn(spr_ruintreasuregot));
    // The wait returns the steps it took, which here is how long the treasure is held up.
    EXPECT_EQ(game.run_until(state_normal), 150);
    EXPECT_EQ(game.run(30).world.global.collect, 1000);
    EXPECT_TRUE(game.global().treasure);
    EXPECT_EQ(game.enter_again().count(Kind::obj_treasure), 0);
}

// Also in a picture whose height is no multiple of its stride.
TEST(Signs, TheCornerPopUpComesAndGoes) {
    for (const Sprite sprite : {spr_Odraskel, spr_ruintreasure}) {
        Yard game(track(2));
        // The sprite is replaced after spawning, so one kind shows pictures of both shapes.
        game.world.spawn(Kind::obj_Odraskel, 0, 0).sprite = sprite;
        EXPECT_TRUE(game.run(50).drawn(sprite));
        game.run_until_gone(Kind::obj_Odraskel, 160);
    }
}

}  // namespace
}  // namespace draskel
