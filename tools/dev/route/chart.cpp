/*
 * Numbers the poses that a player can take in a room and joins them into a graph. The constructor
 * enters the poses of open cells, follows the links from each and enters whatever new poses they
 * lead to. Links forwards are worked out when asked for, while those backwards are stored, grouped
 * by the pose they arrive at.
 */
#include "dev/route/chart.hpp"

#include <numeric>

namespace draskel::route {

namespace {

// Mini pillars and dash pads answer to the escape only in their next step.
World a_moment_later(const World& world) {
    // The step is taken on a copy. If it leads out of the room, the copy would show the wrong one,
    // so the world is used as it was given.
    World later = world;
    later.step_unseen({});
    return later.room() == world.room() ? later : world;
}

}  // namespace

Chart::Chart(const World& world)
    : survey_(a_moment_later(world)),
      abilities_(Abilities::of(world.player1())),
      solids_(world.count(Kind::obj_solid)),
      numbers_(survey_.size() * slots_per_cell, none) {
    const Box& extent = survey_.extent();
    for (int row = extent.top; row < extent.bottom; ++row) {
        for (int column = extent.left; column < extent.right; ++column) {
            const Cell cell{column, row};
            if (survey_.has(cell, wall)) continue;
            // Off the floor, poses in faster gears are entered only if a link leads to them.
            const int top_gear = abilities_.can_run && survey_.floored(cell) ? third : walking;
            for (int gear = -top_gear; gear <= top_gear; ++gear) enter({cell, gear});
        }
    }

    std::vector<std::pair<int, Source>> arrivals;
    std::vector<Link> links;
    // size() grows as enter finds new poses, so the loop reaches those too; it ends because a slot
    // is numbered only once. The links are listed in full before enter can move the poses in
    // memory.
    for (int from = 0; from < size(); ++from) {
        links_from(poses_[from], links);
        for (const Link& link : links) arrivals.push_back({enter(link.to), {from, link.steps}});
    }
    first_source_.resize(size() + 1);
    for (const auto& [to, source] : arrivals) ++first_source_[to];
    // A counting sort. For three poses with 2, 0 and 1 arrivals the sums are 2, 2, 3, 3, and
    // counting down while filling leaves 0, 2, 2, 3: each entry is where a pose's sources begin,
    // and the next is where they end.
    std::partial_sum(first_source_.begin(), first_source_.end(), first_source_.begin());
    sources_.resize(arrivals.size());
    for (const auto& [to, source] : arrivals) sources_[--first_source_[to]] = source;
}

int Chart::enter(const Pose& pose) {
    int& number = numbers_[slot(pose)];
    if (number == none) {
        number = size();
        poses_.push_back(pose);
    }
    return number;
}

std::span<const int> Chart::numbers_in(Cell cell) const {
    if (!survey_.contains(cell)) return {};
    return std::span(numbers_).subspan(survey_.index(cell) * slots_per_cell, slots_per_cell);
}

void Chart::links_from(const Pose& pose, std::vector<Link>& links) const {
    links.clear();
    list_links(survey_, abilities_, pose, links);
}

void Chart::poses_of(const obj_player& p, std::vector<Link>& links) const {
    links.clear();
    list_poses(survey_, abilities_, p, links);
    // One that no link leads to is taken for the nearest that is on the chart.
    for (Link& link : links) {
        // A flight is wound back until the chart knows the pose: phase 5 becomes 3 if 4 is
        // unknown. Failing that, the cell's default pose is tried.
        Pose& pose = link.to;
        while (pose.phase > 0 && pose.phase <= longest_flight && number(pose) == none) --pose.phase;
        if (number(pose) == none) pose = {pose.cell};
    }
    // Guide uses these numbers as indexes, so no link without one may remain.
    std::erase_if(links, [&](const Link& link) { return number(link.to) == none; });
}

bool Chart::outdated(const World& world) const {
    return solids_ != world.count(Kind::obj_solid) || abilities_ != Abilities::of(world.player1());
}

}  // namespace draskel::route
