/*
 * Checks how a body meets floors, steps, slopes, one-way pieces and conveyors. A Playtest builds a
 * room from a text map of 32 pixel cells, a walker is made beside it with its speeds set by hand,
 * and the terrain functions are called on it directly. As the walker isn't in the world, nothing
 * but these calls moves it, and where it should end up can be worked out from the map.
 */
#include "core/terrain.hpp"

#include "support/playtest.hpp"

namespace draskel {
namespace {

// A walker that is no part of the world, standing on the floor whose top is at `floor_y`.
obj_player walker(Real x, int floor_y, State state = state_normal) {
    obj_player body;
    body.mask = standing_mask;
    body.x = x;
    body.y = floor_y - feet;
    body.grav = 0.5;
    body.state = state;
    return body;
}

TEST(Terrain, ARestingBodyStaysPutAndKeepsALittleFallSpeed) {
    const Playtest game(R"(
        #....#
        #....#
        ######)");
    obj_player body = walker(96, 64);
    // Five steps at 0.25 add up to 1.25, so x staying at 96 shows that fractions of a pixel aren't
    // carried over.
    body.hsp = 0.25;
    for (int step = 0; step < 5; ++step) {
        scr_collide(game.world, body);
        EXPECT_TRUE(body.grounded);
        EXPECT_EQ(body.vsp, 0.5);
    }
    EXPECT_EQ(body.x, 96);
    EXPECT_EQ(body.y, 64 - feet);
}

TEST(Terrain, ClimbsAStepOfOnePixelAndStopsAtTwo) {
    for (const int height : {1, 2}) {
        const Playtest game(
            R"(
            #......#
            #......#
            ########)",
            "[[place]]\nkind = 'obj_solid'\nx = 128\ny = " + std::to_string(64 - height));
        obj_player body = walker(110, 64);
        body.hsp = 10;
        scr_collide(game.world, body);
        // The block starts at x = 128 and the body reaches 15 pixels to its right, hence 113.
        EXPECT_EQ(body.x, height == 1 ? 120 : 113);
        EXPECT_EQ(body.hsp, height == 1 ? 10 : 0);
    }
}

TEST(Terrain, HugsSlopesOfBothGradientsInBothDirectionsAtAnySpeed) {
    const Playtest game(R"(
        #......................#
        #......................#
        #......................#
        #......//####\.........#
        #..../#########\\......#
        ########################)");
    for (const int speed : {1, 6, 24, -1, -6, -24}) {
        obj_player body = walker(speed > 0 ? 72 : 696, 160);
        body.hsp = speed;
        Real highest = body.y;
        bool on_slope = false;
        // Start and end are 624 pixels apart, so this many steps cross the whole hill at any of
        // the speeds.
        for (int step = 0; step < 624 / std::abs(speed); ++step) {
            scr_collide(game.world, body);
            ASSERT_TRUE(body.grounded) << "speed " << speed << " at " << body.x.value();
            ASSERT_EQ(body.hsp, speed);
            highest = min(highest, body.y);
            on_slope |= scr_slope(game.world, body);
        }
        EXPECT_TRUE(on_slope);
        EXPECT_FALSE(scr_slope(game.world, body));
        // y grows downwards, so the highest point is the smallest y: the hilltop in the fourth
        // row, at 3 * 32 = 96.
        EXPECT_EQ(highest, 96 - feet);
        EXPECT_EQ(body.y, 160 - feet);
    }
}

TEST(Terrain, FallsBeforeItMovesSidewaysSoALedgeAheadIsMetOnItsSide) {
    const Playtest game(R"(
        #......#
        #......#
        #...####
        #...####
        #...####
        ########)");
    // The feet start 2 pixels above the ledge's top at 64. Moving sideways first would carry the
    // body onto it; falling first takes the feet below 64, so the ledge's side at 128 stops it at
    // 113.
    obj_player body = walker(110, 62);
    body.hsp = body.vsp = 8;
    scr_collide(game.world, body);
    EXPECT_EQ(body.x, 113);
    EXPECT_FALSE(body.grounded);
}

TEST(Terrain, OneWayPiecesBearOnlyWhatTheyShould) {
    const Playtest game(R"(
        #........#
        #........#
        #........#
        #===.___.#
        #........#
        #........#
        #........#
        ##########)");
    struct Case {
        const char* what;
        int x, from_floor;
        Real vsp;
        State state;
        int ends_on;
        bool grinding;
    };
    // The platform and the rail have their tops at 96 and the floor is at 224. A jump at -13
    // against a gravity of 0.5 rises roughly 160 pixels, enough to clear the 128 between them.
    const Case cases[] = {
        {"lands on a platform", 80, 70, 0, state_jump, 96, false},
        {"jumps up through it", 80, 224, -13, state_jump, 96, false},
        {"falls on when already in it", 80, 100, 0, state_jump, 224, false},
        {"climbs down through it", 80, 96, 2, state_ladder, 224, false},
        {"runs on a grind rail", 200, 70, 0, state_mach2, 96, true},
        {"drops through it at a walk", 200, 70, 0, state_jump, 224, false},
    };
    for (const Case& c : cases) {
        obj_player body = walker(c.x, c.from_floor, c.state);
        body.vsp = c.vsp;
        for (int step = 0; step < 90; ++step) scr_collide_player(game.world, body);
        EXPECT_EQ(body.y, c.ends_on - feet) << c.what;
        EXPECT_EQ(body.grinding, c.grinding) << c.what;
        EXPECT_TRUE(body.grounded) << c.what;
    }
}

TEST(Terrain, PlayersFallTwiceAsFastAsOtherThings) {
    // With no ground, 60 steps of 0.5 would give 30, so both bodies have reached their limits.
    const Playtest game("...");
    obj_player player = walker(0, 0), thing = walker(0, 0);
    for (int step = 0; step < 60; ++step) {
        scr_collide_player(game.world, player);
        scr_collide(game.world, thing);
    }
    EXPECT_EQ(player.vsp, 20);
    EXPECT_EQ(thing.vsp, 10);
}

TEST(Terrain, ConveyorsAreSolidAndSayWhichWayTheyCarry) {
    const Playtest game(R"(
        .........
        .........
        <<<###>>>)");
    // The middles of the three stretches of 96 pixels.
    for (const auto& [x, push] : {std::pair{48, -5}, {144, 0}, {240, 5}}) {
        const obj_player body = walker(x, 64);
        EXPECT_TRUE(scr_solid(game.world, body, body.x, body.y + 1));
        EXPECT_EQ(conveyor_push(game.world, body), push);
    }
}

}  // namespace
}  // namespace draskel
