/*
 * Turns a Blueprint into a flat list of placements. It walks the map in reading order, and each
 * thing of a sign gathers the neighbouring cells that its fit allows, marks them as used and is
 * posed over them. Later cells find the mark and are skipped, which makes one instance out of a
 * run of signs. This relies on the reading order, since widening and deepening only look right and
 * down. The separate places follow with the position or cells they name, and the backdrop comes
 * last.
 */
#include "rooms/layout.hpp"

#include "core/kinds.hpp"

namespace draskel {

namespace {

// A pit holds its catch in mid-air, which is best not seen. Any deeper, and a falling
// player's head would clear the shaft before his feet are caught.
constexpr int pit_sinking = 2 * cell_size;

class Layout {
public:
    Layout(const Blueprint& blueprint, const KindShapes& shapes)
        : blueprint_(blueprint), map_(blueprint.map), shapes_(shapes) {}

    // Can only be called on a temporary, because it moves the list out and leaves the Layout
    // spent.
    std::vector<Placement> make() && {
        map_.each([&](int column, int row) {
            for (const Thing& thing : blueprint_.sign_at(column, row).things) {
                if (thing.kind) place_sign(thing, column, row);
            }
        });
        for (const Place& place : blueprint_.places) {
            const Thing& thing = place.thing;
            if (!thing.kind) continue;
            // A place with a position keeps its scales as given; only one with cells goes through
            // the fitting.
            const Pose pose = place.position ? Pose{place.position->x, place.position->y,
                                                    thing.xscale, thing.yscale}
                                             : pose_in(place.cells, thing);
            add(thing, pose, thing.source.line);
        }
        if (blueprint_.theme && !blueprint_.theme->backdrops.empty()) {
            placements_.push_back({.kind = Kind::obj_parrallax, .line = 1});
        }
        return std::move(placements_);
    }

private:
    // A thing can override the fit of its kind but not the box. The kind is dereferenced, so
    // callers check for it first.
    Shape shape_of(const Thing& thing) const {
        const Shape& own = shapes_[*thing.kind];
        return {own.box, thing.fit.value_or(own.fit)};
    }

    // False beyond the map, where sign_at alone would go on with the nearest cell.
    bool solid_at(int column, int row) const {
        return map_.has(column, row) && blueprint_.sign_at(column, row).holds(Kind::obj_solid);
    }

    void place_sign(const Thing& thing, int column, int row) {
        // The address can serve as a key because the things stay put in the constant blueprint.
        // The grid is made at the first use of a thing, with no cell used, and is found again for
        // later cells.
        used_ = &used_by_.try_emplace(&thing, map_.columns(), map_.rows()).first->second;
        // Set before gather, as is_free compares the cells with it.
        sign_ = map_.at(column, row);
        if (used_->at(column, row)) return;

        const Box cells = gather(shape_of(thing), Box{0, 0, 1, 1}.moved(column, row));
        // A faulty field is mended in the legend; anything else, in the map.
        const bool own_fields =
            !thing.fields.empty() && thing.source.file == blueprint_.map_source.file;
        add(dressed(thing, cells), pose_in(cells, thing),
            own_fields ? thing.source.line : blueprint_.source_of_row(row).line);
    }

    // The thing with its end piece's sprite, if it is the first or last of several in a row.
    Thing dressed(Thing thing, const Box& cells) const {
        // A sign on its own is both first and last, and one in the middle is neither, so both keep
        // their usual sprite. At the map's edge, nearest gives back the sign itself, so a row that
        // runs off the map has no end piece there.
        const bool first = map_.nearest(cells.left - 1, cells.top) != sign_;
        const bool last = map_.nearest(cells.right, cells.top) != sign_;
        if (!thing.ends.empty() && first != last) {
            // Added to this function's own copy, so the legend's thing stays as it was for the
            // next row.
            thing.fields.push_back({"sprite", first ? thing.ends.front() : thing.ends.back()});
        }
        return thing;
    }

    // The cells that make one instance together with `cell`, which are then used up.
    Box gather(const Shape& shape, const Box& cell) {
        switch (shape.fit) {
            case Fit::stand:
            case Fit::hang:
            case Fit::centre: return cell;
            case Fit::block:
                // Rounded up, so a box one and a half cells wide uses up two. Marking cells with
                // other signs does no harm, as the grid belongs to this thing alone.
                return use({cell.left, cell.top,
                            cell.left + ceil(Real(shape.box.width()) / cell_size),
                            cell.top + ceil(Real(shape.box.height()) / cell_size)});
            // The width is settled first, and a further row joins only if it is free along all of
            // it. Three signs above a single one thus make two areas.
            case Fit::area: return use(deepened(widened(cell)));
            case Fit::column:
            case Fit::hallway: return use(deepened(cell));
            case Fit::row:
            case Fit::pit:
            case Fit::box: return use(widened(cell));
            case Fit::slope: return gather_slope(widened(cell));
        }
        return cell;
    }

    // Like steps down a solid hillside make one slope, so that nothing snags between them.
    Box gather_slope(Box step) {
        if (step.width() > 2) {
            blueprint_.source_of_row(step.top).refuse("a slope is one or two signs wide");
        }
        // With a positive xscale the slope falls to the left: a step two cells wide gives -2, so
        // the next is looked for two columns left and one row down.
        const int downhill =
            sign(blueprint_.legend.at(sign_).things.front().xscale) * -step.width();
        Box whole = use(step);
        while (true) {
            step = step.moved(downhill, 1);
            // The next step must have the same width. A free cell beside it means a wider one,
            // which becomes a slope of its own.
            const bool alike = is_free(step) && !is_free(step.left - 1, step.top) &&
                               !is_free(step.right, step.top);
            // The row beneath everything gathered so far must be solid. After steps at column 4
            // and then 3, a step at column 2 needs columns 3 and 4 of its row filled.
            if (!alike || !is_solid(whole.left, whole.right, step.top)) return whole;
            use(step);
            whole = {std::min(whole.left, step.left), whole.top, std::max(whole.right, step.right),
                     step.bottom};
        }
    }

    bool is_solid(int left, int right, int row) const {
        for (int column = left; column < right; ++column) {
            if (!solid_at(column, row)) return false;
        }
        return true;
    }

    bool is_free(int column, int row) const {
        // The range is tested first because at doesn't check it. This is also what stops widening
        // and deepening at the map's edge.
        return map_.has(column, row) && map_.at(column, row) == sign_ && !used_->at(column, row);
    }
    bool is_free(const Box& row) const {
        for (int column = row.left; column < row.right; ++column) {
            if (!is_free(column, row.top)) return false;
        }
        return true;
    }

    Box widened(Box cells) const {
        while (is_free(cells.right, cells.top)) ++cells.right;
        return cells;
    }
    Box deepened(Box cells) const {
        while (is_free({cells.left, cells.bottom, cells.right, cells.bottom + 1})) ++cells.bottom;
        return cells;
    }

    Box use(const Box& cells) {
        for (int row = cells.top; row < cells.bottom; ++row) {
            for (int column = cells.left; column < cells.right; ++column) {
                // A block of more than one cell may reach past the right or bottom edge of the
                // map.
                if (map_.has(column, row)) used_->at(column, row) = true;
            }
        }
        return cells;
    }

    Pose pose_in(const Box& cells, const Thing& thing) const {
        const Shape shape = shape_of(thing);
        // A hallway at the map's left edge, or with a solid to the left of its lowest cell, is
        // turned left whatever its xscale says. The bottom edge is exclusive, hence the -1.
        const bool leads_left = shape.fit == Fit::hallway &&
                                (cells.left == 0 || solid_at(cells.left - 1, cells.bottom - 1));
        const bool sunk = shape.fit == Fit::pit && cells.bottom == map_.rows();
        return fit_into(pixels_of(cells).moved(0, sunk ? pit_sinking : 0), shape,
                        leads_left ? Real(-1) : thing.xscale, thing.yscale);
    }

    void add(const Thing& thing, Pose pose, int line) {
        // Shifted after the fitting but before the marker is worked out, so that the marker moves
        // along with its passage.
        pose.x += thing.dx;
        pose.y += thing.dy;
        placements_.push_back(
            {*thing.kind, pose.x, pose.y, pose.xscale, pose.yscale, thing.fields, line});
        if (thing.marker) {
            const Point corner = marker_position(shape_of(thing), pose);
            placements_.push_back(
                {.kind = *thing.marker, .x = corner.x, .y = corner.y, .line = line});
        }
    }

    // Held by reference, so the blueprint and shapes must outlive the Layout; lay_out makes it and
    // uses it up in one expression.
    const Blueprint& blueprint_;
    const Grid<char>& map_;
    const KindShapes& shapes_;
    std::vector<Placement> placements_;

    // A sign may stand for several things, and each uses up cells in its own way.
    std::map<const Thing*, Grid<bool>> used_by_;
    // Those of the thing being placed.
    char sign_ = 0;
    Grid<bool>* used_ = nullptr;
};

}  // namespace

std::vector<Placement> lay_out(const Blueprint& blueprint, const KindShapes& shapes) {
    return Layout(blueprint, shapes).make();
}

}  // namespace draskel
