/*
 * Plays two bosses, a versus screen and a chaser in a world of two rooms, the lobby and the arena
 * under test. Fight builds both from text maps and walks through the lobby's door, so that a test
 * begins on arrival in rm_blank. The tests then hold keys, step the world for a fixed count or
 * until a condition holds, and compare positions, states, sounds and globals. Going through the
 * door twice leaves the arena and enters it again, which shows what the world remembers of a
 * fight.
 */
#include "art/bosses.hpp"
#include "art/cast.hpp"
#include "core/enemy.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

const TestRoom lobby{Room::floor2_room3, R"(
    ##########
    #........#
    #........#
    #........#
    #...1....#
    ##########)",
                     "legend.1 = { kind = 'obj_door', to = 'rm_blank', marker = 'A' }"};

// An arena with its door `1` to the lobby, played from the moment that it is entered.
class Fight : public Playtest {
public:
    // The caller's legend is appended to the table that already defines the door `1`, so it brings
    // only the entries for its own map letters.
    Fight(std::string_view map, const std::string& legend)
        : Playtest({lobby,
                    {Room::rm_blank, map,
                     "[legend]\n1 = { kind = 'obj_door', to = 'floor2_room3', marker = 'A' }\n" +
                         legend}}) {
        go_through_door();
    }

    // The player must already stand at a door, since up is the only key held. Old keys are let go
    // first so that none of them walks the player off it, and up is let go afterwards so that the
    // test starts with no key down.
    void go_through_door() {
        const Room from = world.room();
        release_all().hold(up).run_until([&] { return world.room() != from; });
        release_all();
    }
};

// The long open floor between the door and `s` is the run-up that the smashing run needs.
constexpr std::string_view crash_site = R"(
    ###########################################
    ####...................................####
    ####...................................####
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.........................................#
    #.............................w...........#
    #.........................................#
    #.........................................#
    #..1..........................s...........#
    ###########################################
    ###########################################)";
const std::string crash_legend = "s = 'obj_glonksatellite'\nw = 'obj_wave'\n";

TEST(Satellite, KeepsTheDoorShutUntilAFullRunSmashesIt) {
    Fight game(crash_site, crash_legend);
    // Up is held for 100 steps at the door and the room stays the same: the door does not open
    // while the satellite stands.
    game.run(100).hold(up).run(100).release(up);
    ASSERT_EQ(game.world.room(), Room::rm_blank);

    // The player has pressed nothing but up since arriving, so this x is the door's and serves to
    // find the way back.
    const Real door_x = game.player().x;
    game.hold(right, dash).run_until([&] { return !game.world.exists(Kind::obj_glonksatellite); });
    game.release_all();
    EXPECT_EQ(game.player().x, 608);
    EXPECT_EQ(game.world.tv().message, "VICTORY!!!");
    EXPECT_GT(game.world.camera().shake_mag, 15);
    EXPECT_FALSE(game.world.exists(Kind::obj_wave));
    EXPECT_TRUE(game.world.exists(Kind::obj_glonk));
    EXPECT_EQ(game.world.global.collect, 0);

    // run_until returns the number of steps it took, so the length of the victory scene is pinned
    // as well.
    EXPECT_EQ(game.run_until(state_normal), 260);
    game.hold(left).run_until([&] { return game.player().x < door_x + 10; });
    // Out to the lobby and in again. The satellite is back, so this victory is not kept, unlike
    // the one over obj_ravoderad.
    game.go_through_door();
    game.go_through_door();
    EXPECT_TRUE(game.world.exists(Kind::obj_glonksatellite));
}

TEST(Satellite, LesserBlowsOnlyKnockItAbout) {
    // The start is an offset from the satellite. A drop from 150 above and a dash from 90 away
    // both launch it at -5, and a dash from 350 away at -10.
    struct Case {
        Point from;
        bool dashing;
        Sound heard;
        Real launch;
    };
    for (const Case& blow :
         {Case{{-10, -150}, false, sound_stomp, -5}, Case{{-90, 0}, true, sound_tackleenemy, -5},
          Case{{-350, 0}, true, sound_tackleenemy, -10}}) {
        Fight game(crash_site, crash_legend);
        game.run(400);
        auto& satellite = game.world.first(Kind::obj_glonksatellite)->as<obj_baddie>();
        game.player().x = satellite.x + blow.from.x;
        game.player().y = satellite.y + blow.from.y;
        if (blow.dashing) game.hold(right, dash);
        game.run_until([&] { return game.heard(blow.heard) > 0; });
        // The step that makes the sound also adds gravity once, so a launch of -5 is read as -5 +
        // grav.
        EXPECT_EQ(satellite.vsp, blow.launch + satellite.grav) << blow.from.x.value();
        game.release_all().run(5);
        // This has to stop the test on failure, because the next line reads the satellite through
        // its reference.
        ASSERT_TRUE(game.world.exists(Kind::obj_glonksatellite));
        EXPECT_EQ(satellite.state, state_stun);
    }
}

TEST(VersusScreen, HoldsTheRoomAndThenMovesThePlayerOnlyToFreeSpace) {
    struct Case {
        Point start;
        bool moved;
    };
    // Only the first start is accepted. The second lies in the wall at the corner of the map, and
    // the third has the height of the first but a far larger x.
    for (const auto [start, moved] :
         {Case{{400, 498}, true}, Case{{50, 50}, false}, Case{{3000, 498}, false}}) {
        Fight game(crash_site, "s = 'obj_vsscreen'\nw = 'obj_wave'");
        const Real arrival = game.player().x;
        game.player().player_x = start.x;
        game.player().player_y = start.y;

        // Right is held for 299 steps in all, 82 here and 217 below, yet the player's x stays at
        // the arrival point. The room's wave is not drawn meanwhile.
        game.hold(right).run(82);
        EXPECT_TRUE(game.drawn(spr_vsdraskelshadow));
        EXPECT_FALSE(game.drawn(spr_wave));
        game.run(217).release_all();
        EXPECT_TRUE(game.drawn(spr_vsdraskel) && game.drawn(spr_vsglonk));
        EXPECT_EQ(game.player().x, arrival);

        // Step 300 removes the screen and moves the player. Right was let go before it, so a
        // changed x can come only from that move.
        game.run(1);
        EXPECT_FALSE(game.world.exists(Kind::obj_vsscreen));
        EXPECT_EQ(game.player().x, moved ? start.x : arrival);
        game.run_until(state_normal);
    }
}

// The boss `r` waits to the left of the door. To the right, `c` stands in column 32 and `p` in
// column 50, and the jumps below are timed by these columns.
constexpr std::string_view dining_hall = R"(
    ########################################################################
    #......................................................................#
    #......................................................................#
    #.......................................m..............................#
    #......................................................................#
    #......................................................................#
    #......................................................................#
    #......................................................................#
    #...............................c......................................#
    #..r.........1..................c.................p....................#
    ########################################################################)";
const std::string hall_legend = R"(
    r = 'obj_ravoderad'
    c = 'obj_ravoderaddestroyable'
    p = 'obj_slipnslide'
    m = 'obj_pepperbombspawner')";

void wait_for_the_charge(Fight& game) {
    game.run_until(state_backbreaker);
    game.run_until([&] { return game.world.exists(Kind::obj_ravoderadcharge); });
}

// The caller must already hold a direction. Jump is released first to make the next press a new
// one, as the call before leaves it held, and the press waits for the ground because x may be
// passed in mid-air.
void jump_at(Fight& game, Real x) {
    game.release(jump).run_until([&] { return game.player().x > x && game.player().grounded; });
    game.hold(jump).run(25);
}

TEST(Ravoderad, SlipsOnAPeelThatThePlayerHasJumpedAndStaysBeaten) {
    Fight game(dining_hall, hall_legend);
    wait_for_the_charge(game);
    game.hold(right);
    // Each jump starts three cells short of its target: 29 for the blocks in column 32, and 47 for
    // the peel in column 50.
    jump_at(game, 29 * cell_size);
    jump_at(game, 47 * cell_size);
    game.run_until([&] { return game.world.exists(Kind::obj_key); });
    EXPECT_FALSE(game.world.exists(Kind::obj_ravoderaddestroyable));

    // The key appears before the boss is gone, so the boss's end is awaited separately.
    game.release_all().run_until([&] { return !game.world.exists(Kind::obj_ravoderad); });
    game.hold(left).run_until([&] { return game.world.global.key_inv; });
    EXPECT_FALSE(game.world.exists(Kind::obj_pepperbombspawner));
    // Left is still held from fetching the key. The door is in column 13, so the walk stops just
    // beside it.
    game.run_until([&] { return game.player().x < 14 * cell_size; });
    game.go_through_door();
    game.go_through_door();
    EXPECT_FALSE(game.world.exists(Kind::obj_ravoderad));
    EXPECT_FALSE(game.world.exists(Kind::obj_ravoderaddestroyable));
}

TEST(Ravoderad, ThrowsOutWhoeverItCatchesAndWaitsAgain) {
    Fight game(dining_hall, hall_legend);
    wait_for_the_charge(game);
    // The player stands still and is caught, and then lands in the lobby without a key being
    // pressed.
    game.run_until(state_ejected);
    game.run_until([&] { return game.world.room() == lobby.room; });
    game.go_through_door();
    EXPECT_EQ(game.world.first(Kind::obj_ravoderad)->sprite, spr_ravoderad_wait);
    wait_for_the_charge(game);
}

TEST(Ravoderad, KeepsHalfAPixelBehindThePlayersSpeedOfTheStepBefore) {
    Fight game(dining_hall, hall_legend);
    wait_for_the_charge(game);
    const Instance& boss = *game.world.first(Kind::obj_ravoderad);
    game.hold(right, dash);
    while (game.player().x < 30 * cell_size) {
        const Real from = boss.x;
        // The speed is read before the step because the boss follows the value of the step before.
        // With a movespeed of 8.7 it moves 8 - 0.5 = 7.5, and below 5 it still moves 4.5.
        const Real speed = std::max(5, floor(game.player().movespeed));
        game.run(1);
        ASSERT_EQ(boss.x - from, speed - 0.5);
    }
    // Shows that the run got well past the minimum of 5, so that the player's own speed was
    // compared too.
    EXPECT_GT(game.player().movespeed, 8);
}

TEST(Ravoderad, ALongChaseBringsBombs) {
    Fight game(dining_hall, "r = 'obj_ravoderad'\nm = 'obj_pepperbombspawner'\nc = {}\np = {}");
    // Up here the boss passes over the player, who stands still and would otherwise be caught as
    // in the test above.
    game.world.first(Kind::obj_ravoderad)->y = -200;
    wait_for_the_charge(game);
    EXPECT_NEAR(game.run_until([&] { return game.world.exists(Kind::obj_ravoderadbomb); }), 500, 1);
    const Instance& bomb = *game.world.first(Kind::obj_ravoderadbomb);
    // The bomb hangs at its starting height for 49 steps before it comes down on the player.
    game.run(49);
    EXPECT_EQ(bomb.y, bomb.ystart);
    game.run_until(state_bombdras);
    EXPECT_FALSE(game.world.exists(Kind::obj_ravoderadbomb));
}

// A pillar three cells high stands in column 12, and the thick wall further right leaves only the
// bottom row open, so a chaser has to jump the one and crawl under the other.
constexpr std::string_view gallery = R"(
    ############################################
    #..........................###.............#
    #..........................###.............#
    #..........................###.............#
    #..........................###.............#
    #..........................###.............#
    #..........................###.............#
    #..........................###.............#
    #..........................###.............#
    #...........#..............###.............#
    #...........#.........x....###.............#
    #.f1........#.........x....................#
    ############################################)";

// Only x is set, so it must be a free place at the height of the door. No step is run after panic
// is set, which lets a test still change it before the chaser sees it.
Fight haunted_at(Real x) {
    Fight game(gallery, "f = 'obj_fakedraskel'");
    game.run_until(state_normal);
    game.player().x = x;
    game.world.global.panic = true;
    game.world.global.minutes = 5;
    return game;
}

TEST(FakeChaser, WaitsForTheEscapeThenJumpsSmashesAndCrawlsAfterThePlayer) {
    Fight game = haunted_at(41 * cell_size);
    const Instance& chaser = *game.world.first(Kind::obj_fakedraskel);
    game.world.global.panic = false;
    game.run(300);
    EXPECT_EQ(chaser.x, -100);

    game.world.global.panic = true;
    game.run(200);
    EXPECT_NEAR(chaser.x.value(), game.player().roomstartx.value(), 8);
    // Each wait starts where the last one ended, so the moves have to show in this order.
    for (const Sprite move : {spr_fakedraskel_jump, spr_fakedraskel_crawl, spr_fakedraskel_grabdash,
                              spr_fakedraskel_grabattack}) {
        game.run_until([&] { return chaser.shows(move); });
    }
    EXPECT_FALSE(game.world.meets(game.player(), Kind::obj_solid));
}

TEST(FakeChaser, ACatchCostsPointsAndEitherTheGunOrHealth) {
    struct Case {
        int points;
        bool armed;
        int points_left, pieces, health;
    };
    // A catch takes 100 points but never goes below 0, so 250 leaves 150 and 60 leaves 0. Health
    // drops from 5 to 4, unless the gun is lost in its place.
    for (const Case& c :
         {Case{250, false, 150, 12, 4}, Case{60, false, 0, 0, 4}, Case{250, true, 150, 12, 5}}) {
        // Close against the left side of the pillar, where being thrown about could push the
        // player into it.
        Fight game = haunted_at(12 * cell_size - 15);
        game.world.global.collect = c.points;
        game.player().shotgunAnim = c.armed;
        game.run_until(state_hurt);
        EXPECT_EQ(game.world.global.collect, c.points_left);
        EXPECT_EQ(game.world.count(Kind::obj_pizzaloss), c.pieces);
        EXPECT_EQ(game.world.global.playerhealth, c.health);
        EXPECT_EQ(game.world.global.hurtcounter, 1);
        EXPECT_FALSE(game.player().shotgunAnim);
        EXPECT_FALSE(game.world.meets(game.player(), Kind::obj_solid));
    }
}

TEST(FakeChaser, FiveCatchesEndTheRunButARunnerGetsAway) {
    Fight idler = haunted_at(8 * cell_size);
    idler.run_until(state_gameover, 6000);
    EXPECT_EQ(idler.heard(sound_touchspike), 5);

    // Column 3 holds the door, so the runner can leave without walking.
    Fight runner = haunted_at(3 * cell_size + 16);
    runner.run(150);
    runner.go_through_door();
    runner.run(300);
    EXPECT_EQ(runner.world.global.playerhealth, 5);
}

}  // namespace
}  // namespace draskel
