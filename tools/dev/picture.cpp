// `picture`: whole rooms, put together from the screens that a player would see.
#include <algorithm>
#include <memory>

#include "dev/commands.hpp"
#include "dev/labels.hpp"
#include "dev/options.hpp"
#include "dev/panorama.hpp"
#include "dev/room_lists.hpp"
#include "game.hpp"
#include "platform/folders.hpp"
#include "platform/offscreen.hpp"

namespace draskel::dev {
namespace {

// Draws each room that matches a glob and saves the result as one PNG. add_picture binds the
// fields of a shared Options to the command line, and the command's callback hands them to
// draw_picture. That loads the content, draws each room from a fresh world and shrinks the image,
// keeping rooms and images in the same order. A single image is saved as it is, while several are
// first laid out on a labelled sheet.
struct Options {
    std::string pattern;
    std::string file;
    std::string folder;
    double scale = 1;
    int width = 2000;
    bool escape = false;
    Overlays overlays;
};

Image draw_room(Offscreen& offscreen, const Content& content, Room room, const Options& options) {
    World world(content);
    // Set before drop_into, so that the room is entered with the flag already in force.
    world.global.panic = options.escape;
    drop_into(world, room);
    return panorama(offscreen, content, world, options.overlays);
}

// The area leaves out its right and bottom edges and must hold at least one pixel, since the sums
// are divided by its size.
Pixel average(const Image& image, const Box& area) {
    int red = 0, green = 0, blue = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            red += image.at(x, y).red;
            green += image.at(x, y).green;
            blue += image.at(x, y).blue;
        }
    }
    const int count = area.width() * area.height();
    // Division binds tighter than the shifts, and they tighter than |, so each channel is
    // averaged, rounding down, before it moves into place: 200, 100 and 50 give 0xc86432.
    return Pixel::opaque(Colour::hex(red / count << 16 | green / count << 8 | blue / count));
}

Image shrunk(const Image& image, double scale) {
    // Rounding up leaves at least one pixel: a width of 10 at scale 0.05 comes to 0.5 and becomes
    // 1.
    Image small(ceil(Real(image.width * scale)), ceil(Real(image.height * scale)));
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            // Neighbouring boxes share their edges, so each source pixel counts once: 5 columns
            // shrunk to 2 are split into 0 to 2 and 2 to 5. With a scale of at most 1 no box is
            // empty.
            small.at(x, y) =
                average(image, {x * image.width / small.width, y * image.height / small.height,
                                (x + 1) * image.width / small.width,
                                (y + 1) * image.height / small.height});
        }
    }
    return small;
}

// In rows, each under its name.
Image side_by_side(const std::vector<Room>& rooms, const std::vector<Image>& images, int wrap) {
    constexpr int margin = 8, label_height = 18;
    std::vector<Label> labels;
    int x = margin, y = label_height, width = 0, height = 0;
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        // Testing x first lets a room wider than the wrap stand alone in its row. With a wrap of
        // 2000 and two rooms 1200 wide, the first leaves x at 1216, and 2416 is too far, so the
        // second starts a new row.
        if (x > margin && x + images[index].width > wrap) {
            x = margin;
            y = height + label_height;
        }
        labels.push_back({std::string(room_name(rooms[index])), x, y});
        x += images[index].width + margin;
        width = std::max(width, x);
        // The lowest edge so far, so the tallest room of a row decides where the next row begins.
        height = std::max(height, y + images[index].height + margin);
    }
    // The sheet's size is known only after the first pass, hence the second loop for pasting.
    Image sheet(width, height, Pixel::opaque(Colour::hex(0xfff3dc)));
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        sheet.paste(images[index], labels[index].x, labels[index].y + margin / 2);
    }
    write_labels(sheet, labels);
    return sheet;
}

void draw_picture(const Options& options) {
    const Content content = load_from(options.folder);
    const std::vector<Room> rooms = rooms_matching(content, options.pattern);

    Offscreen offscreen(data_folder());
    std::vector<Image> images;
    for (const Room room : rooms) {
        images.push_back(shrunk(draw_room(offscreen, content, room, options), options.scale));
    }
    // rooms_matching throws when nothing matches, so there is a front image to take.
    save_png(rooms.size() == 1 ? images.front() : side_by_side(rooms, images, options.width),
             options.file);
}

}  // namespace

void add_picture(CLI::App& app) {
    // The callback runs after this function has returned; its copy of the pointer keeps alive the
    // fields that the options write to.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("picture", "Draw a whole room, or several");
    command.add_option("ROOM", options->pattern, "A name, or a glob such as 'entrance_*'")
        ->required();
    command.add_option("FILE", options->file, "The PNG to write")->required();
    add_from(command, options->folder);
    // shrunk relies on this range: above 1, some of its boxes could be empty.
    command.add_option("--scale", options->scale, "Shrink it")->check(CLI::Range(0.05, 1.0));
    command.add_option("--width", options->width, "Pixels at which rows of rooms wrap")
        ->check(positive())
        ->capture_default_str();
    command.add_flag("--escape", options->escape, "As it is during the escape");
    command.add_flag("--masks", options->overlays.masks, "Outline the collision masks");
    command.add_flag("--grid", options->overlays.grid, "Show the cells, with their numbers");
    command.callback([options] { draw_picture(*options); });
}

}  // namespace draskel::dev
