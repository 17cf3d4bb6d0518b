// How far the nearest of some targets seems, by the chart.
#pragma once

#include <optional>
#include <vector>

#include "dev/route/chart.hpp"

namespace draskel::route {

struct Target {
    enum class Approach { anyhow, attacking, grabbing, standing, slowly };

    Box box;
    Approach approach = Approach::anyhow;
    Id id = Id::none;
    int handicap = 0;  // in steps: makes it seem further than it is
};

// Distances spread from the targets only as far as they are asked for.
class Guide {
public:
    static constexpr int out_of_reach = 30000;

    struct Advice {
        int steps;
        Buttons hint;
        int target;  // which one it leads to
    };

    Guide(const Chart& chart, const std::vector<Target>& targets);

    // For a player in the best of these poses.
    Advice advise(const std::vector<Link>& poses);
    // Nobody has got on from this cell, so whatever promises to be nearer around it is made dear.
    void distrust(Cell cell, int steps);
    // From the best pose of a player who touches the area.
    int steps_from(const Box& area);

private:
    struct Mark {
        std::uint16_t steps = out_of_reach;
        std::uint16_t target = 0;
    };

    void start_over();
    int steps_from(int pose);
    std::optional<Link> best_of(const std::vector<Link>& links);
    std::optional<Link> best_from(const Pose& pose);
    void spread();
    void sow(int target);
    void offer(int pose, int steps, int target);

    const Chart& chart_;
    const std::vector<Target>& targets_;
    std::vector<int> unsown_;  // the least handicapped last
    std::vector<Mark> marks_;
    std::vector<std::uint16_t> tolls_;       // by pose, once there are any
    std::vector<std::vector<int>> waiting_;  // a ring, by distance
    int waiting_count_ = 0;
    int radius_ = 0;  // all that is nearer is final
    std::vector<Link> links_;
};

}  // namespace draskel::route
