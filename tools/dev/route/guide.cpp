/*
 * Estimates how many steps lie between a pose and the targets, and which keys to try first. Costs
 * spread backwards over the chart from the targets, one step count at a time, and each pose's mark
 * keeps the lowest cost and the target it leads to. The spreading goes only as far as a question
 * needs and carries on from there at the next one. distrust makes an area dearer and begins again.
 */
#include "dev/route/guide.hpp"

#include <algorithm>
#include <numeric>

namespace draskel::route {

namespace {

constexpr int first_toll = 40, dearest_toll = 400;

// The cells in which a standing player's feet can be while it touches the area.
Box footing(const Box& area) {
    const int over_its_cell = standing_mask.height() - cell_size;
    // The box reaches further down than the area, because a standing player is taller than the
    // cell its feet are in.
    return {area.left + 1, area.top, area.right - 1, area.bottom + over_its_cell};
}

}  // namespace

Guide::Guide(const Chart& chart, const std::vector<Target>& targets)
    : chart_(chart), targets_(targets) {
    start_over();
}

void Guide::start_over() {
    unsown_.resize(targets_.size());
    std::iota(unsown_.begin(), unsown_.end(), 0);
    // From the greatest handicap to the least, so that spread can take the next one due off the
    // back.
    std::ranges::stable_sort(unsown_, std::greater{}, [&](int i) { return targets_[i].handicap; });
    marks_.assign(chart_.size(), {});
    // A ring with one list per step count. The dearest link with the dearest toll reaches almost
    // once round, and the extra list keeps it from landing in the one being emptied.
    waiting_.assign(dearest_link + dearest_toll + 1, {});
    waiting_count_ = radius_ = 0;
}

Guide::Advice Guide::advise(const std::vector<Link>& poses) {
    const std::optional<Link> start = best_of(poses);
    if (!start) return {out_of_reach, 0, 0};
    const Mark mark = marks_[chart_.number(start->to)];
    Advice advice{start->steps + mark.steps, start->hint, mark.target};
    // When the start brings no hint of its own, the first link onwards supplies it.
    if (const auto next = advice.hint == 0 ? best_from(start->to) : std::nullopt) {
        advice.hint = next->hint;
        // A jump is steered by the link after its take-off.
        if (const auto then = next->hint == jump ? best_from(next->to) : std::nullopt) {
            advice.hint |= then->hint & (left | right);
        }
    }
    return advice;
}

void Guide::distrust(Cell cell, int steps) {
    tolls_.resize(chart_.size());
    for_cells_under(cell.box().grown(2 * cell_size), [&](Cell near) {
        for (const int pose : chart_.numbers_in(near)) {
            // Only poses whose mark is below `steps` are made dearer; those not yet reached by the
            // spreading are left alone.
            if (pose == Chart::none || marks_[pose].steps >= steps) continue;
            // Repeated distrust raises a toll from 0 to 40, 120, 280 and then 400, where it stays.
            tolls_[pose] = std::min(2 * tolls_[pose] + first_toll, dearest_toll);
        }
    });
    // The marks were worked out with the old tolls, so they are all dropped; the tolls themselves
    // are kept.
    start_over();
}

int Guide::steps_from(const Box& area) {
    int best = out_of_reach;
    for_cells_under(footing(area), [&](Cell cell) {
        const int pose = chart_.number({cell});
        if (pose != Chart::none) best = std::min(best, steps_from(pose));
    });
    return best;
}

// A mark no greater than radius_ is final, since later offers cost at least that much. If the
// spreading runs out first, the mark stays as it is, perhaps out_of_reach.
int Guide::steps_from(int pose) {
    while (marks_[pose].steps > radius_ && (waiting_count_ > 0 || !unsown_.empty())) spread();
    return marks_[pose].steps;
}

// Spreads no further than it takes to know the winner.
std::optional<Link> Guide::best_of(const std::vector<Link>& links) {
    if (links.empty()) return std::nullopt;
    const auto total = [&](const Link& link) {
        return link.steps + marks_[chart_.number(link.to)].steps;
    };
    for (;; spread()) {
        const Link& best = *std::ranges::min_element(links, {}, total);
        // Any link whose mark isn't final yet would come to at least radius_, so it can't beat
        // this one.
        if (total(best) <= radius_) return best;
        if (waiting_count_ > 0 || !unsown_.empty()) continue;
        return total(best) < out_of_reach ? std::optional(best) : std::nullopt;
    }
}

// The result is a copy, so advise can call this twice although links_ is used again.
std::optional<Link> Guide::best_from(const Pose& pose) {
    chart_.links_from(pose, links_);
    return best_of(links_);
}

void Guide::spread() {
    // Targets now due are sown before the list is emptied, as their poses may belong in this very
    // list.
    for (; !unsown_.empty() && targets_[unsown_.back()].handicap <= radius_; unsown_.pop_back()) {
        sow(unsown_.back());
    }
    std::vector<int>& due = waiting_[radius_ % waiting_.size()];
    while (!due.empty()) {
        const int pose = due.back();
        due.pop_back();
        --waiting_count_;
        // A pose offered at 50 and later at 30 waits in two lists; the entry at 50 is out of date
        // by then and is skipped.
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
            if (target.approach == grabbing && pose.gear != walking) continue;
            const bool harmless = pose.gear == walking && pose.phase < slam;
            // Who crawls under a block is in no danger of breaking it.
            const bool beneath = in_block && stands && cell.box().top >= target.box.bottom;
            // Poorer ways to arrive stay possible but cost more: a pose that can't attack is
            // chosen only if it saves more than 20 steps.
            const int extra = target.approach == attacking && harmless ? 20 : beneath ? 10 : 0;
            offer(number, radius_ + extra, index);
        }
    });
}

void Guide::offer(int pose, int steps, int target) {
    // The toll is paid on entering a pose, also where a target is sown.
    if (!tolls_.empty()) steps += tolls_[pose];
    if (steps >= marks_[pose].steps) return;
    // The steps fit 16 bits because they are below the mark they replace; the number of targets
    // has to fit as well.
    marks_[pose] = {static_cast<std::uint16_t>(steps), static_cast<std::uint16_t>(target)};
    waiting_[steps % waiting_.size()].push_back(pose);
    ++waiting_count_;
}

}  // namespace draskel::route
