/*
 * Checks which moves break blocks, which are stopped by them and what speed or position the player
 * has afterwards. Rooms come from track(), which puts rows of signs after a run-up of given
 * length, or from maps written out by hand. Blocks are then counted in the world, and copies of a
 * game let two moves start from the same moment.
 */
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

// Metal blocks are a kind of their own and have to be counted separately.
int blocks(const Playtest& game) { return game.world.count(Kind::obj_destructibles); }

TEST(Blocks, ARunLosesNoSpeedInAWallOfThem) {
    for (const int run_up : {8, 9, 30, 31, 70}) {
        Playtest game(track(run_up, {"xxx............", "xxx............"}));
        const obj_player& p = game.player();
        game.hold(right, dash).run_until(state_mach2);
        game.run(1);
        // Ends at the first step with too little speed, or a cell beyond the three columns of
        // blocks; the speed check then tells which it was.
        game.run_until([&] { return p.hsp < 8 || p.x > (run_up + 6) * 32; });
        EXPECT_GE(p.hsp, 8) << run_up;
        EXPECT_EQ(blocks(game), 0);
    }
}

TEST(Blocks, StopAWalkAndADash) {
    // A run-up of 3 is too short to gain the speed that breaks blocks.
    Playtest game(track(3, {"x.", "x."}));
    game.hold(right, dash).run(60);
    EXPECT_EQ(blocks(game), 2);
}

TEST(Blocks, AGrabDashGoesThroughSmallOnesAndRecoilsFromABigOne) {
    Playtest game(track(1, {"x.XX..", "x.XX.."}));
    game.run(1).tap(grab).run_until(state_tackle);
    EXPECT_EQ(blocks(game), 0);
    // The negative speed is the recoil, back towards the left.
    EXPECT_EQ(game.run(1).player().hsp, -3);
    game.run_until(state_normal);
}

TEST(Blocks, AJumpBreaksOneAndASuperJumpAll) {
    const std::string row(40, 'x'), air(40, '.');
    Playtest game(track(2, {row, row, row, air, air, air, air}));
    const obj_player& p = game.player();
    Playtest hop = game;
    // The middle of column 5, so that the jump meets a single block.
    hop.player().x = 5 * 32 + 16;
    hop.hold(jump).run(60);
    EXPECT_EQ(blocks(hop), blocks(game) - 1);

    game.hold(right, dash).run_until(state_mach3);
    game.tap(up).release_all().run_until(state_Sjumpland);
    // The head is one cell below the top of the room, which it can reach only if all three rows of
    // blocks gave way.
    EXPECT_NEAR(p.bbox().top, 32, 1);
}

TEST(Blocks, ASlamFallsThroughSmallOnesLandsOnABigOneAndNeedsHeightForMetal) {
    const struct {
        const char* rows;
        int jump_steps;
        int left;
        int first_landing_row;
    } cases[] = {
        {"#xx#\n#xx#", 20, 2, 12},
        {"#XX#\n#XX#", 20, 0, 10},
        {"#MM#\n#MM#", 1, 1, 10},
        {"#MM#\n#MM#", 20, 0, 10},
    };
    for (const auto& [rows, jump_steps, left, first_landing_row] : cases) {
        std::string map;
        // Nine empty rows put A on row 9, the blocks on rows 10 and 11 and the floor on row 12. A
        // landing on row 10 is thus at 320 pixels, on the blocks, and one on row 12 at 384, on the
        // floor.
        for (int row = 0; row < 9; ++row) map += "\n#..#";
        Playtest game(map + "\n#A.#\n" + rows + "\n####");
        game.hold(jump).run(jump_steps).release(jump).tap(down).run_until(state_freefallland);
        EXPECT_NEAR(game.player().bbox().bottom, first_landing_row * 32, 17) << rows;
        EXPECT_EQ(blocks(game) + game.world.count(Kind::obj_metalblock), left) << rows;
    }
}

TEST(Blocks, CheeseCrumblesUnderfoot) {
    Playtest game("\n#.#\n#A#\n#c#\n#.#\n#.#\n###", "legend.c = 'obj_destructibleplatform'");
    // No key is pressed: the player starts to fall because the platform is gone.
    game.run_until(state_jump);
}

}  // namespace
}  // namespace draskel
