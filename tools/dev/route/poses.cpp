/*
 * Works out roughly where a player can go next and for how many steps. `list_poses` maps the live
 * player onto poses, at least one for each cell under the soles, with the steps it is short of
 * them. `list_links` takes one pose and lists those that can follow, which the `Linker` finds by
 * phase, gear and what the survey has around the cell. Both only append to the caller's list. A
 * price is a base for the move, often with tolls for what stands in the way.
 */
#include "dev/route/poses.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "art/cast.hpp"

namespace draskel::route {

namespace {

// By gear: the steps that a cell of floor takes.
constexpr int pace[] = {5, 3, 2};
// By gear: the cells of a jump, from its top backwards. Each rises or is level.
constexpr std::string_view arcs[] = {"-^^^^^", "--^-^-^^^", "----^--^-^-^^"};

// The phase of a flight that has so many cells yet to rise.
int phase_rising(int gear, int cells) {
    // `cells` may be five at most, as each arc has five rises and a further search would fail. In
    // second gear with 2 cells to rise, the phase goes from 2 to 3 to 5, and from phase 5 the
    // flight plays as ^-^--.
    const std::string_view arc = arcs[std::abs(gear)];
    std::size_t phase = arc.find('^');
    for (; cells > 0; --cells) phase = arc.find('^', phase) + 1;
    return static_cast<int>(phase);
}

// A link at this price or above is dropped, so adding it to a sum forbids the way.
constexpr int barred = dearest_link + 1;
// For ways that the chart doesn't know of, there being so many gimmicks.
constexpr int miracle = 150;
// So many cells of free fall make a slam heavy.
constexpr int heavy_slam_cells = 5;

// Cast from the size of the gear, so the order must match walking, second and third.
enum class Force { none, light, heavy };

// Walking has no side and counts as right.
int side_of(int gear) { return gear < 0 ? -1 : 1; }

// The end of an unbroken stretch of floor.
std::optional<Cell> run_up(const Survey& survey, Cell cell, int side, int cells, int obstacles) {
    // Each new cell needs a floor, no obstacle or hazard in it, and no obstacle above it, where
    // the head goes. With no cells to go, the start itself comes back unchecked.
    for (; cells > 0; --cells) {
        cell = survey.along_floor(cell, side);
        if (survey.has(cell, obstacles | hazard) || survey.has(cell.moved(0, -1), obstacles) ||
            !survey.floored(cell)) {
            return std::nullopt;
        }
    }
    return cell;
}

std::optional<Cell> free_fall(const Survey& survey, Cell cell, int cells) {
    for (; cells > 0; --cells) {
        // A floor ends the fall, unless there is a block below, which a slam goes through.
        if (survey.floored(cell) && !survey.has(cell.moved(0, 1), block)) return std::nullopt;
        ++cell.row;
    }
    return cell;
}

// Lists the links from one pose.
struct Linker {
    const Survey& survey;
    const Abilities able;
    const Pose from;
    std::vector<Link>& links;

    // This and the next few are worked out from `from`, so they must stay declared after it.
    const Cell here = from.cell;
    const int grade = std::abs(from.gear);
    const int facing = side_of(from.gear);
    const Buttons onward = dash | toward(facing);
    const Force force = static_cast<Force>(grade);

    void add(Pose to, int steps, Buttons hint) const {
        if (steps < barred && !survey.has(to.cell, wall)) links.push_back({to, steps, hint});
    }

    // Extra steps for getting into a cell; the first match decides. A block costs 120 without
    // force and 1 with it. Metal costs 400, but nothing if the force is heavy.
    int toll(Cell cell, Force with) const {
        if (survey.has(cell, wall)) return barred;
        if (survey.has(cell, sealed)) return 250;
        if (survey.has(cell, metal)) return with == Force::heavy ? 0 : 400;
        if (survey.has(cell, block)) return with == Force::none ? 120 : 1;
        if (survey.has(cell, hazard | sauce)) return 150;
        return survey.has(cell, water) && with != Force::heavy ? 30 : 0;
    }
    int toll_beside(Cell cell, Force with) const {
        return toll(cell, with) + toll(cell.moved(0, -1), with);
    }
    // The body is two cells high, so going up by one brings the head into the second cell above.
    int toll_above(Cell cell) const { return toll(cell.moved(0, -2), Force::light); }
    int take_off(int gear) const { return phase_rising(gear, able.jump_height); }

    void list() const {
        if (survey.has(here, opening)) return;
        if (from.phase == climb) return climbing();
        if (from.phase == hung) return riding();
        if (from.phase == soar) return soaring();
        // Must come after the test for soar: a launcher leads to a soar in this same cell, which
        // would otherwise just be launched again.
        if (survey.has(here, launcher)) return launched();
        if (from.phase == wound_up) return winding_up();
        if (from.phase >= slam) return slamming();
        // Only 0 and the counted phases of flight get this far.
        if (from.phase > 0 || !survey.floored(here)) {
            flying();
        } else if (grade == walking) {
            standing();
        } else {
            running();
        }
        if (grade == walking) clambering();
        gimmicks();
    }

    void standing() const {
        const bool headroom = !survey.has(here.moved(0, -1), any_solid);
        for (const int side : {-1, 1}) {
            const Cell next = survey.along_floor(here, side);
            const Buttons way = toward(side);
            // With a block at foot height this walk costs 5 + 120, but the grab further down only
            // 14 + 1.
            add({next}, pace[walking] + toll_beside(next, Force::none), way | dash);
            add({next}, 8 + toll(next, Force::none), way | down);
            if (!headroom) continue;
            add({next}, 14 + toll_beside(next, Force::light), way | dash | grab);
            if (able.armed && survey.has(next, glass)) add({next}, 40, up | grab);
            if (const auto end = run_up(survey, here, side, 6, any_solid); end && able.can_run) {
                add({*end, side * second}, 27, way | dash);
            }
        }
        add({here, walking, take_off(walking)}, headroom ? 3 : 30, jump);
        // Without a ladder the price is `barred`, so nothing is listed.
        add({here.moved(0, 1)}, survey.has(here.moved(0, 1), ladder) ? 8 : barred, down);
        if (survey.has(here.moved(0, 1), any_solid)) {
            add({here.moved(0, 1)}, 30 + toll(here.moved(0, 1), Force::none), jump);
        }
    }

    void running() const {
        const Cell next = survey.along_floor(here, facing);
        // A run shoots over an edge: second gear has one more level cell before it falls, third
        // has two.
        const int phase = survey.floored(next) ? 0 : grade;
        add({next, from.gear, phase}, pace[grade] + toll_beside(next, force), onward);
        add({next, from.gear}, pace[grade] + 1 + toll(next, Force::light), onward | down);
        // With a wall right overhead, the jumps, turns and run-ups that follow are out.
        if (survey.has(here.moved(0, -1), wall)) return add({here}, 40, 0);

        add({here, from.gear, take_off(from.gear)}, 2, onward | jump);
        if (survey.has(here, slope) && survey.has(next, wall)) {
            add({here, from.gear, climb}, 2, onward);
        }
        // Skids and turns slide on for a while.
        Cell rest = here;
        // Up to 3 cells in second gear and 6 in third. The slide stops short of anything solid but
        // may end just past an edge, where no turn is listed.
        for (int cells = 3 * grade; cells > 0; --cells) {
            const Cell further = survey.along_floor(rest, facing);
            if (survey.has(further, any_solid)) break;
            rest = further;
            if (!survey.floored(rest)) break;
        }
        if (survey.floored(rest)) add({rest, -from.gear}, 24 + 4 * grade, dash | toward(-facing));
        if (grade == second) {
            add({here}, 4, toward(facing));
            // Unlike the run-up from standing, this one goes through blocks.
            if (const auto end = run_up(survey, here, facing, 13, any_solid & ~block)) {
                add({*end, facing * third}, 36, onward);
            }
        } else {
            add({rest}, 32, 0);
            add({rest, from.gear, wound_up}, 22, up | dash);
        }
    }

    void flying() const {
        // Above this phase a rise is still to come; from it downwards the flight is level, and at
        // 0 it falls.
        const bool going_up = from.phase > phase_rising(from.gear, 0);
        // Arcs are stored from the top backwards, so the next cell of the flight is the one before
        // the phase.
        const bool rising = going_up && arcs[grade][from.phase - 1] == '^';
        const int later = std::max(from.phase - 1, 0);
        const Buttons lift = going_up ? jump : 0;
        // Letting go of jump cuts the rise short, with a cell or two of level flight left.
        if (going_up) add({here, from.gear, grade == walking ? 1 : 2}, 2, grade ? onward : 0);

        Cell level = here;
        int steps = grade == walking ? 5 : pace[grade];
        if (rising) {
            level = here.moved(0, -1);
            // A crouch jump fits under a low ceiling.
            steps += std::min(toll_above(here), grade ? barred : 25 + toll(level, Force::none));
            if (steps >= barred) return;
        }
        const auto arrive = [&](Cell cell, int more, Buttons hint) {
            // No phase is left to hold the player up, so where there is no floor it also sinks by
            // a row and pays for that cell.
            if (from.phase == 0 && !survey.floored(cell)) {
                cell = cell.moved(0, 1);
                more += toll(cell, Force::none);
            }
            add({cell, from.gear, survey.floored(cell) && !going_up ? 0 : later}, steps + more,
                hint);
        };
        if (grade == walking) {
            // Staying in the column takes 4 steps, or 3 once falling, before any toll overhead.
            arrive(level, from.phase == 0 ? -2 : -1, lift);
            for (const int side : {-1, 1}) {
                const Cell next = level.moved(side, 0);
                // Upright past both cells or, for 25 more, crouched past the lower one.
                arrive(next, std::min(toll_beside(next, Force::none), 25 + toll(next, Force::none)),
                       lift | toward(side));
                arrive(next, 14 + toll_beside(next, Force::light),
                       lift | toward(side) | grab | dash);
            }
            add({here, walking, slam}, 12, down);
            return;
        }
        const Cell next = level.moved(facing, 0);
        arrive(next, toll_beside(next, force), lift | onward);
        if (walled(level)) add({level, from.gear, climb}, steps, lift | onward);
        if (!survey.floored(here)) add({here.moved(0, 1), from.gear}, 8, dash | down);
    }

    bool walled(Cell cell) const {
        // Blocks give way to a run, so they don't count as a wall to climb.
        constexpr int firm = any_solid & ~block;
        return survey.has(cell.moved(facing, 0), firm) || survey.has(cell.moved(facing, -1), firm);
    }

    void climbing() const {
        // The wall has ended, so the way on is over its edge.
        if (!walled(here)) return add({here.moved(facing, 0), from.gear}, 3, onward);
        add({here.moved(0, -1), from.gear, climb}, 3 + toll_above(here), onward);
        add({here, -facing * second, take_off(second)}, 4, dash | jump);
        add({here, walking, 1}, 6, 0);
    }

    void winding_up() const {
        if (!survey.floored(here)) add({here.moved(0, 1), from.gear, wound_up}, 5, up);
        add({here, from.gear, soar}, 2, 0);
        for (const int side : {-1, 1}) {
            const Cell next = survey.along_floor(here, side);
            add({next, from.gear, wound_up}, 16 + toll(next, Force::none), up | toward(side));
        }
    }

    void riding() const {
        add({here}, 4, jump);
        for (const Ride& ride : survey.rides()) {
            // The gear tells the rides apart: 0 for one that goes up, second with the sign of its
            // side for a level one.
            if (!ride.way.contains(here.column, here.row) || ride.side * second != from.gear)
                continue;
            const Cell next = here.moved(ride.side, ride.side ? 0 : -1);
            const bool goes_on = ride.way.contains(next.column, next.row);
            // At the end of its way the ride lets go in the same cell, with one phase of flight
            // left.
            add({goes_on ? next : here, from.gear, goes_on ? hung : 1}, ride.side ? 3 : 6, 0);
        }
    }

    // A level hook slides only for a run that has been in third gear, or has rolled.
    void catching_hooks() const {
        const Box body =
            standing_mask.moved(here.box().left + cell_size / 2, here.box().bottom - feet);
        for (const Ride& ride : survey.rides()) {
            if (!body.overlaps(ride.hook) || (ride.side != 0 && grade == walking)) continue;
            // A ride to the left starts in the last column of its way, others in the first.
            // `right` and `bottom` lie just outside, hence the - 1.
            const Cell first{ride.side < 0 ? ride.way.right - 1 : ride.way.left,
                             ride.way.bottom - 1};
            add({first, ride.side * second, hung}, ride.side != 0 && grade == second ? 30 : 2,
                jump);
        }
    }

    void launched() const {
        for (const int side : {-1, 1}) {
            // From a stand either side will do; a run keeps its own.
            if (grade == walking || side == facing) add({here, side * third, soar}, 2, 0);
        }
    }

    void soaring() const {
        add({here.moved(0, -1), from.gear, soar}, 2 + toll_above(here), 0);
        // The same wall bars the link above, so here the soar ends.
        if (survey.has(here.moved(0, -2), wall)) add({here, walking, 1}, 14, 0);
        // Phase 4, which is four level cells in third gear before the fall.
        if (grade == third) add({here, from.gear, phase_rising(third, 0)}, 3, dash);
    }

    void slamming() const {
        const Cell below = here.moved(0, 1);
        const Force weight = from.phase == heavy_slam ? Force::heavy : Force::light;
        // Platforms and slopes hold a slam, whatever its weight.
        if (!survey.has(below, platform) && !survey.has(here, slope)) {
            add({below, walking, from.phase}, 2 + toll(below, weight), down);
        }
        if (survey.floored(here)) add({here}, 18, 0);
        if (const auto end = free_fall(survey, here, heavy_slam_cells)) {
            add({*end, walking, heavy_slam}, 2 * heavy_slam_cells, down);
        }
    }

    // Ladders and miracles.
    void clambering() const {
        if (from.phase > 0) {
            if (survey.has(here, ladder)) add({here}, 1, up);
            return;
        }
        const bool held_up = survey.has(here, ladder);
        // One phase less than a jump from the floor.
        if (held_up) add({here, walking, take_off(walking) - 1}, 10, jump);
        const Cell above = here.moved(0, -1);
        add({above}, (held_up ? 6 : miracle) + toll(above, Force::none), up | (held_up ? 0 : jump));
        for (const int side : {-1, 1}) {
            const Cell next = here.moved(side, 0);
            add({next}, miracle + toll(next, Force::none), toward(side));
        }
    }

    // Up by as many cells, and a jump on top.
    void bounce(int height, int gear) const {
        Cell top = here;
        // Each height gets a link of its own, with a whole jump still in hand. For a height of 9
        // the last costs 27 steps, unless a wall overhead ends the climb sooner.
        for (int cells = 1; cells <= height && toll_above(top) < barred; ++cells) {
            top = top.moved(0, -1);
            add({top, gear, take_off(gear)}, 3 * cells, jump);
        }
    }

    void gimmicks() const {
        if (survey.has(here, track)) catching_hooks();
        if (survey.has(here, spring) || survey.has(here.moved(0, 1), spring)) bounce(9, from.gear);
        if (survey.has(here.moved(0, 1), sauce)) bounce(15, walking);
        if (able.can_run && from.phase == 0 && survey.has(here, left_pad | right_pad)) {
            const int side = survey.has(here, left_pad) ? -1 : 1;
            add({here, side * third}, 3, dash | toward(side));
        }
    }
};

int gear_of(const obj_player& p) {
    if (p.in(state_Sjumpprep, state_Sjump, state_mach3)) return p.xscale * third;
    if (p.in(state_mach2, state_machroll, state_climbwall, state_grind, state_skateboard)) {
        // The same 12 that `list_poses` has a run-up reach for third gear.
        return p.xscale * (p.movespeed >= 12 ? third : second);
    }
    return walking;
}

// The pose at the top of a rise that is too high to count in phases, or else in `cell`.
Pose flight_of(const Survey& survey, const obj_player& p, Cell cell, int gear) {
    const int grade = std::abs(gear);
    const double vsp = p.vsp.value(), sole = p.y.value() + feet - 1;
    // Under a pull of 0.5 per step, a rise at speed v tops out v * v pixels higher: 6 gives 36.
    int rise = vsp < 0 ? cell.row - cell_at(0, sole - vsp * vsp).row : 0;
    // At most 4 rises are kept as phases. The cell itself is moved up for the rest, as long as no
    // wall is overhead.
    for (; rise > 4 && !survey.has(cell.moved(0, -2), wall); --rise) --cell.row;
    if (rise > 0) return {cell, gear, phase_rising(gear, std::min(rise, 4))};
    // The time to reach the bottom of the cell under the same pull. From vsp 3 with 16 pixels to
    // go it is 2 * (5 - 3) = 4 steps: two phases in third gear, one in second, none on foot.
    const double steps_in_row = 2 * (std::sqrt(vsp * vsp + cell.box().bottom - sole) - vsp);
    return {cell, gear,
            std::min(phase_rising(gear, 0), static_cast<int>(steps_in_row) / pace[grade])};
}

}  // namespace

void list_links(const Survey& survey, Abilities able, const Pose& from, std::vector<Link>& links) {
    Linker{survey, able, from, links}.list();
}

void list_poses(const Survey& survey, Abilities able, const obj_player& p,
                std::vector<Link>& links) {
    const int gear = gear_of(p);
    const Buttons onward = dash | toward(p.xscale);
    const bool standing = p.grounded && p.vsp >= 0;
    const Box body = p.bbox();
    const int out_of_control = p.in(state_tumble, state_fireass, state_slipnslide) ? 30 : 0;
    for_cells_under({body.left, body.bottom - 1, body.right, body.bottom}, [&](Cell cell) {
        if (standing && !survey.floored(cell) && survey.has(cell.moved(0, 1), slope)) ++cell.row;
        // The way to the middle of the cell: 16 pixels are 2 steps on foot and 1 in a gear.
        const int aside = floor(abs(p.x - cell.box().left - cell_size / 2)) / (gear ? 10 : 6);
        const auto add = [&](Pose pose, int steps = 0, Buttons hint = 0) {
            links.push_back({pose, aside + out_of_control + steps, hint});
        };
        // Part of a run-up is done.
        const auto gaining = [&](int grade, Real speed, Real gain, int obstacles) {
            // From 10.95 to 12 by 0.1 takes 10 steps at 11.475 on average, so about 115 pixels
            // must be clear, and the price is 9. At full speed steps and cells are 0, and the pose
            // is listed right here.
            const int steps = std::max(0, floor((speed - p.movespeed) / gain));
            const int cells = round(steps * (speed + p.movespeed) / 2 / cell_size);
            if (const auto end = run_up(survey, cell, p.xscale, cells, obstacles)) {
                add({*end, p.xscale * grade}, steps * 9 / 10, onward);
            }
        };

        // States with a phase of their own return before it matters whether the player stands.
        if (p.in(state_climbwall)) return add({cell, gear, climb});
        if (p.in(state_Sjumpprep)) return add({cell, gear, wound_up});
        if (p.in(state_Sjump)) return add({cell, gear, soar});
        if (p.in(state_freefallprep, state_freefall)) {
            // Part of the fall may be done: a `freefallsmash` of 4 leaves 3 cells, for 6 steps,
            // and 10 leaves none. The light slam is listed as well.
            const int cells = std::max(0, heavy_slam_cells - p.freefallsmash / 2);
            if (const auto end = free_fall(survey, cell, cells)) {
                add({*end, walking, heavy_slam}, 2 * cells, down);
            }
            return add({cell, walking, slam}, p.in(state_freefallprep) ? 6 : 0);
        }
        if (p.in(state_hang)) {
            // Signed like the side of the ride, since `riding` finds its ride by the gear.
            return add({cell,
                        p.shows(spr_player_hangslide) ? sign(p.image_xscale) * second : walking,
                        hung});
        }
        if (p.in(state_ladder)) return add({cell});
        if (!standing) return add(flight_of(survey, p, cell, gear));
        add({cell, gear});
        if (p.in(state_mach1)) gaining(second, 8, 0.075, any_solid);
        if (p.in(state_mach2)) gaining(third, 12, 0.1, any_solid & ~block);
        if (p.in(state_handstandjump) && able.can_run) add({cell, p.xscale * second}, 10, onward);
    });
}

}  // namespace draskel::route
