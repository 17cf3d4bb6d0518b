/*
 * Turns a world into a grid of feature bits, one entry per cell, and a list of hook rides. The
 * constructor does the work: it sizes the grid, then makes a pass for each sort of instance, and
 * mark or add_ride enters what is found. Bits are added and never cleared, so a cell can hold
 * several. Once that is done, along_floor reads them to step sideways from cell to cell.
 */
#include "dev/route/survey.hpp"

#include <algorithm>

namespace draskel::route {

namespace {

constexpr int margin = 2, sky = 6;

constexpr std::pair<Kind, Feature> marked_kinds[] = {
    {Kind::obj_platform, platform},    {Kind::obj_grindrail, platform},
    {Kind::obj_ladder, ladder},        {Kind::obj_hurtbox, hazard},
    {Kind::obj_spike, hazard},         {Kind::obj_boilingsauce, sauce},
    {Kind::obj_water2, water},         {Kind::obj_hallway, opening},
    {Kind::obj_pitfall, opening},      {Kind::obj_tomatoblock, spring},
    {Kind::obj_superspring, launcher}, {Kind::obj_glassblock, glass},
    {Kind::obj_balloon, spring},       {Kind::obj_beartrap, hazard},

};

// Destructibles and metal are matched along with their descendants, the lasting kinds exactly, so
// a kind that merely descends from obj_solid comes out as sealed, not wall.
Feature firmness(const World& world, const Instance& solid) {
    if (world.is_a(solid, Kind::obj_destructibles)) return block;
    if (world.is_a(solid, Kind::obj_metalblock)) return metal;
    constexpr Kind lasting[] = {Kind::obj_solid,      Kind::obj_railh,
                                Kind::obj_railh2,     Kind::obj_boxofpizza,
                                Kind::obj_iceblock,   Kind::obj_tomatoblock,
                                Kind::obj_minipillar, Kind::obj_reverseminipillar};
    return std::ranges::count(lasting, solid.kind) ? wall : sealed;
}

// In each column, the cell that the surface runs through.
template <class Visit>
void for_surface_cells(const Instance& hill, Visit visit) {
    const Box box = hill.bbox();
    for (int x = box.left + cell_size / 2; x < box.right; x += cell_size) {
        // With a positive xscale the surface rises to the right: 16 pixels into a box 64 wide and
        // 32 high, along is 48 and the surface lies 24 below the top.
        const int along = hill.image_xscale > 0 ? box.right - x : x - box.left;
        visit(cell_at(x, box.top + along * box.height() / box.width()));
    }
}

}  // namespace

Survey::Survey(const World& world)
    : extent_{-margin, -sky, world.room_width() / cell_size + margin,
              world.room_height() / cell_size + margin},
      features_(extent_.width() * extent_.height()) {
    for (const Instance& solid : world.all(Kind::obj_solid)) {
        // Shrunk by 6 pixels a side, so that a solid reaching 4 pixels into a cell doesn't fill
        // it.
        if (!solid.bbox().empty()) mark(solid.bbox().grown(-6), firmness(world, solid));
    }
    for (const Instance& hill : world.all(Kind::obj_slope)) {
        for_surface_cells(hill, [&](Cell cell) {
            mark(cell.box(), slope);
            mark({cell.box().left, cell.box().bottom, cell.box().right, hill.bbox().bottom}, wall);
        });
    }
    for (const auto& [kind, feature] : marked_kinds) {
        for (const Instance& thing : world.all(kind)) {
            if (thing.placement != 0) mark(thing.bbox(), feature);
        }
    }
    for (const Instance& pad : world.all(Kind::obj_dashpad)) {
        mark(pad.bbox().grown(-2), pad.image_xscale < 0 ? left_pad : right_pad);
    }
    for (const Instance& hook : world.all(Kind::obj_hookleft)) add_ride(world, hook, -1);
    for (const Instance& hook : world.all(Kind::obj_hookup)) add_ride(world, hook, 0);
    for (const Instance& hook : world.all(Kind::obj_hook)) {
        // An exact match, so that a kind derived from obj_hook gets no ride to the right here.
        if (hook.kind == Kind::obj_hook) add_ride(world, hook, 1);
    }
}

Cell Survey::along_floor(Cell cell, int side) const {
    const Cell level = cell.moved(side, 0);
    // From a slope at (5, 9), a wall at (6, 9) leads up to (6, 8). Off a slope the wall cell
    // itself comes back, so the caller has to check it.
    if (has(level, wall)) return has(cell, slope) ? level.moved(0, -1) : level;
    const bool downhill = has(level.moved(0, 1), slope) && !has(level, slope);
    return downhill ? level.moved(0, 1) : level;
}

void Survey::mark(const Box& area, Feature feature) {
    if (area.empty()) return;
    for_cells_under(area, [&](Cell cell) {
        if (contains(cell)) features_[index(cell)] |= feature;
    });
}

void Survey::add_ride(const World& world, const Instance& hook, int side) {
    constexpr int rider_soles = 85;
    const Box waiting = hook.bbox_at(hook.xstart, hook.ystart);
    const Cell first = cell_at(hook.xstart, hook.ystart + rider_soles);
    Cell last = first;
    // Follows the hook a cell at a time until it meets an obj_hookend or leaves the grid, so last
    // can lie one cell outside.
    for (Box at = waiting.moved(0, side ? -31 : -1);
         contains(last) && !world.in_box(at, Kind::obj_hookend);) {
        at = at.moved(side * cell_size, side ? 0 : -cell_size);
        last = last.moved(side, side ? 0 : -1);
    }
    // Right and bottom are exclusive: a ride left from column 10 to column 7 gets 7 and 11. Rides
    // never go down, so last.row is the top.
    const Box way{std::min(first.column, last.column), last.row,
                  std::max(first.column, last.column) + 1, first.row + 1};
    rides_.push_back({waiting, way, side});
    mark({way.left * cell_size, way.top * cell_size, way.right * cell_size, way.bottom * cell_size},
         track);
    mark(waiting.grown(2 * cell_size), track);
}

}  // namespace draskel::route
