// A rough map of how a player gets about a room: poses in cells, and the steps between them. It
// only tells the search where to look first; the real world decides what can be done.
#pragma once

#include <span>
#include <vector>

#include "dev/route/poses.hpp"

namespace draskel::route {

class Chart {
public:
    static constexpr int none = -1;

    struct Source {
        int pose;
        int steps;
    };

    explicit Chart(const World& world);

    const Survey& survey() const { return survey_; }
    int size() const { return static_cast<int>(poses_.size()); }
    const Pose& pose(int number) const { return poses_[number]; }
    int number(const Pose& pose) const {
        return survey_.contains(pose.cell) ? numbers_[slot(pose)] : none;
    }
    // The numbers of a cell's poses, among many `none`.
    std::span<const int> numbers_in(Cell cell) const;

    void links_from(const Pose& pose, std::vector<Link>& links) const;
    std::span<const Source> sources_of(int number) const {
        return {sources_.data() + first_source_[number],
                sources_.data() + first_source_[number + 1]};
    }
    // The poses that the player may be said to be in, or to be some steps short of.
    void poses_of(const obj_player& p, std::vector<Link>& links) const;

    // Blocks have been broken, or the player has changed form, since it was drawn.
    bool outdated(const World& world) const;

private:
    static constexpr int slots_per_cell = (2 * third + 1) * phase_count;

    int slot(const Pose& pose) const {
        return survey_.index(pose.cell) * slots_per_cell + (pose.gear + third) * phase_count +
               pose.phase;
    }
    int enter(const Pose& pose);

    Survey survey_;
    Abilities abilities_;
    int solids_;
    std::vector<int> numbers_;
    std::vector<Pose> poses_;
    std::vector<Source> sources_;
    std::vector<int> first_source_;
};

}  // namespace draskel::route
