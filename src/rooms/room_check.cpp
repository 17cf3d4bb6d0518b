/*
 * Works on a room's plan as a list of pieces with boxes, over which a chain of checks appends its
 * findings to one shared list of faults. Passages come first, so the rooms that they lead to are
 * noted even when an undefined kind ends the chain. Footing, hooks and the closed outline are then
 * judged from the boxes, and last the room is started in a world. A runtime_error ends the chain
 * too, and becomes a fault after those already found.
 */
#include "rooms/room_check.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/world.hpp"
#include "rooms/grid.hpp"
#include "rooms/site.hpp"

namespace draskel {

namespace {

using Faults = std::vector<std::string>;

// Without its mask, a kind would only mislead the other checks.
bool check_kinds(const Site& site, const KindTable& kinds, Faults& faults) {
    // The list may already hold faults of the passages, so only its growth tells whether this
    // check passed.
    const std::size_t before = faults.size();
    for (const Piece& piece : site.pieces()) {
        if (!kinds[piece.kind()].defined) faults.push_back(site.fault(piece, "is not defined"));
    }
    return faults.size() == before;
}

// Only a world can tell whether each instance takes the fields that it is given.
void build(const Content& content, Room room) {
    World world(content);
    world.go_to(room);
    world.settle();
}

void check_footing(const Site& site, Faults& faults) {
    for (const Piece& walker : site.all(Kind::obj_baddie)) {
        if (site.has(Kind::obj_solid, walker.box)) {
            faults.push_back(site.fault(walker, "is inside a solid"));
        }
    }
    for (const Kind kind : {Kind::obj_door, Kind::obj_keydoor, Kind::obj_startgate}) {
        for (const Piece& door : site.all(kind)) {
            if (!site.has_floor_under(door.box)) {
                faults.push_back(site.fault(door, "stands on no floor"));
            }
        }
    }
    for (const Piece& ladder : site.all(Kind::obj_ladder)) {
        // One pixel row along the ladder's top edge. In a stack, the row above it meets the next
        // ladder, so only the uppermost needs a platform.
        const Box top{ladder.box.left, ladder.box.top, ladder.box.right, ladder.box.top + 1};
        if (!site.has(Kind::obj_platform, top) && !site.has(Kind::obj_ladder, top.moved(0, -1))) {
            faults.push_back(site.fault(ladder, "has no platform on its top"));
        }
    }
}

void check_hooks(const Site& site, Faults& faults) {
    constexpr int reach = 31;  // a hook that runs sideways looks for its end this far above itself
    for (const Piece& hook : site.pieces()) {
        // Raised, then stretched to the room's edge in the hook's direction. In a room 960 wide,
        // an obj_hook at 64 to 96 by 200 to 232 searches 64 to 960 by 169 to 201.
        Box track = hook.box.moved(0, -reach);
        switch (hook.kind()) {
            case Kind::obj_hook: track.right = site.plan().width; break;
            case Kind::obj_hookleft: track.left = 0; break;
            case Kind::obj_hookup: track.top = 0; break;
            default: continue;
        }
        if (!site.has(Kind::obj_hookend, track)) {
            faults.push_back(site.fault(hook, "has no obj_hookend on its track"));
        }
    }
}

// The cells, of the room and a border round it, that nobody gets past for good.
Grid<bool> barriers(const Site& site) {
    const RoomPlan& plan = site.plan();
    // A cell begun counts whole, and the border adds one on each side: a room 2.5 cells wide gets
    // 3 + 2 = 5 columns. The room's own column 0 thus has index 1.
    Grid<bool> barred(ceil(Real(plan.width) / cell_size) + 2,
                      ceil(Real(plan.height) / cell_size) + 2);
    for (const Piece& piece : site.pieces()) {
        Box box = piece.box;
        switch (piece.kind()) {
            // A pit sunk below the map still bars the room's last row: its top is lifted to one
            // cell above the lower edge, unless it is higher already.
            case Kind::obj_pitfall: box.top = std::min(box.top, plan.height - cell_size); break;
            case Kind::obj_solid:
            case Kind::obj_railh:
            case Kind::obj_railh2:
            case Kind::obj_hallway:
            case Kind::obj_boxofpizza: break;
            default: continue;
        }
        barred.each([&](int column, int row) {
            barred.at(column, row) |=
                box.contains((column - 0.5) * cell_size, (row - 0.5) * cell_size);
        });
    }
    return barred;
}

// Floods the room from its markers, and reports the first place where that runs out.
void check_closed(const Site& site, Faults& faults) {
    // Barred and visited cells share one grid, since the flood passes over both alike.
    Grid<bool> done = barriers(site);
    std::vector<std::pair<int, int>> front;
    for (const Kind kind : marker_kinds) {
        for (const Piece& marker : site.all(kind)) {
            // Half a cell in from the marker's corner picks the cell, and the 1 added below skips
            // the border.
            const int column = floor(Real(marker.box.left + cell_size / 2) / cell_size);
            const int row = floor(Real(marker.box.top + cell_size / 2) / cell_size);
            if (marker.box.top < site.plan().height) front.emplace_back(column + 1, row + 1);
        }
    }
    while (!front.empty()) {
        const auto [column, row] = front.back();
        front.pop_back();
        // Several neighbours may push the same cell; the exchange marks it on the first visit, and
        // later ones are dropped. The bounds come first, as a marker may lie beyond the grid.
        if (!done.has(column, row) || std::exchange(done.at(column, row), true)) continue;
        // Only a border cell lacks one of these two diagonal neighbours, so here the flood has
        // left the room.
        if (!done.has(column - 1, row - 1) || !done.has(column + 1, row + 1)) {
            // Back to the map's own count, and from the border to the nearest cell inside: of 12
            // grid columns the room has 0 to 9, so grid column 11 gives 10, held at 12 - 3 = 9.
            const int inner_column = std::clamp(column - 1, 0, done.columns() - 3);
            const int inner_row = std::clamp(row - 1, 0, done.rows() - 3);
            faults.push_back(fmt::format("{}:{}: the room is open at column {}", site.plan().file,
                                         site.plan().map_line + inner_row, inner_column));
            return;
        }
        front.insert(front.end(),
                     {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}});
    }
}

// The index of the letter that a passage sends.
int letter_of(const Site& site, const Piece& passage) {
    // Tries the markers that touch the passage from the last letter down, so the highest wins, and
    // A stands if none is found. With B and C on an obj_door, E and D fail and C gives 2.
    const Kind kind = passage.kind();
    if (kind == Kind::obj_startgate) return 0;
    const bool knows_e = kind != Kind::obj_keydoor && kind != Kind::obj_vexochallengedoor;
    Box felt = passage.box;
    if (kind == Kind::obj_boxofpizza) felt = {felt.left, felt.top - 1, felt.right, felt.bottom + 1};
    int letter = knows_e ? 4 : 3;
    while (letter > 0 && !site.has(marker_kinds[letter], felt)) --letter;
    return letter;
}

// What a player who comes through `passage` covers on arriving at `marker`.
Box arrival_box(const Piece& passage, const Piece& marker) {
    // For a marker at 200, 300, a hallway with a negative xscale moves the mask by 100, 286, an
    // obj_boxofpizza by 232, 286 and other passages by 216, 286.
    const int x = marker.box.left, y = marker.box.top - 14;
    switch (passage.kind()) {
        case Kind::obj_hallway:
            return standing_mask.moved(x + 100 * sign(passage.placement->xscale), y);
        case Kind::obj_boxofpizza: return crouch_mask.moved(x + 32, y);
        default: return standing_mask.moved(x + 16, y);
    }
}

// Why a marker won't do for those who come through `passage`, or null.
const char* bad_arrival(const Piece& passage, const Site& there, const Piece& marker) {
    const Box body = arrival_box(passage, marker);
    // The first cause that applies is the one reported, so the order matters. A body partly inside
    // the room passes this test.
    if (!body.overlaps({0, 0, there.plan().width, there.plan().height})) return "outside the room";
    if (there.has(Kind::obj_solid, body)) return "inside a solid";
    if (there.has(Kind::obj_hallway, body) || there.has(Kind::obj_pitfall, body)) {
        return "inside a passage";
    }
    if (passage.kind() == Kind::obj_keydoor && !there.has(Kind::obj_door, body)) {
        return "at no plain door";
    }
    if (there.has_floor_under(body)) return nullptr;
    if (passage.kind() == Kind::obj_hallway && there.has(Kind::obj_hallway, marker.box)) {
        return "with no floor to run on";
    }
    // A drop of less than a cell is a slip of the pen.
    return there.has(Kind::obj_solid, body.moved(0, cell_size - 1)) ? "just above the floor"
                                                                    : nullptr;
}

void check_passage(const Site& site, const Piece& passage, const Site& there, Faults& faults) {
    // The letter is read from the markers round the passage in this room, then looked up in the
    // other, where exactly one must bear it.
    const int letter = letter_of(site, passage);
    const std::string route =
        fmt::format("to marker {} of {}", char('A' + letter), passage.text("targetRoom"));
    const std::vector<Piece> markers = there.all(marker_kinds[letter]);
    if (markers.size() != 1) {
        faults.push_back(site.fault(
            passage, fmt::format("leads {}, which has {} of them", route, markers.size())));
    } else if (const char* cause = bad_arrival(passage, there, markers.front())) {
        faults.push_back(site.fault(passage, fmt::format("leads {}, arriving {}", route, cause)));
    }
}

// None for a room that is missing, or broken: that is its own report's business.
std::optional<Site> readable_site(const Content& content, Room room) {
    try {
        return Site(content, room);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::vector<Room> check_passages(const Content& content, const Site& site, Faults& faults) {
    // The set drops repeats and sorts the rooms, and a target goes in whether or not it can be
    // read.
    std::set<Room> targets;
    for (const Piece& passage : site.pieces()) {
        const std::optional<Room> target = find_room(passage.text("targetRoom"));
        if (!target) continue;
        targets.insert(*target);
        if (const auto there = readable_site(content, *target)) {
            check_passage(site, passage, *there, faults);
        }
    }
    return {targets.begin(), targets.end()};
}

}  // namespace

RoomReport check_room(const Content& content, Room room) {
    RoomReport report{room};
    try {
        const Site site(content, room);
        report.width = site.plan().width;
        report.height = site.plan().height;
        report.leads_to = check_passages(content, site, report.faults);
        if (!check_kinds(site, content.kinds, report.faults)) return report;
        check_footing(site, report.faults);
        check_hooks(site, report.faults);
        check_closed(site, report.faults);
        build(content, room);
    } catch (const std::runtime_error& error) {
        report.faults.emplace_back(error.what());
    }
    return report;
}

}  // namespace draskel
