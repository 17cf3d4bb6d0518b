/*
 * Tests sprite baking by writing small TOML sources to a temporary folder and checking the frames,
 * pixels and messages that result. Most tests bake one sprite in memory through atlas_of, and
 * course reduces an animation to a dot's position on each frame. The tests of rebaking and of
 * faults run bake_sprites over the whole folder instead.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "bake/art/atlas.hpp"
#include "bake/art/expression.hpp"
#include "bake/art/passes.hpp"

namespace draskel::bake::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Baker : public testing::Test {
protected:
    ~Baker() override { fs::remove_all(root); }

    void write(const std::string& file, std::string_view text) {
        write_if_changed(root / "art" / file, text);
    }

    Atlas atlas_of(std::string_view source) {
        write("a/one.toml", source);
        const Library library(root / "art");
        return bake_atlas(library, *library.sprites().at(0));
    }

    // Where an animation puts a dot's `x` on each frame.
    std::vector<int> course(const std::string& settings) {
        std::vector<int> xs;
        // The settings are appended after the keys of [sprite.s] and so belong to that sprite.
        // Without a stroke the dot is one pixel wide, which makes a frame's left edge equal x.
        const std::string dot = R"(
            [poses]
            far = "x=40"
            [sprite.s]
            with = "x=0 y=0"
            svg = '<rect x="{round(x)}" width="1" height="1" fill="#fff" stroke="none"/>'
        )";
        for (const FrameInfo& frame : atlas_of(dot + settings).frames) xs.push_back(frame.left);
        return xs;
    }

    // The process id keeps test programs that run at once apart. folders is built from root, so
    // root must be declared first.
    const fs::path root = fs::temp_directory_path() / ("draskel-art-" + std::to_string(getpid()));
    const Folders folders{root, root / "generated", root / "data", root / "cache"};
};

TEST_F(Baker, EvaluatesExpressions) {
    const Library library(root);
    const Scope scope{nullptr, {{"t", 0.25}, {"p", Vec{3, 4}}, {"mood", Word{"calm"}}}};
    // Powers bind tighter than a minus sign: 1 + 6 - (-4) is 11. The remainder takes the divisor's
    // sign, so -1 % 4 is 3, and pick counts a negative index from the end. For track, 0.75 is
    // halfway along the second of two spans, between 10 and 30.
    const std::pair<const char*, const char*> cases[] = {
        {"{1 + 2*3 - -2^2}", "11"},
        {"{-1 % 4}", "3"},
        {"M{p*2 + (1, 0)}L{p.y} {length(p)}", "M7 8L4 5"},
        {"{mood == 'calm' && !(t >= 1) ? 'yes' : 'no'}", "yes"},
        {"{wave(1)} {rotate(p, 90)}", "1 -4 3"},
        {"{pick(-1, 5, 6, 7)} {track(0.75, 0, 10, 30)}", "7 20"},
        {"{mix(#000, #fff, 0.5)}", "#808080"},
    };
    for (const auto& [text, result] : cases) {
        EXPECT_EQ(fill_in(text, {library, scope, nullptr}), result) << text;
    }
}

TEST_F(Baker, FillsInBetweenKeys) {
    // Animations loop unless told otherwise, so frame 3 is halfway from 40 back to the 0 of frame
    // 0.
    EXPECT_THAT(course("frames = 4\nkeys = '0: x=0 2: far'"), ElementsAre(0, 20, 40, 20));
    EXPECT_THAT(course("frames = 5\nloop = false\nkeys = '0: x=8 100%: far ~linear'"),
                ElementsAre(8, 16, 24, 32, 40));
    // Key 3 leaves x alone, so it stays at 40 until the way back to rest begins; frame 4 is
    // halfway, at 20. The set expression then adds 1 to each frame.
    EXPECT_THAT(course("frames = 7\nloop = false\nkeys = '0: 1: far 3: y=1 5: rest'\nset = 'x+=1'"),
                ElementsAre(1, 41, 41, 41, 21, 1, 1));
}

TEST_F(Baker, TrimsFramesAndStoresEqualOnesOnce) {
    const Atlas atlas = atlas_of(R"([sprite.s]
        size = [20, 10]
        origin = "centre"
        frames = 3
        svg = '<rect x="{frame}" width="{frame == 1 ? 4 : 2}" height="3" fill="#f00" stroke="none"/>')");
    EXPECT_EQ(atlas.bounds, (Box{-10, -5, 10, 5}));
    // The rectangles span 0 to 2, 1 to 5 and 2 to 4, so together they reach from 0 to 5. Trimmed,
    // the first and last are equal and share a spot, and only left tells them apart.
    EXPECT_EQ(atlas.mask, (Box{0, 0, 5, 3}));
    const auto spot = [&](int i) {
        return std::pair(atlas.frames[i].atlas_x, atlas.frames[i].atlas_y);
    };
    EXPECT_EQ(spot(0), spot(2));
    EXPECT_NE(spot(0), spot(1));
    EXPECT_EQ(atlas.frames[2].left, 2);
    // Each stored frame's edge is repeated once around it, and beyond that the atlas is empty.
    const auto [x, y] = spot(0);
    constexpr Pixel red{255, 0, 0, 255};
    // The frame is 2 by 3 pixels: this is its last pixel, and the next two checks are opposite
    // corners of the border.
    EXPECT_EQ(atlas.picture.at(x + 1, y + 2), red);
    EXPECT_EQ(atlas.picture.at(x - 1, y - 1), red);
    EXPECT_EQ(atlas.picture.at(x + 2, y + 3), red);
    EXPECT_EQ(atlas.picture.at(x, y - 2), Pixel{});
}

TEST_F(Baker, RecordsEachSwatchsShareOfASmoothedEdge) {
    const Atlas atlas = atlas_of(R"([sprite.s]
        palette = "swatches"
        outline = false
        svg = '<rect width="1" height="1" fill="#555"/><rect width="0.5" height="1" fill="#999"/>'
        [sprite.swatches]
        columns = ["#111 #222 #333 #444 #555 #666"])");
    const int plane = atlas.picture.box.height() / 3;
    EXPECT_EQ(atlas.picture.at(1, 1 + plane), (Pixel{0, 0, 0, 255}));
    // The second rectangle covers half the pixel, and half of 255 is about 128.
    EXPECT_NEAR(atlas.picture.at(1, 1 + 2 * plane).green, 128, 2);
}

TEST_F(Baker, GivesEachCharacterOfAFontAFrameAndStartsItsLineAtThePen) {
    const Atlas atlas = atlas_of(R"([sprite.s]
        glyphs = "AÀ"
        svg = '''<rect y="{glyph == 'À' ? -6 : 0}" width="4" height="4" fill="#fff"/>''')");
    // "À" takes two bytes in UTF-8, so counting bytes would give three frames. The assertion stops
    // the test before frames[1] could be read out of range.
    ASSERT_EQ(atlas.frames.size(), 2);
    EXPECT_EQ(atlas.frames[1].top, -7);
    EXPECT_EQ(atlas.bounds, (Box{0, 0, 6, 5})) << "an accent changes no spacing";
}

TEST_F(Baker, RebakesWhenAnythingASpriteUsesChanges) {
    write("a/b/one.toml", "[sprite.s]\nsvg = '<draw part=\"dot\"/>'");
    write("parts.toml", "[part.dot]\nsvg = '<circle r=\"4\" fill=\"jam\"/>'");
    const auto baked = [&](const std::string& jam) {
        write("colours.toml", "[colours]\njam = '" + jam + "'");
        bake_sprites(folders);
        return read_file(folders.data / "art/s.png");
    };
    // Only the colour file differs between the two bakes, and the sprite reaches it through a
    // part. The arguments may be evaluated in either order, which does not matter here.
    EXPECT_NE(baked("#f00"), baked("#00f"));
    write_names(folders);
    EXPECT_THAT(read_file(folders.generated / "art/a/b.hpp"), HasSubstr("Sprite s{"));
}

TEST_F(Baker, NamesTheLineAndCauseOfEachFault) {
    write("a/first.toml", "[sprite.taken]\nsvg = '<circle r=\"2\"/>'");
    const std::pair<const char*, const char*> cases[] = {
        {"frames = = 2", ":2: "},
        {"speed = nan", ":2: expected a finite number"},
        {"frmes = 2", ":2: unknown key 'frmes'"},
        {"svg = '''\n<g>\n<boot/></g>'''", ":4: unknown part 'boot'"},
        {"svg = '<circle r=\"{wide}\"/>'", ":2: unknown variable 'wide'"},
        {"svg = '<circle r=\"{1 +}\"/>'", ":2: expected a value"},
        {"svg = '<circle r=\"{1/0}\"/>'", ":2: the result is not a finite number"},
        {"svg = '<circle r=\"2\" fill=\"puce\"/>'", ":2: unknown colour 'puce'"},
        {"svg = '<path d=\"M0 0q1 2 3\"/>'", ":2: path command q takes 4 numbers"},
        {"svg = '<g>'", ":2: <g> is never closed"},
        {"svg = '<g/>'", ":1: the sprite is empty"},
        {"size = [8, 8]\nsvg = '<circle r=\"4\"/>'", ":1: the drawing is cut off"},
        {"size = [4, 4000]\nbleeds = true\nsvg = '<path d=\"M2 0v4000\"/>'",
         ":1: a frame is larger"},
        {"svg = '<g/>'\nkeys = '''\n0:\n1: x=1'''", ":5: unknown parameter 'x'"},
        {"like = 's'", ":1: 's' is like itself"},
        {"rig = 'p'\n[part.p]\nsvg = '<p/>'", ":4: 'p' draws itself"},
        {"[sprite.taken]", ":2: 'taken' is already defined"},
        {"glyphs = 'A\u2192'\nsvg = '<g/>'", ":2: a glyph must be a character up to U+00FF"},
    };
    for (const auto& [source, fault] : cases) {
        write("a/one.toml", std::string("[sprite.s]\n") + source);
        EXPECT_THAT(
            [&] { bake_sprites(folders); },
            testing::ThrowsMessage<std::runtime_error>(HasSubstr(std::string("one.toml") + fault)));
    }
}

}  // namespace
}  // namespace draskel::bake::art
