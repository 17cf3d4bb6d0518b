/*
 * Pictures a whole room by drawing it one screen at a time and pasting the screens together. For
 * each position, screen_at moves the view, scrolls the backgrounds to suit and only then draws,
 * with the overlays on top. Screens may overlap, and a later one covers an earlier one, so the
 * order from screen_starts decides what is seen. The world is panorama's own copy, so moving its
 * view doesn't disturb the caller's.
 */
#include "dev/panorama.hpp"

#include <algorithm>

#include "art/fonts.hpp"
#include "engine/canvas.hpp"
#include "hud/backgrounds.hpp"

namespace draskel::dev {
namespace {

void draw_masks(const World& world, Canvas& canvas) {
    for (std::size_t index = 0; index < world.kinds().size(); ++index) {
        const Kind kind = static_cast<Kind>(index);
        const KindInfo& info = world.kinds()[kind];
        if (info.persistent && kind != Kind::obj_player1) continue;
        const Colour colour = info.fixed ? colours::green : colours::red;
        for (const Instance& instance : world.all(kind)) {
            const Box box = instance.bbox();
            // An instance is outlined only under its own kind, so one that is listed under several
            // isn't drawn twice or in two colours.
            if (instance.kind != kind || box.empty()) continue;
            canvas.rectangle({box.left, box.top, box.right, box.top + 1}, colour);
            canvas.rectangle({box.left, box.bottom - 1, box.right, box.bottom}, colour);
            canvas.rectangle({box.left, box.top, box.left + 1, box.bottom}, colour);
            // Right and bottom lie just past the box, so these strips start one pixel before them
            // and the outline stays inside.
            canvas.rectangle({box.right - 1, box.top, box.right, box.bottom}, colour);
        }
    }
}

// Every fifth line is stronger, and numbered at the room's edge.
void draw_grid(const World& world, Canvas& canvas) {
    const int width = world.room_width(), height = world.room_height();
    for (int cell = 0; cell * cell_size < std::max(width, height); ++cell) {
        const int at = cell * cell_size;
        const Real alpha = cell % 5 == 0 ? 0.5 : 0.15;
        canvas.rectangle({at, 0, at + 1, height}, colours::white, alpha);
        canvas.rectangle({0, at, width, at + 1}, colours::white, alpha);
        if (cell % 5 != 0) continue;
        canvas.text(font_plain, std::to_string(cell), at + 3, 3);
        canvas.text(font_plain, std::to_string(cell), 3, at + 3);
    }
}

DrawList screen_at(World& world, int left, int top, Overlays overlays) {
    world.move_view(left, top);
    scroll_backgrounds(world, world.view());
    DrawList list;
    world.draw_room(world.view(), list);
    Canvas canvas(list.world, list.presentation, world.view());
    if (overlays.masks) draw_masks(world, canvas);
    if (overlays.grid) draw_grid(world, canvas);
    return list;
}

// Where screens start, so that they cover `length` and none looks past it. One starts at `home`,
// and the nearest to that come last.
std::vector<int> screen_starts(int length, int screen, int home) {
    std::vector<int> starts;
    // With a length of 1000, a screen of 540 and home at 300, this visits -240, 300 and 840, which
    // are clamped to 0, 300 and 460. Sorted, they become 0, 460, 300.
    for (int at = home % screen - screen; at < length; at += screen) {
        // If home is a multiple of the screen, the first position lies wholly outside, and
        // clamping it would give 0 twice.
        if (at > -screen) starts.push_back(std::clamp(at, 0, std::max(0, length - screen)));
    }
    std::ranges::sort(starts, std::greater(), [&](int at) { return std::abs(at - home); });
    return starts;
}

}  // namespace

Image panorama(Offscreen& offscreen, const Content& content, World world, Overlays overlays) {
    Image image(world.room_width(), world.room_height());
    const int home = content.rooms->plan(world.room())->horizon_view;
    for (const int top : screen_starts(image.height, screen_height, home)) {
        for (const int left : screen_starts(image.width, screen_width, 0)) {
            image.paste(offscreen.render_world(screen_at(world, left, top, overlays)), left, top);
        }
    }
    return image;
}

}  // namespace draskel::dev
