/*
 * Turns a sprite's definition into one packed picture with the place of each frame in it. A sprite
 * with colour columns becomes a single card of swatches; any other is drawn frame by frame,
 * trimmed to its ink and, if it has a palette, rendered twice more for the shares of its swatches.
 * The frames are then measured for bounds and mask, laid out on shelves and copied. All the planes
 * of a frame have the same box, so one place in the layout serves them all, with the planes
 * stacked one below the other.
 */
#include "bake/art/atlas.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/art/drawing.hpp"
#include "platform/texture_space.hpp"

namespace draskel::bake::art {

namespace {

// For a sprite that gives no size, and whose bounds then shrink to what it draws.
constexpr Box roomy_canvas{-200, -200, 200, 200};
// Alpha levels for measuring ink: the lower decides whether a drawing is cut off, so a fainter
// fringe is let pass, and the higher finds the default mask.
constexpr int faint = 40, opaque = 128;
// Between frames, room for each to repeat its edge once: so a frame filtered as it is drawn smaller
// takes in nothing of its neighbours.
constexpr int gutter = 2;
// Places are stored as shorts, which hold up to 32767, so in an atlas within this limit none has
// wrapped.
constexpr int longest_side = 8192;

struct Frame {
    std::vector<Picture> planes;  // the picture and, if it can be recoloured, two of shares
    int advance = 0;

    Box box() const { return planes[0].box; }
};

// Gives the canvas in coordinates whose zero is the sprite's origin. Without an origin that is the
// top left corner, and an origin that isn't a point means the middle: a size of 33 by 20 gives -16
// to 17 across and -10 to 10 down.
Box canvas_of(const Settings& sprite) {
    if (!sprite.size) {
        if (sprite.origin) throw Fault("`origin` needs `size`");
        return roomy_canvas;
    }
    const Box canvas{0, 0, int(sprite.size->x), int(sprite.size->y)};
    const Value origin = sprite.origin.value_or(Vec{});
    if (const Vec* point = std::get_if<Vec>(&origin)) {
        return canvas.moved(-int(point->x), -int(point->y));
    }
    return canvas.moved(-canvas.width() / 2, -canvas.height() / 2);
}

Picture render_trimmed(std::string_view svg, const Settings& sprite) {
    const Box canvas = canvas_of(sprite);
    // One pixel more on each side, so that ink running over the canvas shows up in the check.
    // Without it the drawing would simply end at the edge.
    const Picture whole = render(svg, canvas.grown(1));
    if (!sprite.bleeds.value_or(false)) {
        const Box ink = visible_box(whole, whole.box, faint);
        if (enclosing(canvas, ink) != canvas) {
            // Only the first side is named, in this order. One of the four must be crossed, so the
            // bottom needs no test.
            throw Fault(fmt::format(
                "the drawing is cut off at the {} of its canvas: give a larger `size`, or say "
                "`bleeds = true`",
                ink.left < canvas.left     ? "left"
                : ink.top < canvas.top     ? "top"
                : ink.right > canvas.right ? "right"
                                           : "bottom"));
        }
    }
    // Cropped within the canvas, which drops the extra pixel and whatever bleeds. The level of 1
    // keeps even the faintest ink that is left.
    return cropped(whole, visible_box(whole, canvas, 1));
}

// Paints three swatches pure red, green and blue and all else black: what then reaches each pixel
// is that swatch's share of it.
Picture render_shares(std::string svg, std::span<const Colour> swatches, Box box) {
    if (box.empty()) return Picture();
    constexpr std::string_view opening = "=\"#";
    // The last is for a colour that is no swatch: the search then ends at index 3, which holds
    // only if exactly three swatches are given.
    constexpr std::string_view channels[] = {"#ff0000", "#00ff00", "#0000ff", "#000000"};
    // A colour is replaced by one of the same seven characters, so the text keeps its length and
    // the search can go on from where it was.
    for (auto at = svg.find(opening); at != svg.npos; at = svg.find(opening, at + 1)) {
        if (const auto colour = read_hex(std::string_view(svg).substr(at + 2, 7))) {
            svg.replace(at + 2, 7,
                        channels[std::ranges::find(swatches, *colour) - swatches.begin()]);
        }
    }
    return render(svg, box);
}

// Moves a glyph's ink up against the pen, or to the middle of a fixed advance.
void set_glyph(Frame& glyph, const Settings& font) {
    const Box ink = glyph.box();
    // A glyph without ink, such as a space, has no width to go by and takes the font's blank
    // instead.
    const int natural =
        ink.empty() ? font.blank.value_or(0) : ink.width() + font.spacing.value_or(0);
    glyph.advance = font.advance.value_or(natural);
    // With a fixed advance of 10, ink 7 wide starts at 1. Ink that began at 4 is then moved by -3.
    const int left = font.advance ? (*font.advance - ink.width()) / 2 : 0;
    if (ink.empty()) return;
    // The planes move together, or the shares would no longer lie over the picture.
    for (Picture& plane : glyph.planes) plane.box = ink.moved(left - ink.left, 0);
}

std::vector<Frame> draw_frames(const Library& library, const Settings& sprite) {
    const Definition* palette = palette_of(library, sprite);
    // The first column has the colours that the sprite is drawn in, which are the ones to look for
    // in its SVG.
    const auto columns = columns_of(library, palette ? library.settings_of(*palette) : Settings{});
    std::vector<Frame> frames(frame_count(sprite));
    for (int index = 0; Frame & frame : frames) {
        const std::string svg = draw_frame(library, sprite, index++);
        frame.planes.push_back(render_trimmed(svg, sprite));
        if (palette) {
            const std::span drawn(columns[0]);
            frame.planes.push_back(render_shares(svg, drawn.first(3), frame.box()));
            frame.planes.push_back(render_shares(svg, drawn.last(3), frame.box()));
        }
        // Last, because the shares are rendered within the frame's box, and that must still be
        // where the SVG has the ink.
        if (sprite.glyphs) set_glyph(frame, sprite);
    }
    return frames;
}

// Each column of the palette is a column of pixels, with its first swatch at the top.
Frame swatch_card(const std::vector<PaletteColumn>& columns) {
    Picture card({0, 0, int(columns.size()), swatches_per_column});
    for (int x = 0; x < card.box.right; ++x) {
        for (int y = 0; const Colour c : columns[x])
            card.at(x, y++) = {c.red, c.green, c.blue, 255};
    }
    return {{card}};
}

// Leaves out where the ink lies and how far the glyph advances, since those are kept for each
// frame even when two share their pixels.
bool same_pixels(const Frame& a, const Frame& b) {
    return a.box().width() == b.box().width() &&
           std::ranges::equal(a.planes, b.planes, {}, &Picture::pixels, &Picture::pixels);
}

// Shelves, filled to a width that makes the finished atlas roughly square.
Box lay_out(const std::vector<Frame>& frames, std::vector<FrameInfo>& places) {
    double area = 0;
    for (const Frame& frame : frames) area += frame.planes.size() * frame.planes[0].pixels.size();
    // Ten different frames of 100 by 100 with three planes have an area of 300000, so a shelf is
    // 657 wide and takes six. Two shelves make a plane of 614 by 206, and three planes make 614 by
    // 618.
    const int shelf_width = int(std::sqrt(area) * 1.2);

    Box used;
    int x = gutter, y = gutter;
    for (const Frame& frame : frames) {
        const Box box = frame.box();
        FrameInfo place{0,
                        0,
                        short(box.width()),
                        short(box.height()),
                        short(box.left),
                        short(box.top),
                        short(frame.advance)};
        // The search finds the frame itself at the latest. An index below the number of places is
        // thus an earlier frame, whose pixels are used again.
        const auto twin = std::size_t(
            std::ranges::find_if(frames, [&](const Frame& f) { return same_pixels(f, frame); }) -
            frames.begin());
        if (twin < places.size()) {
            place.atlas_x = places[twin].atlas_x;
            place.atlas_y = places[twin].atlas_y;
        } else {
            // A frame wider than the shelf still goes at the start of one, without leaving an
            // empty shelf above it. The new shelf begins below the tallest frame so far.
            if (x > gutter && x + box.width() > shelf_width) x = gutter, y = used.bottom;
            place.atlas_x = short(x);
            place.atlas_y = short(y);
            x += box.width() + gutter;
            used = enclosing(used, {0, 0, x, y + box.height() + gutter});
        }
        places.push_back(place);
    }
    return used;
}

// Divides the alpha back out of the colours, rounding to the nearest: 64 at an alpha of 128
// becomes 128. A clear pixel has nothing to divide by.
Pixel straightened(Pixel pixel) {
    if (pixel.alpha == 0) return {};
    const auto undo = [&](int channel) {
        return std::uint8_t(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return {undo(pixel.red), undo(pixel.green), undo(pixel.blue), pixel.alpha};
}

// Copies the pixels along the edges of `box` to the ring just outside it.
void repeat_edges(Picture& picture, const Box& box) {
    // An empty box has no edge to copy, and its clamp would have its limits the wrong way round.
    if (box.empty()) return;
    for (int y = box.top - 1; y <= box.bottom; ++y) {
        for (int x = box.left - 1; x <= box.right; ++x) {
            if (box.contains(x, y)) continue;
            picture.at(x, y) = picture.at(std::clamp(x, box.left, box.right - 1),
                                          std::clamp(y, box.top, box.bottom - 1));
        }
    }
}

// Needs at least one frame, and as many planes in each as in the first.
Atlas pack(const std::vector<Frame>& frames) {
    Atlas atlas;
    const Box plane = lay_out(frames, atlas.frames);
    const int planes = int(frames[0].planes.size());
    if (std::max(plane.right, plane.bottom * planes) > longest_side) {
        throw Fault(fmt::format("the frames do not fit an atlas of {0} by {0}", longest_side));
    }
    atlas.picture = Picture({0, 0, plane.right, plane.bottom * planes});
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const FrameInfo& place = atlas.frames[index];
        for (int level = 0; level < planes; ++level) {
            auto pixel = frames[index].planes[level].pixels.begin();
            for (int y = 0; y < place.height; ++y) {
                for (int x = 0; x < place.width; ++x, ++pixel) {
                    // Only the picture is straightened. In the other planes the channels are the
                    // shares themselves and stay as rendered.
                    atlas.picture.at(place.atlas_x + x, place.atlas_y + y + level * plane.bottom) =
                        level == 0 ? straightened(*pixel) : *pixel;
                }
            }
        }
    }
    for (const FrameInfo& place : atlas.frames) {
        for (int level = 0; level < planes; ++level) {
            repeat_edges(atlas.picture, Box{0, 0, place.width, place.height}.moved(
                                            place.atlas_x, place.atlas_y + level * plane.bottom));
        }
    }
    // Everything below the first plane, gutters too. With a single plane this is empty.
    const std::span shares = std::span(atlas.picture.pixels).subspan(plane.right * plane.bottom);
    for (Pixel& pixel : shares) pixel.alpha = 255;
    return atlas;
}

void check_drawable(const Frame& frame) {
    // The planes of a frame have to fit into the texture's height together, so with three of them
    // each may take a third.
    const int tallest = art_texture_height / int(frame.planes.size());
    if (frame.box().width() > art_texture_width || frame.box().height() > tallest) {
        throw Fault(fmt::format("a frame is larger than {} by {}", art_texture_width, tallest));
    }
}

Atlas bake(const Library& library, const Settings& sprite) {
    const std::vector<Frame> frames = sprite.columns.empty()
                                          ? draw_frames(library, sprite)
                                          : std::vector{swatch_card(columns_of(library, sprite))};
    Box drawn, solid;
    for (const Frame& frame : frames) {
        check_drawable(frame);
        drawn = enclosing(drawn, frame.box());
        solid = enclosing(solid, visible_box(frame.planes[0], frame.box(), opaque));
    }
    if (drawn.empty()) throw Fault("the sprite is empty");
    // A font's line starts at the pen, whatever accents rise above it, so they change no spacing.
    if (sprite.glyphs) drawn.top = 0;

    Atlas atlas = pack(frames);
    // With a size given, the bounds stay those of the canvas, however little is drawn on it.
    atlas.bounds = sprite.size ? canvas_of(sprite) : drawn;
    // A sprite without a solid pixel still gets a mask, from all that it draws.
    atlas.mask = sprite.mask.value_or(solid.empty() ? drawn : solid);
    return atlas;
}

}  // namespace

Atlas bake_atlas(const Library& library, const Definition& sprite) {
    // Faults thrown while baking carry no place of their own, so they are blamed on the sprite's
    // definition.
    return blame(sprite.place, [&] { return bake(library, library.settings_of(sprite)); });
}

std::vector<PaletteColumn> columns_of(const Library& library, const Settings& palette) {
    std::vector<PaletteColumn> columns;
    for (const auto& [text, place] : palette.columns) {
        const std::vector<std::string_view> names = split_words(text);
        // Has to hold before the colours are written, since the transform doesn't check that they
        // fit the column.
        if (names.size() != swatches_per_column) {
            place.fail(fmt::format("a column is {} colours", swatches_per_column));
        }
        std::ranges::transform(names, columns.emplace_back().begin(), [&](std::string_view name) {
            return blame(place, [&] {
                return library.colour(Word{std::string(name), place.file});
            });
        });
    }
    return columns;
}

// Gives null for a sprite that can't be recoloured. Otherwise the palette has at least one column,
// which draw_frames relies on when it takes the first.
const Definition* palette_of(const Library& library, const Settings& sprite) {
    if (!sprite.palette || sprite.palette->text == "none") return nullptr;
    const auto& [name, place] = *sprite.palette;
    const Definition* palette = library.find(Sort::sprite, name, place.file);
    if (!palette || library.settings_of(*palette).columns.empty()) {
        place.fail(fmt::format("unknown palette '{}'", name));
    }
    return palette;
}

}  // namespace draskel::bake::art
