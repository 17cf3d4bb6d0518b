#include "dev/route/guide.hpp"

#include <algorithm>
#include <numeric>

namespace draskel::route {

namespace {

// The cells in which a standing player's feet can be while it touches the area.
Box footing(const Box& area) {
    const int over_its_cell = standing_mask.height() - cell_size;
    return {area.left + 1, area.top, area.right - 1, area.bottom + over_its_cell};
}

}  // namespace

Guide::Guide(const Chart& chart, const std::vector<Target>& targets)
    : chart_(chart),
      targets_(targets),
      unsown_(targets.size()),
      marks_(chart.size()),
      waiting_(Chart::dearest_link + 1) {
    std::iota(unsown_.begin(), unsown_.end(), 0);
    std::ranges::stable_sort(unsown_, std::greater{}, [&](int i) { return targets[i].handicap; });
}

Guide::Advice Guide::advise(const obj_player& p) {
    Advice advice{out_of_reach, 0, 0};
    chart_.poses_of(p, links_);
    const Link* start = best_of(links_, advice.steps);
    if (!start) return advice;
    Link link = *start;
    advice.target = marks_[chart_.number(link.to)].target;
    advice.hint = link.hint;
    if (link.hint != 0) return advice;

    int steps = out_of_reach;
    chart_.links_from(link.to, links_);
    if (const Link* next = best_of(links_, steps)) advice.hint = next->hint;
    // A jump is steered by the link after its take-off.
    if (const Link* next = best_of(links_, steps = out_of_reach); next && next->hint == jump) {
        chart_.links_from(Pose(next->to), links_);
        if (const Link* then = best_of(links_, steps = out_of_reach)) {
            advice.hint |= then->hint & (left | right);
        }
    }
    return advice;
}

int Guide::steps_from(const Box& area) {
    int best = out_of_reach;
    for_cells_under(footing(area), [&](Cell cell) {
        const int pose = chart_.number({cell});
        if (pose != Chart::none) best = std::min(best, steps_from(pose));
    });
    return best;
}

int Guide::steps_from(int pose) {
    while (marks_[pose].steps > radius_ && (waiting_count_ > 0 || !unsown_.empty())) spread();
    return marks_[pose].steps;
}

// Spreads no further than it takes to know the winner.
const Link* Guide::best_of(const std::vector<Link>& links, int& steps) {
    for (;; spread()) {
        const Link* best = nullptr;
        int least = steps;
        for (const Link& link : links) {
            const int total = link.steps + marks_[chart_.number(link.to)].steps;
            if (total < least) {
                least = total;
                best = &link;
            }
        }
        if (links.empty() || least <= radius_ || (waiting_count_ == 0 && unsown_.empty())) {
            steps = least;
            return best;
        }
    }
}

void Guide::spread() {
    for (; !unsown_.empty() && targets_[unsown_.back()].handicap <= radius_; unsown_.pop_back()) {
        sow(unsown_.back());
    }
    std::vector<int>& due = waiting_[radius_ % waiting_.size()];
    while (!due.empty()) {
        const int pose = due.back();
        due.pop_back();
        --waiting_count_;
        if (marks_[pose].steps != radius_) continue;
        for (const Chart::Source& source : chart_.sources_of(pose)) {
            offer(source.pose, radius_ + source.steps, marks_[pose].target);
        }
    }
    ++radius_;
}

void Guide::sow(int index) {
    using enum Target::Approach;
    const Target& target = targets_[index];
    const bool in_block = chart_.survey().has(cell_at(target.box.left, target.box.top), any_solid);
    for_cells_under(footing(target.box), [&](Cell cell) {
        for (const int number : chart_.numbers_in(cell)) {
            if (number == Chart::none) continue;
            const Pose& pose = chart_.pose(number);
            const bool stands = pose.phase == 0 && chart_.survey().floored(cell);
            if ((target.approach == standing || target.approach == slowly) && !stands) continue;
            if (target.approach == slowly && std::abs(pose.gear) == third) continue;
            const bool harmless = pose.gear == walking && pose.phase < slam;
            // Who crawls under a block is in no danger of breaking it.
            const bool beneath = in_block && stands && cell.box().top >= target.box.bottom;
            const int extra = target.approach == attacking && harmless ? 20 : beneath ? 10 : 0;
            offer(number, radius_ + extra, index);
        }
    });
}

void Guide::offer(int pose, int steps, int target) {
    if (steps >= marks_[pose].steps) return;
    marks_[pose] = {static_cast<std::uint16_t>(steps), static_cast<std::uint16_t>(target)};
    waiting_[steps % waiting_.size()].push_back(pose);
    ++waiting_count_;
}

}  // namespace draskel::route
