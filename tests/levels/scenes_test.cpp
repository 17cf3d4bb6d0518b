/*
 * Plays scripted scenes from the object that sets them off to the state they leave behind: the
 * escape flag, coins, room, player state and visibility. Most tests draw a room as text, bind the
 * sign s to a scene object and step the game until a condition holds. The number of steps that
 * run_until returns is sometimes checked too, so a change in a scene's timing can fail a test even
 * when its outcome is right.
 */
#include <set>

#include "art/cast.hpp"
#include "game.hpp"
#include "levels/escape.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// The sign s stands 27 columns to the right of A, which at 32 pixels a column is 864 pixels.
constexpr std::string_view street = R"(
    #........................................#
    #........................................#
    #........................................#
    #........................................#
    #.A..........................s...........#
    ##########################################)";

TEST(Delivery, EndsTheEscapePaysThreeCoinsAndRanksTheRun) {
    constexpr std::string_view cramped_porch = R"(
        #......#
        #......#
        #......#
        #.A...s#
        ########)";
    // In the porch the door touches the right-hand wall, so the scene has to work without free
    // space beyond it.
    for (const std::string_view map : {street, cramped_porch}) {
        Playtest game(map, "legend.s = 'obj_costumerdoor'");
        start_escape(game.world, 1, 0);
        game.hold(right).run_until(state_transitioncutscene);
        EXPECT_FALSE(game.world.global.panic);

        game.release_all().run_until([&] { return game.player().shows(spr_player_levelcomplete); });
        // Coins still lying about and coins already picked up are added together, so the check
        // doesn't depend on when the player collects them.
        EXPECT_EQ(game.world.count(Kind::obj_pizzacoin) + game.world.global.pizzacoin, 3);
        EXPECT_EQ(game.run_until(state_door), 101);
        game.run_until([&] { return game.world.exists(Kind::obj_rank); });
        EXPECT_EQ(game.world.room(), Room::rank_room);
        EXPECT_EQ(game.player().state, state_door);
    }
}

TEST(GlonksButton, StartsTheEscapeUnlessHeIsRunDown) {
    for (const bool rammed : {false, true}) {
        Playtest game(street, "legend.s = 'obj_glonk_pushbutton'");
        EXPECT_TRUE(game.run(330).reads("HERE COMES THE GLONK"));
        // Held keys make the player run into him before his scene is over; untouched, he leaves by
        // himself and the escape starts.
        if (rammed) game.hold(right, dash);
        game.run_until([&] { return !game.world.exists(Kind::obj_glonk_pushbutton); }, 1500);
        EXPECT_EQ(game.world.global.panic, !rammed);
    }
}

TEST(Scenes, LeaveNobodyStuckInATaunt) {
    for (const auto& [scene, steps] :
         {std::pair{"obj_glonk_pushbutton", 295}, std::pair{"obj_ufotransition", 5}}) {
        Playtest game(street, std::string("legend.s = '") + scene + "'");
        game.run(steps).tap(taunt).run(2);
        // Without this the later check could pass for a taunt that never began.
        ASSERT_TRUE(game.player().in(state_backbreaker)) << scene;
        // The saucer is moved over the player so that its scene overtakes the taunt. In the other
        // scene there is no saucer and nothing is moved.
        if (Instance* saucer = game.world.first(Kind::obj_ufotransition)) {
            saucer->x = game.player().x;
        }
        EXPECT_FALSE(game.run(90).player().in(state_backbreaker)) << scene;
    }
}

TEST(Stairs, HideThePlayerAndLeadToTheLevelAfterTheLast) {
    constexpr std::string_view landing = R"(
        #.....#
        #..A..#
        #######)";
    for (const auto& [finished, next] :
         {std::pair{"medieval", Room::ruin_1}, std::pair{"dungeon", Room::hub_room1}}) {
        Playtest game(
            {{Room::rm_blank, street, "legend.s = 'obj_cutscene_upstairs'"}, {next, landing}});
        // Set before the first step, so that the scene finds it whenever it picks the next room.
        game.world.global.progress = finished;
        // Either one being visible fails the test: both have to be hidden by step 50.
        EXPECT_FALSE(game.run(50).player().visible || game.world.camera().visible);
        game.run_until([&] { return game.world.room() == next; });
        game.run_until(state_normal);
        EXPECT_TRUE(game.player().visible && game.world.camera().visible);
    }
}

TEST(Freezer, ItsStairsLeadToItsRoofWhateverLevelWasLastFinished) {
    Playtest game;
    // The ordinary stairs lead to hub_room1 for this value, so arriving in floor5_room7 shows that
    // it has no say here.
    game.world.global.progress = "dungeon";
    drop_into(game.world, Room::floor5_room6, Marker::B);
    game.run_until([&] { return game.world.room() != Room::floor5_room6; });
    EXPECT_EQ(game.world.room(), Room::floor5_room7);
}

TEST(Saucer, LiftsThePlayerThatItMeets) {
    // The offset of -864 takes the saucer 27 columns back from s, to the player's own column.
    Playtest game(street, "legend.s = { kind = 'obj_ufotransition', dx = -864, dy = -130 }");
    const Real floor_y = game.player().y;
    EXPECT_EQ(game.run(20).player().y, floor_y);
    // Smaller y is higher up: 80 steps in, the player hangs more than 60 pixels above the floor.
    EXPECT_LT(game.run(60).player().y, floor_y - 60);
    EXPECT_TRUE(game.drawn(spr_player_ufotransition));
    // And it waves in the beam.
    std::set<int> poses;
    // The set keeps distinct frames, so a pose frozen on one picture would leave a size of 1.
    for (int step = 0; step < 30; ++step) {
        poses.insert(spr_player_ufotransition.frame_at(game.run(1).player().frame));
    }
    EXPECT_GT(poses.size(), 4);
}

}  // namespace
}  // namespace draskel
