/*
 * Draws small scenes with the offscreen renderer and checks the pixels. Easel makes the sprites
 * and writes their atlases to disk, draw() renders one picture of 960 by 540, and extent(),
 * Shows() and difference() measure it. The renderer lives as long as its test, so drawing again
 * shows what it keeps between pictures: poses, surfaces and atlases. Tests delete an atlas to
 * prove that it isn't read twice, and count draw calls to prove that sprites are batched.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "platform/easel.hpp"

namespace draskel {

// GoogleTest finds this through the type's namespace, so it can't move into the unnamed one below.
// The casts make the channels print as numbers and not as characters.
void PrintTo(Colour c, std::ostream* out) {
    *out << int(c.red) << ',' << int(c.green) << ',' << int(c.blue);
}

void PrintTo(const Box& box, std::ostream* out) {
    *out << box.left << ',' << box.top << " to " << box.right << ',' << box.bottom;
}

namespace {

using namespace colours;
using testing::ElementsAre;

constexpr Colour blue = Colour::hex(0x0000ff);
constexpr Box screen{0, 0, screen_width, screen_height};
constexpr Surface backdrop{1};

MATCHER_P(Shows, rgb, "") {
    const Colour wanted = Colour::hex(rgb);
    *result_listener << "is " << testing::PrintToString(arg.colour());
    // Blending rounds, so each channel may be off by 2.
    return std::abs(arg.red - wanted.red) <= 2 && std::abs(arg.green - wanted.green) <= 2 &&
           std::abs(arg.blue - wanted.blue) <= 2;
}

// The box around the pixels of exactly that colour.
Box extent(const Image& image, Colour colour) {
    // Starts inside out, so the first pixel found sets all four sides. If there is none the box
    // stays that way, and an empty Box{} is returned, which a test can compare with {}. Right and
    // bottom are one past the last pixel.
    Box box{image.width, image.height, 0, 0};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).colour() != colour) continue;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        }
    }
    return box.empty() ? Box{} : box;
}

// The largest difference in any channel of any pixel, in the rows above `bottom`.
int difference(const Image& one, const Image& other, int bottom = screen_height) {
    // Alpha is left out. Both images must have the same width.
    int most = 0;
    for (std::size_t pixel = 0; pixel < std::size_t(bottom * one.width); ++pixel) {
        const Pixel a = one.pixels[pixel], b = other.pixels[pixel];
        most = std::max({most, std::abs(a.red - b.red), std::abs(a.green - b.green),
                         std::abs(a.blue - b.blue)});
    }
    return most;
}

class Rendering : public testing::Test {
protected:
    Image draw(std::vector<DrawCommand> commands) { return easel->render({std::move(commands)}); }

    Easel easel;
};

TEST_F(Rendering, PlacesAFrameAroundItsOriginAndNothingOfItsNeighbours) {
    Image atlas(14, 8, Pixel::opaque(green));
    // The red frame has green all around it, so a sample taken from outside the frame would show.
    atlas.paste(Image(10, 4, Pixel::opaque(red)), 2, 2);
    const Sprite sprite = easel.sprite(atlas, {{0, 0, 1, 1}, {2, 2, 10, 4, 2, -6}});
    // The frame is 10 by 4 and lies 2 right of the origin and 6 above it: at 100, 50 it covers 102
    // to 112 and 44 to 48. Mirrored, it covers 100 - 12 = 88 to 100 - 2 = 98. Turned by 90 degrees
    // it goes anticlockwise, so what was to the right is above: 50 - 12 = 38 to 50 - 2 = 48. Rows
    // are cut in the frame's own measure, so -5 keeps one row and -9 keeps none.
    const struct {
        DrawSprite how;
        Box where;
    } cases[] = {
        {{.x = 100, .y = 50}, {102, 44, 112, 48}},
        {{.x = 100.4, .y = 49.6}, {102, 44, 112, 48}},
        {{.x = 100, .y = 50, .xscale = -1}, {88, 44, 98, 48}},
        {{.x = 100, .y = 50, .xscale = 3, .yscale = -2}, {106, 54, 136, 62}},
        {{.x = 100, .y = 50, .angle = 90}, {94, 38, 98, 48}},
        {{.x = 100, .y = 50, .cut_at_row = -5}, {102, 44, 112, 45}},
        {{.x = 100, .y = 50, .cut_at_row = -9}, {}},
        {{.x = -8, .y = 544}, {0, 538, 4, 540}},
        {{.x = -2000, .y = 50, .xscale = 300}, {0, 44, 960, 48}},
        {{.x = 3000, .y = 1000, .xscale = -300, .yscale = 200}, {0, 0, 960, 540}},
    };
    // A copy, as the sprite and the frame are filled in here.
    for (auto [how, where] : cases) {
        how.sprite = sprite;
        how.frame = 1;
        const Image image = draw({how});
        EXPECT_EQ(extent(image, red), where);
        // The background has no green either, so even a faint trace of the neighbour counts.
        EXPECT_TRUE(std::ranges::all_of(image.pixels, [](Pixel p) { return p.green == 0; }));
    }
}

TEST_F(Rendering, BlendsTintsAndFlashes) {
    const Sprite glass =
        easel.sprite(Image(8, 8, {.blue = 0, .green = 128, .red = 255, .alpha = 128}));
    const Sprite ink =
        easel.sprite(Image(8, 8, {.blue = 0x33, .green = 0x1b, .red = 0x2a, .alpha = 255}));
    const Image image = draw({
        DrawRectangle{screen, blue},
        DrawSprite{glass},
        DrawSprite{.sprite = glass, .x = 10, .blend = red, .alpha = 0.5},
        SetShader{Shader::shd_hit},
        DrawSprite{.sprite = glass, .x = 20, .blend = green},
        DrawSprite{.sprite = ink, .x = 40},
        SetShader{},
        DrawRectangle{{30, 0, 38, 8}, green, 0.25},
    });
    // Half of orange over blue: red 255 and green 128 are halved, and half of the blue is left.
    EXPECT_THAT(image.at(4, 4), Shows(0x80407f));
    // Tinted red, the glass loses its green. Its alpha of one half is halved again, so a quarter
    // of 255 is red (0x40) and three quarters are blue (0xbf).
    EXPECT_THAT(image.at(14, 4), Shows(0x4000bf));
    // The flash makes the glass white before the tint, so green comes to half of 255, which is
    // 0x80; a tint alone would give 0x40.
    EXPECT_THAT(image.at(24, 4), Shows(0x00807f));
    EXPECT_THAT(image.at(34, 4), Shows(0x0040bf));
    EXPECT_THAT(image.at(44, 4), Shows(0x2a1b33)) << "the outline stays through a flash";
    EXPECT_THAT(image.at(900, 500), Shows(0x0000ff));
}

TEST_F(Rendering, SwapsAPaletteWithoutAFringe) {
    // Two columns of six swatches. Going from column 0 to column 1 turns swatch 0 from red to blue
    // and swatch 4 from green to black.
    const Sprite palette = easel.palette(
        {{red, white, white, white, green, white}, {blue, white, white, white, black, white}});
    // Swatch 0, its smoothed edge, swatch 0 running into swatch 4, and a red that is no swatch.
    Image atlas(4, 3);
    atlas.pixels = {{0, 0, 255, 255}, {0, 0, 255, 128}, {0, 127, 128, 255}, {0, 0, 255, 255},
                    {0, 0, 255, 255}, {0, 0, 128, 255}, {0, 0, 128, 255},   {0, 0, 0, 255},
                    {0, 0, 0, 255},   {0, 0, 0, 255},   {0, 127, 0, 255},   {0, 0, 0, 255}};
    const Sprite sprite = easel.sprite(atlas, {}, palette);
    const Image image = draw({
        SetShader{Shader::shd_palette, palette, 1},
        DrawSprite{sprite},
        DrawSprite{.sprite = easel.block(4, 1, red), .y = 1},
        SetShader{Shader::shd_palette, palette, 7},
        DrawSprite{.sprite = sprite, .y = 2},
    });
    // The second pixel keeps its alpha of one half, so blue comes out as 0x000080 over black. The
    // third, half red and half green, becomes half blue and half black, which is the same. The
    // fourth is red but stays as it is. The pointers take in the four pixels of the first row.
    EXPECT_THAT(std::vector(&image.at(0, 0), &image.at(4, 0)),
                ElementsAre(Shows(0x0000ff), Shows(0x000080), Shows(0x000080), Shows(0xff0000)));
    EXPECT_THAT(image.at(0, 1), Shows(0xff0000)) << "drawn for no palette";
    EXPECT_THAT(image.at(0, 2), Shows(0xff0000)) << "no such column";
}

TEST_F(Rendering, DrawsATurnedOrScaledFrameThatStaysPutFromACopyThatLooksTheSame) {
    Image art(24, 16);
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            const auto level = [](int value) { return std::uint8_t(value); };
            // The clear corner and the uneven colours would give away a copy that is mirrored,
            // turned wrongly or smeared at its edge. No channel leaves 0 to 255: the largest are
            // 230, 225 and 250.
            art.at(x, y) = x + y < 6
                               ? Pixel{}
                               : Pixel::opaque({level(x * 10), level(y * 15), level(250 - x * 9)});
        }
    }
    // The offsets of -12 and -8 put the origin in the middle, so the frame turns about its centre.
    const Sprite sprite = easel.sprite(art, {{0, 0, 24, 16, -12, -8}});
    const Sprite wall = easel.block(960, 540, blue);
    const Sprite shade = easel.block(480, 540, black);
    DrawSprite cases[] = {
        {.x = 700, .y = 100, .angle = 1, .blend = red, .alpha = 0.5},
        {.x = 100, .y = 60, .angle = 1},
        {.x = 640.5, .y = 300.25, .xscale = 1.5, .yscale = -1.5},
        {.x = 800.3, .y = 400.7, .xscale = -1, .angle = -18.6},
    };
    for (DrawSprite& how : cases) {
        how.sprite = sprite;
        // The sprite lies between a wall and a half-clear shade, so it must keep its place in the
        // order, whichever way it is drawn.
        const std::vector<DrawCommand> commands{DrawSprite{wall}, how,
                                                DrawSprite{.sprite = shade, .alpha = 0.5}};
        const Image direct = draw(commands);
        // Counted for the first picture, in which the sprite is drawn turned or scaled. By the
        // third it has stayed put long enough to be drawn from its copy, which saves one call.
        const int calls = easel->draw_calls();
        draw(commands);
        const Image posed = draw(commands);
        EXPECT_EQ(easel->draw_calls(), calls - 1) << "drawn texel for pixel, with the shade";
        // With the first case this also shows that tint and alpha are applied once, and not both
        // in the copy and when it is drawn.
        EXPECT_LE(difference(posed, direct), 2);
    }

    // In one draw call with a frame that is drawn turned, as a brawl would have it.
    const DrawSprite posing{.sprite = sprite, .x = 300, .y = 200, .angle = 1};
    Image direct(0, 0), posed(0, 0);
    // One sprite stays where it is while the other moves in each picture. The moving one is
    // centred on row 500 and reaches at most 15 rows up, so the rows above 470 hold only what
    // should look the same.
    for (const float x : {100, 200, 300}) {
        posed = draw({DrawSprite{wall}, posing,
                      DrawSprite{.sprite = sprite, .x = x, .y = 500, .angle = 30}});
        if (x == 100) direct = posed;
    }
    EXPECT_LE(difference(posed, direct, 470), 2);

    // A pose is of its colours too.
    const Sprite palette = easel.palette({{red, white, white, white, white, white},
                                          {blue, white, white, white, white, white},
                                          {green, white, white, white, white, white}});
    // Three parts of 16 rows: a red picture, then a red part and a black one that mark it as
    // swatch 0.
    Image swatch(16, 48, Pixel::opaque(black));
    swatch.paste(Image(16, 32, Pixel::opaque(red)), 0, 0);
    const Sprite swatched = easel.sprite(swatch, {}, palette);
    Image image(0, 0);
    // Three pictures with column 1 are enough for a copy in blue. The fourth asks for column 2 in
    // the same pose and must come out green, not blue.
    for (const int column : {1, 1, 1, 2}) {
        image = draw({SetShader{Shader::shd_palette, palette, column},
                      DrawSprite{.sprite = swatched, .x = 100, .y = 100, .angle = 1}});
    }
    EXPECT_THAT(image.at(108, 108), Shows(0x00ff00));
}

TEST_F(Rendering, DrawsTilesThatReachInFromOutsideTheScreen) {
    const auto map = std::make_shared<TileMap>(100, 100);
    // Cells are 32 pixels wide. This one starts at 9 * 32 - 330 = -42, wholly off the screen, but
    // its block of 64 reaches 22. Downwards it is 288 - 340 = -52, which reaches 12.
    map->at(9, 9) = {easel.block(64, 64, white), 0, red};
    // Starts at 41 * 32 - 330 = 982, past the right edge, and its frame is offset by -32, so it
    // shows from 950. Downwards it is 27 * 32 - 340 - 32 = 492.
    map->at(41,
            27) = {easel.sprite(Image(40, 40, Pixel::opaque(green)), {{0, 0, 40, 40, -32, -32}})};
    const Image image = draw({DrawTiles{map, -330, -340}});
    EXPECT_EQ(extent(image, red), (Box{0, 0, 22, 12}));
    EXPECT_EQ(extent(image, green), (Box{950, 492, 960, 532}));
}

TEST_F(Rendering, ASurfaceStartsEmptyAndShimmersMoreAsPanicGrows) {
    const auto shimmered = [&](float panic, float time) {
        // The green square goes straight to the screen and the red one to the surface, which is
        // then drawn over it.
        return draw({DrawRectangle{{0, 0, 100, 100}, green}, SetTarget{backdrop},
                     DrawRectangle{{400, 20, 500, 300}, red}, SetTarget{},
                     SetShader{.shader = Shader::shd_panicbg, .panic = panic, .time = time},
                     DrawSurface{backdrop}});
    };
    // Leaves the surface full of blue. None of it may be seen in the next picture.
    draw({SetTarget{backdrop}, DrawRectangle{screen, blue}, SetTarget{}});

    const Image calm = shimmered(0, 1), warm = shimmered(0.2, 1), hot = shimmered(1, 1);
    EXPECT_EQ(extent(calm, blue), Box{});
    EXPECT_EQ(extent(calm, red), (Box{400, 20, 500, 300}));
    // The empty part of the surface lets the green through, however strong the shimmer.
    EXPECT_EQ(extent(hot, green), (Box{0, 0, 100, 100}));

    // How far the red has strayed to the left of 400, its edge when calm. The rows keep clear of
    // the square's top and bottom, and each goes on from the leftmost point so far.
    const auto lit = [](const Image& image) {
        int leftmost = 400;
        for (int y = 40; y < 280; ++y) {
            while (image.at(leftmost - 1, y).red > 128) --leftmost;
        }
        return 400 - leftmost;
    };
    EXPECT_GT(lit(warm), 0);
    EXPECT_GT(lit(hot), lit(warm));
    // The shimmer also moves with time.
    EXPECT_FALSE(hot.pixels == shimmered(1, 1.5).pixels);
}

TEST_F(Rendering, DrawsIntoASurfaceAtHalfTheSizeFilteredWhereverItLies) {
    // Quarters of red, blue, green and white, each edge repeated around them as the baker does.
    // Each pixel of the surface takes in two texels each way: where they are of two colours, both.
    Image art(22, 12, Pixel::opaque(red));
    art.paste(Image(11, 6, Pixel::opaque(blue)), 11, 0);
    art.paste(Image(11, 6, Pixel::opaque(green)), 0, 6);
    art.paste(Image(11, 6, Pixel::opaque(white)), 11, 6);
    // The frame leaves out the repeated edge of one texel, which the filter may still reach into.
    const Sprite sprite = easel.sprite(art, {{1, 1, 20, 10}});
    // A pixel of the surface is two screen pixels wide, so all the sides are even. At 100, 50 the
    // colours change in row 55, and rows 54 and 55 are a mixture that belongs to neither box. At
    // 101, 51 they change in column 111, so columns 110 and 111 are mixed; the outer edges fall on
    // the middle of a surface pixel and come out at 100 and 52.
    const struct {
        float x, y;
        Box red, blue, green, white;
    } cases[] = {
        {100, 50, {100, 50, 110, 54}, {110, 50, 120, 54}, {100, 56, 110, 60}, {110, 56, 120, 60}},
        {101, 51, {100, 52, 110, 56}, {112, 52, 120, 56}, {100, 56, 110, 62}, {112, 56, 120, 62}},
    };
    for (const auto& [x, y, reds, blues, greens, whites] : cases) {
        // The second picture must match the first to the pixel.
        for (int again = 0; again < 2; ++again) {
            const Image image =
                draw({SetTarget{backdrop}, DrawSprite{.sprite = sprite, .x = x, .y = y},
                      SetTarget{}, DrawSurface{backdrop}});
            EXPECT_EQ(extent(image, red), reds);
            EXPECT_EQ(extent(image, blue), blues);
            EXPECT_EQ(extent(image, green), greens);
            EXPECT_EQ(extent(image, white), whites);
        }
    }
}

// In a window of 2000 by 1080 the picture is 1920 wide with 40 at each side, so the GUI's 20
// becomes 2 * 20 + 40 = 80. In one of 480 by 540 it is half size with 135 above. Filling the
// height there doubles the world and loses its sides, but the GUI stays whole.
TEST_F(Rendering, KeepsThePictureSixteenToNineAndDimsOnlyTheWorld) {
    const struct {
        WindowSize window;
        bool fill_height;
        Box world, gui;
    } cases[] = {
        {{960, 540}, true, {0, 0, 960, 540}, {20, 20, 120, 60}},
        {{480, 270}, false, {0, 0, 480, 270}, {10, 10, 60, 30}},
        {{1440, 810}, false, {0, 0, 1440, 810}, {30, 30, 180, 90}},
        {{2000, 1080}, true, {40, 0, 1960, 1080}, {80, 40, 280, 120}},
        {{480, 540}, false, {0, 135, 480, 405}, {10, 145, 60, 165}},
        {{480, 540}, true, {0, 0, 480, 540}, {10, 145, 60, 165}},
    };
    for (const auto& [window, fill_height, world, gui] : cases) {
        SCOPED_TRACE(std::to_string(window.width) + " by " + std::to_string(window.height));
        const Image image = easel->render(
            {.world = {SetTarget{backdrop}, DrawRectangle{screen, red}, SetTarget{},
                       DrawSurface{backdrop}, DrawRectangle{{480, 200, 500, 220}, blue}},
             .presentation = {0.2, fill_height},
             .gui = {DrawRectangle{{20, 20, 120, 60}, green}}},
            window);
        // A brightness of 0.2 turns 255 into 51, or 0x33. The GUI's green below is not dimmed.
        EXPECT_EQ(extent(image, Colour::hex(0x330000)), world);
        // The blue square starts at the middle of the world, which is the middle of the window in
        // each case.
        EXPECT_EQ(extent(image, Colour::hex(0x000033)).left, window.width / 2);
        EXPECT_EQ(extent(image, green), gui);
    }
}

TEST_F(Rendering, ShowsMoreArtThanFitsInTheTextureEvenInOneFrame) {
    // At most 10 + 20 * 8 = 170, which fits in a byte. The shades differ, so one atlas can't pass
    // for another.
    const auto shade = [](int index) { return Colour{std::uint8_t(10 + 20 * index), 0, 0}; };
    std::vector<DrawCommand> commands;
    // Each block covers the right-hand part of the ones before it and leaves a strip of 100 pixels
    // of each in sight. They start at column 1, so the green dots in column 0 stay clear and show
    // that rectangles between the sprites survive when the texture has to make room.
    for (int index = 0; index < 9; ++index) {
        commands.emplace_back(DrawRectangle{{0, index, 1, index + 1}, green});
        commands.emplace_back(
            DrawSprite{.sprite = easel.block(1400, 700, shade(index)), .x = 1.f + 100 * index});
    }
    for (int frame = 0; frame < 2; ++frame) {
        const Image image = draw(commands);
        for (int index = 0; index < 9; ++index) {
            EXPECT_EQ(image.at(50 + 100 * index, 500).colour(), shade(index));
            EXPECT_EQ(image.at(0, index).colour(), green);
        }
    }
}

TEST_F(Rendering, KeepsWhatIsInUseWhileOtherArtComesAndGoes) {
    const Sprite regular = easel.block(100, 100, green);
    draw({DrawSprite{regular}});
    // From here on the sprite can be drawn only from what the renderer has kept; reading it again
    // would throw.
    std::filesystem::remove(easel.file_of(regular));
    for (int visitor = 0; visitor < 6; ++visitor) {
        // A new large atlas each time, while the small one is used in each picture and so must not
        // be the one to go.
        const Image image = draw({DrawSprite{easel.block(1400, 700, red)}, DrawSprite{regular}});
        EXPECT_EQ(extent(image, green), (Box{0, 0, 100, 100}));
    }
}

// Drawn from the smallest need for room to the largest, the first picture may have to make room on
// the way. By its end all seven atlases must be in the texture, or the second picture would look
// for a deleted file.
TEST_F(Rendering, ReadsNothingTwiceForAPictureWhoseLargestAtlasIsDrawnLast) {
    const WindowSize sizes[] = {{960, 540}, {520, 1290}, {260, 410},  {660, 600},
                                {960, 80},  {640, 780},  {1460, 1300}};
    std::vector<DrawCommand> commands;
    for (const auto [width, height] : sizes) {
        commands.emplace_back(DrawSprite{easel.block(width, height, red)});
    }
    draw(commands);
    for (const DrawCommand& command : commands) {
        std::filesystem::remove(easel.file_of(std::get<DrawSprite>(command).sprite));
    }
    EXPECT_NO_THROW(draw(commands));
}

// The two frames lie one above the other in the atlas and are 1500 high each. They are drawn side
// by side from the top of the screen, which cuts both at 540.
TEST_F(Rendering, TakesAnAtlasTallerThanTheTextureAFrameAtATime) {
    Image atlas(10, 3000, Pixel::opaque(red));
    atlas.paste(Image(10, 1500, Pixel::opaque(green)), 0, 1500);
    const Sprite sprite = easel.sprite(atlas, {{0, 0, 10, 1500}, {0, 1500, 10, 1500}});
    const Image image = draw({DrawSprite{sprite, 0}, DrawSprite{sprite, 1, 10}});
    EXPECT_EQ(extent(image, red), (Box{0, 0, 10, 540}));
    EXPECT_EQ(extent(image, green), (Box{10, 0, 20, 540}));
}

TEST_F(Rendering, NamesAnAtlasThatIsMissing) {
    const Sprite sprite = easel.block(4, 4, red);
    const Sprite others[] = {easel.block(4, 4, green), easel.block(4, 4, blue)};
    std::filesystem::remove(easel.file_of(sprite));
    // The message must carry the sprite's name, as nothing else would say which file to look for.
    EXPECT_THAT([&] { draw({DrawSprite{sprite}}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(sprite.name())));
    // Also among others that are read at the same time.
    EXPECT_THAT(
        [&] {
            draw({DrawSprite{others[0]}, DrawSprite{.sprite = sprite, .x = 10},
                  DrawSprite{.sprite = others[1], .x = 20}});
        },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(sprite.name())));
    // A failed picture leaves the renderer usable: the two good atlases are drawn, each with its
    // own colour.
    const Image image = draw({DrawSprite{others[0]}, DrawSprite{.sprite = others[1], .x = 20}});
    EXPECT_EQ(extent(image, green), (Box{0, 0, 4, 4}));
    EXPECT_EQ(extent(image, blue), (Box{20, 0, 24, 4}));
}

TEST_F(Rendering, ABrawlInTheEscapeTakesFewDrawCalls) {
    const Sprite palette = easel.palette({{red}, {green}, {blue}});
    // With a palette the image is three parts high, so the first of the cast is a frame of 80 by
    // 80.
    const Sprite cast[] = {easel.sprite(Image(80, 240), {}, palette), easel.sprite(Image(60, 60)),
                           easel.block(32, 32, red)};
    DrawList list{
        .world = {SetTarget{backdrop}, DrawSprite{easel.block(960, 540, blue)},
                  DrawSprite{easel.sprite(Image(960, 300))}, SetTarget{},
                  SetShader{.shader = Shader::shd_panicbg, .panic = 1}, DrawSurface{backdrop}},
        .presentation = {0.5, true}};
    std::minstd_rand random;
    // The first 350 sprites are in the world and the other 50 in the GUI. Each sets its own shader
    // and palette column, and about one in four is turned.
    for (int count = 0; count < 400; ++count) {
        auto& pass = count < 350 ? list.world : list.gui;
        pass.emplace_back(SetShader{Shader(random() % 3), palette, int(random() % 3)});
        pass.emplace_back(DrawSprite{.sprite = cast[random() % 3],
                                     .x = float(random() % 960),
                                     .y = float(random() % 540),
                                     .angle = random() % 4 ? 0.f : 30.f});
    }
    easel->render(list, {800, 600});
    // If a change of shader, column, sprite or angle each ended a batch, this would take hundreds
    // of calls.
    EXPECT_LE(easel->draw_calls(), 20);
}

}  // namespace
}  // namespace draskel
