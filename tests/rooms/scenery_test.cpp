/*
 * Checks how rooms are dressed: which tile frames the theme lays in the cells, how props and
 * backgrounds are placed, and what is drawn through the shimmer of the escape. Most tile tests
 * draft a map and turn the plan's layers into rows of letters, one letter a cell, so that the
 * expected picture can be laid beside the map. The letters come from a small function in each test
 * that takes a frame number apart. Tests that need a change during play, a moving view or drawing
 * commands use a Playtest instead.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "art/themes.hpp"
#include "art/themes/common.hpp"
#include "art/themes/entrance.hpp"
#include "art/themes/ruin.hpp"
#include "art/themes/secret.hpp"
#include "hud/backgrounds.hpp"
#include "rooms/fixture.hpp"
#include "rooms/theme.hpp"

namespace draskel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The line break at the end lets other keys be added straight after it.
const std::string themed = "theme = 'entrance'\n";

// The frame of a sprite in a cell, whichever layer has it; -1 if none has.
int frame_of(const std::vector<Layer>& layers, Sprite sprite, int column, int row) {
    // The layers are searched in order and the first one with the sprite answers, so a sprite laid
    // twice in one cell shows only its earlier frame.
    for (const Layer& layer : layers) {
        if (layer.tiles && layer.tiles->at(column, row).sprite == sprite) {
            return layer.tiles->at(column, row).frame;
        }
    }
    return -1;
}

// The map with a mark in each cell that has the sprite.
template <class Mark>
std::vector<std::string> chart(const RoomPlan& plan, Sprite sprite, Mark mark) {
    std::vector<std::string> rows(plan.height / cell_size);
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < plan.width / cell_size; ++column) {
            const int frame = frame_of(plan.layers, sprite, column, row);
            // A dot stands for a cell without the sprite, so mark is never given the -1.
            rows[row] += frame < 0 ? '.' : mark(frame);
        }
    }
    return rows;
}

TEST(Tiler, CapsRunOnOverSlopesAndEndAtCliffsAndWalls) {
    const auto plan = draft(R"(
        ..........#
        ..../#....#
        ..//##\\..#
        ###########)",
                            themed);
    // Each end goes on, is in the open or is at a wall.
    const auto left = [](int frame) { return "-ow"[frame / 4 % 3]; };
    // A cap's frame holds both its ends: the left one counts in fours and the right one in
    // twelves, with 0 for going on, 1 for open and 2 for a wall. Frame 28, which is 4 * 1 + 12 *
    // 2, is open on the left and at a wall on the right.
    const auto right = [](int frame) { return "-ow"[frame / 12 % 3]; };
    // The block at column 5 of the second row ends in the open on its right. The slope that goes
    // down from column 6 one row lower begins against that block's side, hence its w.
    EXPECT_THAT(chart(*plan, spr_entrance_cap, left),
                ElementsAre("...........", "....--.....", "..--..w-...", "--......--."));
    EXPECT_THAT(chart(*plan, spr_entrance_cap, right),
                ElementsAre("...........", "....-o.....", "..--..--...", "--......-w."));
    EXPECT_THAT(chart(*plan, spr_entrance_trim, [](int frame) { return char('0' + frame); }),
                ElementsAre("..........1", ".....2....1", "..........1", "..........."));
}

TEST(Tiler, GroundDarkensWithDepth) {
    const auto plan = draft(".\n#\n#\n#\n#\n#\n#", themed);
    // Each depth has 32 frames of its own, so the division drops the choice of frame within a
    // depth. The two top rows share depth 0, and the last two share 3.
    const auto depth = [](int frame) { return char('0' + frame / 32); };
    EXPECT_THAT(chart(*plan, spr_entrance_fill, depth),
                ElementsAre(".", "0", "0", "1", "2", "3", "3"));
}

TEST(Tiler, ThingsTakeTheBackWallOfTheAirAroundThem) {
    const auto plan = draft(R"(
        .o.#:oo:#.
        ...#:=::#o)",
                            themed);
    // The things between the colons get the wall behind them, though their own signs say nothing
    // of it. The ones at columns 1 and 9 stand in the open and get none.
    EXPECT_THAT(chart(*plan, spr_entrance_back_wall, [](int) { return ':'; }),
                ElementsAre("....::::..", "....::::.."));
}

// A back wall frames the open air round it, and the air the back wall round it. Air out of doors
// is open sky unless a back wall roofs it over, and nothing is cast on the sky.
TEST(Tiler, OpeningsInTheBackWallAreFramedFromTheirShape) {
    const auto plan = draft(R"(
        ##############
        #:::::::::....
        #:.:::::::::.:
        #:::...:::..:.
        #::::.::::..:.
        ##############)",
                            themed);
    // Frames below 8 * 47 = 376 belong to the wall and those from there on to the openings. In
    // both ranges the bit worth 2 chooses between the two letters: 5 reads as w, 6 as S, 376 as o
    // and 378 as s.
    constexpr int walls = 8 * 47;
    const auto kind = [](int frame) {
        if (frame < walls) return (frame / 2) % 2 ? 'S' : 'w';
        return (frame - walls) / 2 % 2 ? 's' : 'o';
    };
    EXPECT_THAT(chart(*plan, spr_entrance_back_edge, kind),
                ElementsAre("..............", ".wwwwwwwwS....", ".wowwwww.SSS.S", ".wwwooow.wooSo",
                            "...wwoww.wo.wo", ".............."));
    // The hole on its own is walled on all four sides, and the wall to its left opens on its right.
    EXPECT_EQ((frame_of(plan->layers, spr_entrance_back_edge, 2, 2) - walls) / 4, 15);
    EXPECT_EQ(frame_of(plan->layers, spr_entrance_back_edge, 1, 2) / 8, 2);
}

TEST(Tiler, SecretBlocksLookLikeWallUntilBrokenAndThenLeaveAHollow) {
    const std::string map = "...###\n...###\nA..??#\n######";
    Playtest game(map, themed);
    const auto plain = draft("...###\n...###\nA..###\n######", themed);
    for (const Sprite sprite : {spr_entrance_fill, spr_entrance_trim, spr_entrance_cap}) {
        // The frames are only compared with those of the plain map, so it doesn't matter that they
        // make unreadable letters.
        const auto mark = [](int frame) { return char(frame); };
        EXPECT_EQ(chart(*draft(map, themed), sprite, mark), chart(*plain, sprite, mark));
    }

    // Only the block at column 3 goes. The one beside it at column 4 must keep its wall, which the
    // last check confirms.
    game.world.remove(*game.world.first(Kind::obj_secretblock));
    const std::vector<Layer>& layers = game.world.layers();
    EXPECT_EQ(frame_of(layers, spr_entrance_fill, 3, 2), -1);
    EXPECT_EQ(frame_of(layers, spr_entrance_trim, 3, 2), -1);
    EXPECT_GE(frame_of(layers, spr_hollow, 3, 2), 0);
    EXPECT_GE(frame_of(layers, spr_entrance_fill, 4, 2), 0);
}

TEST(Scenery, ASecretRoomWearsItsLevelsGroundInTheLightOfEverySecret) {
    const auto plan = draft("...\n.##\n###", "theme = 'ruin_secret'\n");
    // Fill and caps come from the ruin and the trim from the secret theme, so the ruin's own trim
    // must be absent.
    EXPECT_GE(frame_of(plan->layers, spr_ruin_fill, 1, 1), 0);
    EXPECT_GE(frame_of(plan->layers, spr_ruin_cap, 1, 1), 0);
    EXPECT_GE(frame_of(plan->layers, spr_secret_trim, 1, 1), 0);
    EXPECT_EQ(frame_of(plan->layers, spr_ruin_trim, 1, 1), -1);

    const auto layer = std::ranges::find(plan->layers, "Backgrounds_2", &Layer::name);
    ASSERT_NE(layer, plan->layers.end());
    for (const Picture& picture : layer->pictures) EXPECT_NE(picture.blend, colours::white);
}

TEST(Scenery, AThemeTintsItsBackgroundsWithColoursWrittenInHex) {
    // The process number keeps test runs that go on at the same time from writing to each other's
    // file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("draskel-theme-" + std::to_string(getpid()));
    const auto load = [&](const std::string& tint) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before load_theme reads it.
        std::ofstream(file) << "tiles = 'entrance'\nbackground = [\n"
                            << "    { layer = 1, sprite = 'spr_entrance_sky', tint = '" << tint
                            << "' },\n]\n";
        return load_theme("dusk", file.string());
    };
    EXPECT_EQ(load("#c8B4f0").backdrops.at(0).tint, Colour::hex(0xc8b4f0));
    // In turn these are a word, a digit too few, a letter that is no hex digit, the right length
    // without its sign, and a digit too many. The tint is on the third line of the file, hence the
    // 3 in the message.
    for (const char* tint : {"violet", "#c8b4f", "#c8b4fg", "c8b4f00", "#c8b4f00"}) {
        EXPECT_THAT([&] { load(tint); }, ThrowsMessage<std::runtime_error>(
                                             HasSubstr(":3: a colour is written \"#rrggbb\"")))
            << tint;
    }
    std::filesystem::remove(file);
}

TEST(Scenery, PropsStandHangOrAreCentred) {
    Playtest game("A....\n.slw.\n#####", themed + R"(
        legend.s = { prop = "stall" }
        legend.l = { prop = "lantern", name = "lamp" }
        legend.w = { prop = "window" })");
    const std::vector<Picture>& props = game.world.layer("Assets_1")->pictures;
    ASSERT_EQ(props.size(), 3u);
    // All three props are in row 1, from 32 to 64: the stall is placed by the cell's floor, the
    // lantern by its top and the window by its middle at 48.
    EXPECT_EQ(props[0].y, 64);
    EXPECT_EQ(props[1].y, 32);
    EXPECT_EQ(props[2].y, 48);
    EXPECT_EQ(props[1].sprite, spr_common_lantern);
    EXPECT_EQ(props[1].name, "lamp");
}

TEST(Scenery, SkylinesMeetTheHorizonOfATallRoomAndLagBehindTheView) {
    Playtest game("A", themed + "size = [4000, 3000]\nhorizon = 60");
    const int horizon = 60 * cell_size;
    // This centres the view on a player whose feet are on the horizon, as the player's position is
    // 46 above its feet.
    const int top = horizon - 46 - screen_height / 2;
    scroll_backgrounds(game.world, {1000, top, 1000 + screen_width, top + screen_height});
    // The view is at 1000, and the two layers have moved by 0.15 and 0.05 of that.
    for (const auto& [name, x] : {std::pair{"Backgrounds_2", 150}, {"Backgrounds_3", 50}}) {
        const Layer& layer = *game.world.layer(name);
        EXPECT_EQ(layer.x, x);
        EXPECT_NEAR((layer.y + layer.pictures.front().y).value(), horizon, 1);
    }
    EXPECT_TRUE(game.world.exists(Kind::obj_parrallax));
}

TEST(Scenery, TheEscapeDrawsAllBackgroundsAndNothingElseThroughTheShimmer) {
    Playtest game("A.\n##", themed);
    game.world.global.wave = 30;
    game.world.global.maxwave = 120;
    scr_panicbg_init(game.world);
    game.run(1);

    bool on_surface = false;
    float panic = 0;
    std::vector<Sprite> shimmering;
    // The commands are read in order, as drawing would take them: setting a target opens or closes
    // the surface, and what comes between is collected. A command there that is neither a target,
    // a shader nor a sprite makes std::get throw and fails the test.
    for (const DrawCommand& command : game.world.output().picture.world) {
        if (const auto* target = std::get_if<SetTarget>(&command)) {
            on_surface = target->surface != Surface::none;
        } else if (const auto* shader = std::get_if<SetShader>(&command)) {
            if (shader->shader == Shader::shd_panicbg) panic = shader->panic;
        } else if (on_surface) {
            shimmering.push_back(std::get<DrawSprite>(command).sprite);
        }
    }
    // Asserted, not just expected, because front and back may not be called on an empty vector.
    ASSERT_FALSE(shimmering.empty());
    EXPECT_EQ(shimmering.front(), spr_entrance_sky);
    EXPECT_EQ(shimmering.back(), spr_entrance_streets);
    // The strength is the share of the wave that has passed: 30 / 120.
    EXPECT_EQ(panic, 0.25);
}

}  // namespace
}  // namespace draskel
