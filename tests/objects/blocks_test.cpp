/*
 * Plays breakable blocks in small rooms drawn as text and checks what is left of them. A Yard is
 * built from a map and a legend, keys or spawned blasts act on it for some steps, and then counts,
 * sounds and wall tiles are compared. Several cases call enter_again to build the room anew under
 * the same globals, which tells a block that was used up from one that was merely left out.
 */
#include "art/collectibles.hpp"
#include "core/enemy.hpp"
#include "objects/yard.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

std::string as_b(std::string_view kind) { return "legend.b = '" + std::string(kind) + "'"; }

// Division and floor turn a pixel position into a cell. The room must have a layer named Tiles_1
// that carries tiles, since both pointers are dereferenced directly.
bool wall_tile_at(World& world, const Point& spot) {
    const TileMap& tiles = *world.layer("Tiles_1")->tiles;
    return bool(tiles.at(floor(spot.x / cell_size), floor(spot.y / cell_size)).sprite);
}

TEST(Blocks, BreakOnceUnderTwoBlastsAndStayBrokenInSilence) {
    const struct {
        std::string_view kind;
        int fragments, collectibles, slices;
    } cases[] = {
        {"obj_destroyable", 4, 0, 0},
        {"obj_destroyableescape", 4, 0, 0},
        {"obj_desertdestroyable", 4, 0, 0},
        {"obj_secretblock", 4, 0, 0},
        {"obj_destroyable2", 6, 1, 0},
        {"obj_destroyable2escape", 6, 1, 0},
        {"obj_destroyable3", 7, 0, 0},
        {"obj_destroyable3escape", 7, 0, 0},
        {"obj_secretbigblock", 7, 0, 0},
        {"obj_destroyable2_big", 6, 0, 2},
        {"obj_destroyable2_bigescape", 6, 0, 2},
        {"obj_bombblock", 4, 0, 0},
        {"obj_tntblock", 6, 0, 0},
        {"obj_rockblock", 7, 0, 0},
        {"obj_glassblock", 6, 0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.kind);
        Yard game(track(10, {"b..", "..."}), as_b(row.kind));
        const Kind kind = *game.world.kinds().find(row.kind);
        // Set before the re-entry because the escape kinds are placed only in a room entered while
        // it is on.
        game.global().panic = true;
        const Instance& block = *game.enter_again().world.first(kind);
        // Both blasts are there before the single step below, so they act on the block together. A
        // block that broke twice would double its row, giving 8 fragments instead of 4 for
        // obj_destroyable.
        for (const int aside : {0, 8}) {
            game.world.spawn(Kind::obj_bombexplosion, block.x + aside, block.y);
        }
        game.run(1);
        EXPECT_EQ(game.count(kind), 0);
        EXPECT_EQ(game.count(Kind::obj_parentparticle), row.fragments);
        EXPECT_EQ(game.count(Kind::obj_collect), row.collectibles);
        EXPECT_EQ(game.count(Kind::obj_pizzaslice), row.slices);

        // Fragments and prizes are checked along with the block, because one that was rebuilt and
        // broken again on entry would leave those behind.
        game.enter_again();
        for (const Kind gone : {kind, Kind::obj_parentparticle, Kind::obj_collect,
                                Kind::obj_pizzaslice, Kind::obj_bombexplosion}) {
            EXPECT_EQ(game.count(gone), 0);
        }
    }
}

TEST(Blocks, AreLeftOutOfSeasonWithoutBeingUsedUp) {
    Yard game(track(4, {"!.+"}));
    EXPECT_EQ(game.count(Kind::obj_destroyableescape), 0);

    game.global().panic = game.global().timeattack = true;
    EXPECT_EQ(game.enter_again().count(Kind::obj_destroyableescape), 1);
    EXPECT_EQ(game.count(Kind::obj_destroyable2) + game.count(Kind::obj_collect), 0);

    // The block left out a moment ago now appears, so leaving it out did not record it as broken.
    game.global().timeattack = false;
    EXPECT_EQ(game.enter_again().count(Kind::obj_destroyable2), 1);
}

TEST(Blocks, ASecretOneTakesItsPieceOfWallWithItForGood) {
    Yard game(track(10, {"bb", "bb"}), "theme = 'entrance'\n" + as_b("obj_secretbigblock"));
    const Box block = game.world.first(Kind::obj_secretbigblock)->bbox();
    // One pixel in from the right and bottom edges stays in the block's last cell. With cells of
    // 32, an edge at 64 would already fall in cell 2, while 63 falls in cell 1.
    const Point far_cell{block.right - 1, block.bottom - 1};
    ASSERT_TRUE(wall_tile_at(game.world, far_cell));
    game.hold(pad::right, pad::dash).run_until_gone(Kind::obj_secretbigblock);
    EXPECT_FALSE(wall_tile_at(game.world, far_cell));
    EXPECT_FALSE(wall_tile_at(game.enter_again().world, far_cell));
}

TEST(Blocks, MetalYieldsOnlyToARunAtTopSpeed) {
    // Both runs last the same 120 steps, so only the length of the run-up differs. The flag
    // doubles as a count: true means one sound and no block left, false no sound and one block.
    for (const auto& [run_up, breaks] : {std::pair{10, false}, {30, true}}) {
        Yard game(track(run_up, {"MM....", "MM...."}));
        game.hold(pad::right, pad::dash).run(120);
        EXPECT_EQ(game.heard(sfx_breakmetal), breaks);
        EXPECT_EQ(game.count(Kind::obj_metalblock), !breaks);
    }
}

TEST(Blocks, RocksCrumbleInAChainThatGoesOnAfterTheRoomWasLeft) {
    Yard game(track(6, {"b.b.b.b.b.", ".........."}), as_b("obj_rockblock"));
    // Five rocks less the one removed here leave four, and one more crumbles within 15 steps,
    // hence 3. The rest must go on crumbling after the re-entry.
    game.world.remove(*game.world.first(Kind::obj_rockblock));
    EXPECT_EQ(game.run(15).world.count(Kind::obj_rockblock), 3);
    EXPECT_EQ(game.enter_again().run_until_gone(Kind::obj_rockblock), 24);
}

TEST(Blocks, TntSetsOffItsNeighbours) {
    // Three blocks stand side by side and the fourth beyond a gap. Removing one sets off two more,
    // and one survives.
    Yard game(track(10, {"b.b.b...b.", ".........."}), as_b("obj_tntblock"));
    game.world.remove(*game.world.first(Kind::obj_tntblock));
    EXPECT_EQ(game.run(10).world.count(Kind::obj_tntblock), 1);
}

TEST(Blocks, ATargetStopsARunButNotAThrownEnemy) {
    const std::string legend = as_b("obj_targetblock");
    Yard run(track(30, {"bb", "bb"}), legend);
    EXPECT_EQ(run.hold(pad::right, pad::dash).run(130).world.count(Kind::obj_targetblock), 1);

    Yard game(track(1, {"..........bb", "..e.......bb"}),
              legend + "\nlegend.e = 'obj_cheeseslime'");
    // The first tap must catch the slime before the second can throw it, so the state is awaited
    // in between.
    game.run(2).tap(pad::grab).run_until(state_grab);
    game.run(20).tap(pad::grab);
    game.run_until_gone(Kind::obj_targetblock, 90);
}

}  // namespace
}  // namespace draskel
