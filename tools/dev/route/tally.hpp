// The books of a run: what it gained where, against what there was to gain.
#pragma once

#include <string>
#include <vector>

#include "dev/route/goals.hpp"
#include "engine/content.hpp"

namespace draskel::route {

// "entrance" for entrance_2 and entrance_secret1 alike.
std::string_view level_of(Room room);

// What one such thing is worth; an enemy outside a combo.
int points_for(const KindTable& kinds, Kind kind);

class Tally {
public:
    explicit Tally(const Content& content) : content_(&content) {}

    // After every step of the run.
    void record(const World& world);

    std::string report() const;
    // Throws std::runtime_error unless an `expect` goal holds.
    void verify(World& world, const Goal& expectation) const;

private:
    struct Stay {
        Room room;
        int gained = 0, hurts = 0, steps = 0, escape_steps = 0;
    };

    int available_in(Room room) const;
    std::vector<Room> level_rooms() const;
    int escape_percent() const;
    int drain() const;
    int level_points() const;
    int spare_percent() const;

    const Content* content_;
    std::vector<Stay> stays_;  // one for each room, by first entry
    int score_ = 0;
    bool hurting_ = false;
    int hurts_ = 0;
    int s_points_ = 0;
    int clock_steps_ = 0, escape_steps_ = 0;
};

}  // namespace draskel::route
