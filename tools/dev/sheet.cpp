// `sheet`: a contact sheet of sprites, drawn by the game's own renderer.
#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "dev/commands.hpp"
#include "dev/labels.hpp"
#include "dev/options.hpp"
#include "platform/folders.hpp"
#include "platform/offscreen.hpp"

namespace draskel::dev {
namespace {

constexpr Colour cream = Colour::hex(0xfff3dc);
constexpr Colour canvas_colour = Colour::hex(0xf3e4c6);
constexpr Colour floor_colour = Colour::hex(0xc9b28a);
constexpr Colour origin_colour = Colour::hex(0xe8483b);

constexpr int margin = 12, gap = 4, label_height = 20, letter_width = 8;

struct Options {
    std::string pattern;
    std::string file;
    float zoom = 1;
    int column = 0;
    int width = 1600;
    bool masks = false;
};

struct Cell {
    Sprite sprite;
    int frame;
    int x, y;  // of the origin
};

struct Layout {
    std::vector<Cell> cells;
    std::vector<Label> labels;
    int width = 0, height = 0;
};

std::vector<Sprite> matching(const std::string& pattern) {
    std::vector<Sprite> sprites;
    for (const Sprite sprite : all_sprites()) {
        const std::string name(sprite.name());
        if (fnmatch(pattern.c_str(), name.c_str(), FNM_EXTMATCH) == 0) sprites.push_back(sprite);
    }
    // Stops here, before a renderer is opened or a file written.
    if (sprites.empty()) throw std::runtime_error("no sprite matches " + pattern);
    return sprites;
}

// Rounds outwards, so that no scaled pixel is cut off: at zoom 0.5, edges at -3 and 5 become -2
// and 3.
Box zoomed(const Box& box, float zoom) {
    const Real by = zoom;
    return {floor(box.left * by), floor(box.top * by), ceil(box.right * by), ceil(box.bottom * by)};
}

// The box around all that the frames show, measured from the origin. Canvases are mostly air.
Box extent_of(Sprite sprite) {
    // Starting from a small box around the origin keeps the origin inside, even if the art lies
    // well away from it. A frame from 10 to 30 across gives -2 to 30, and -4 to 32 with the
    // border.
    Box extent = Box{}.grown(2);
    for (const FrameInfo& frame : sprite->frames) {
        extent = {std::min<int>(extent.left, frame.left), std::min<int>(extent.top, frame.top),
                  std::max(extent.right, frame.left + frame.width),
                  std::max(extent.bottom, frame.top + frame.height)};
    }
    return extent.grown(2);
}

// Sprites follow each other like words: one that does not fit starts a new line, and one that is
// longer than a line is wrapped.
Layout lay_out(const std::vector<Sprite>& sprites, const Options& options) {
    Layout layout;
    int x = margin, y = margin;
    for (const Sprite sprite : sprites) {
        const std::string text = fmt::format("{} ({})", sprite.name(), sprite.frames());
        const Box box = zoomed(extent_of(sprite), options.zoom);
        const int across = box.width() + gap, down = box.height() + gap;
        // At least one frame goes in a row, even if it is wider than the sheet. With a width of
        // 1600 and 100 pixels a frame, 1576 / 100 allows 15, so 20 frames take two rows.
        const int per_row = std::clamp((options.width - 2 * margin) / across, 1, sprite.frames());
        const int rows = (sprite.frames() + per_row - 1) / per_row;
        // A long name over a narrow sprite needs the room too, or it would run into the next
        // label.
        const int width = std::max(per_row * across, int(text.size()) * letter_width);
        // The first sprite of a line stays where it is even if it is too wide, as a new line would
        // give it no more room.
        if (x > margin && x + width + margin > options.width) {
            x = margin;
            // The height so far is the lower end of the tallest sprite, margin included, so the
            // new line clears all those above.
            y = layout.height;
        }
        layout.labels.push_back({text, x, y + label_height - 6});
        for (int frame = 0; frame < sprite.frames(); ++frame) {
            // Subtracting the box's corner turns the cell's corner into the place of the origin:
            // with box.left at -20, a cell that starts at 12 has its origin at 32.
            layout.cells.push_back({sprite, frame, x + frame % per_row * across - box.left,
                                    y + label_height + frame / per_row * down - box.top});
        }
        x += width + margin;
        layout.width = std::max(layout.width, x);
        layout.height = std::max(layout.height, y + label_height + rows * down + margin);
    }
    return layout;
}

// Later commands paint over earlier ones, so the canvas and floor come first and the mask's shade
// lies over the art. The boxes are relative to the origin and must use the same zoom as lay_out,
// or they would not fit the spacing.
void draw_cell(std::vector<DrawCommand>& out, const Cell& cell, const Options& options) {
    const Box box = zoomed(extent_of(cell.sprite), options.zoom);
    const Box mask = zoomed(cell.sprite.mask(), options.zoom);
    const auto fill = [&](const Box& part, Colour colour, float alpha = 1) {
        out.emplace_back(DrawRectangle{part.moved(cell.x, cell.y), colour, alpha});
    };
    fill(box, canvas_colour);
    // Whatever walks stands on the lowest row of its mask.
    if (!mask.empty() && mask.bottom < box.bottom) {
        // The bottom of a box is exclusive, so this line is the row of pixels just under the mask.
        fill({box.left, mask.bottom, box.right, mask.bottom + 1}, floor_colour);
    }
    out.emplace_back(SetShader{Shader::shd_palette, Sprite(cell.sprite->palette), options.column});
    out.emplace_back(DrawSprite{cell.sprite, cell.frame, float(cell.x), float(cell.y), options.zoom,
                                options.zoom});
    if (options.masks) fill(mask, origin_colour, 0.25);
    // The origin is marked on the cell's edges, to keep it off the art.
    fill({0, box.bottom - 1, 1, box.bottom + 3}, origin_colour);
    fill({box.left - 2, 0, box.left + 2, 1}, origin_colour);
}

void draw_sheet(const Options& options) {
    const Layout layout = lay_out(matching(options.pattern), options);
    Offscreen offscreen(data_folder());
    // Each call draws one screenful of the sheet, whose corner is at x, y. All cells are shifted
    // by that corner, so a sprite that crosses the edge of one piece goes on in the next.
    Image image = offscreen.render_mosaic(layout.width, layout.height, [&](int x, int y) {
        DrawList list{.world = {DrawRectangle{{0, 0, screen_width, screen_height}, cream}}};
        for (const Cell& cell : layout.cells) {
            draw_cell(list.world, {cell.sprite, cell.frame, cell.x - x, cell.y - y}, options);
        }
        return list;
    });
    // Labels are placed in the coordinates of the whole sheet, so they are written once the pieces
    // are joined.
    write_labels(image, layout.labels);
    save_png(image, options.file);
}

}  // namespace

void add_sheet(CLI::App& app) {
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("sheet", "Draw the frames of the matching sprites");
    command.add_option("PATTERN", options->pattern, "A glob, such as 'spr_player_@(idle|mach*)'")
        ->required();
    command.add_option("FILE", options->file, "The PNG to write")->required();
    command.add_option("--zoom", options->zoom, "Scale of the frames")->check(CLI::Range(0.1, 8.0));
    command.add_option("--column", options->column, "Palette column to recolour with");
    command.add_option("--width", options->width, "Pixels at which rows wrap")
        ->check(positive())
        ->capture_default_str();
    command.add_flag("--masks", options->masks, "Shade the collision masks");
    // The options are filled in after this function has returned. The callback's copy of the
    // pointer keeps them alive until then, as add_option holds mere references.
    command.callback([options] { draw_sheet(*options); });
}

}  // namespace draskel::dev
