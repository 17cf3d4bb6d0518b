/*
 * Adds up a run step by step, room by room, and afterwards prints the sums or checks one of them
 * against a goal. The record method works on differences from the call before, so it has to see
 * the steps in order. What a level holds is taken from the room plans instead, including rooms
 * that the run never entered. The report and verify methods share the same derived figures, so a
 * printed percentage is the one that a goal is held to.
 */
#include "dev/route/tally.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/achievements.hpp"
#include "core/toppins.hpp"
#include "dev/route/safety.hpp"
#include "levels/escape.hpp"
#include "levels/records.hpp"

namespace draskel::route {

namespace {

constexpr std::pair<Kind, int> prices[] = {
    {Kind::obj_collect, 10},          {Kind::obj_bigcollect, 100},
    {Kind::obj_giantcollect, 1000},   {Kind::obj_pizzaslice, 25},
    {Kind::obj_pizzaboxunopen, 1000}, {Kind::obj_treasure, 1000},
    {Kind::obj_destroyable2, 10},     {Kind::obj_destroyable2escape, 10},
    {Kind::obj_destroyable2_big, 50}, {Kind::obj_destroyable2_bigescape, 50},
    {Kind::obj_baddie, 10},
};

void demand(bool holds, const std::string& found) {
    if (!holds) throw std::runtime_error("it is " + found);
}

}  // namespace

std::string_view level_of(Room room) {
    const std::string_view name = room_name(room);
    return name.substr(0, name.find('_'));
}

// The first entry that matches sets the price, so among related kinds the order of the table
// counts. A kind that matches none is worth 0.
int points_for(const KindTable& kinds, Kind kind) {
    for (const auto& [priced, points] : prices) {
        if (kinds.is_a(kind, priced)) return points;
    }
    return 0;
}

void Tally::record(const World& world) {
    const Globals& global = world.global;
    auto stay = std::ranges::find(stays_, world.room(), &Stay::room);
    // A room entered again goes on with its old entry. The iterator is taken from insert because
    // growing the vector may move its elements.
    if (stay == stays_.end()) stay = stays_.insert(stay, {world.room()});
    ++stay->steps;
    // A falling score counts as no gain but still becomes the new base: 500, 480, 530 adds 0 and
    // then 50, though the score is only 30 higher.
    stay->gained += std::max(0, global.collect - std::exchange(score_, global.collect));
    // The exchange stores the new state before the right side reads it, so only the step on which
    // a hurt begins counts, however long it lasts.
    if (!std::exchange(hurting_, hurting(world.player1())) && hurting_) {
        ++stay->hurts;
        ++hurts_;
    }
    s_points_ = std::max(s_points_, round(global.srank));
    if (!global.panic) return;
    ++stay->escape_steps;
    ++escape_steps_;
    clock_steps_ = global.maxwave;
}

int Tally::available_in(Room room) const {
    int points = 0;
    // Goes by the plan and not by live instances, so things already collected still count.
    for (const Placement& placement : content_->rooms->plan(room)->placements) {
        points += points_for(content_->kinds, placement.kind);
    }
    return points;
}

// Those of the level in which most was gained, visited or not.
std::vector<Room> Tally::level_rooms() const {
    if (stays_.empty()) return {};
    // The single room with the highest gain decides, not a sum for each level: 300 and 300 in one
    // level lose to 400 in another. On a tie, the room entered first wins. The maximum of an empty
    // range is undefined, hence the return above.
    const std::string_view level = level_of(std::ranges::max(stays_, {}, &Stay::gained).room);
    std::vector<Room> rooms;
    std::ranges::copy_if(all_rooms(), std::back_inserter(rooms), [&](Room room) {
        return level_of(room) == level && content_->rooms->has(room);
    });
    return rooms;
}

int Tally::level_points() const {
    int points = 0;
    for (const Room room : level_rooms()) points += available_in(room);
    return points;
}

int Tally::escape_percent() const { return clock_steps_ ? 100 * escape_steps_ / clock_steps_ : 0; }

// Divides first, so only whole seconds cost points.
int Tally::drain() const { return escape_steps_ / steps_per_second * time_penalty; }

int Tally::spare_percent() const {
    // With 12000 points in the level, a drain of 500 and 10000 for rank S, this is 15. It is
    // negative if the level holds too little for the rank.
    return s_points_ ? 100 * (level_points() - drain() - s_points_) / s_points_ : 0;
}

std::string Tally::report() const {
    std::string text = fmt::format("{:24}{:>7}{:>7}{:>7}{:>9}{:>8}\n", "room", "gained", "of",
                                   "hurts", "seconds", "escape");
    for (const Stay& stay : stays_) {
        text += fmt::format("{:24}{:7}{:7}{:7}{:9}{:8}\n", room_name(stay.room), stay.gained,
                            available_in(stay.room), stay.hurts, stay.steps / steps_per_second,
                            stay.escape_steps / steps_per_second);
    }
    if (s_points_ > 0) {
        text += fmt::format(
            "score {}; the level holds {} (enemies at 10), less {} of drain: {:+}% against the {} "
            "of rank S\n",
            score_, level_points(), drain(), spare_percent(), s_points_);
    }
    if (clock_steps_ > 0) {
        text +=
            fmt::format("the escape took {} of {} seconds: {}%\n", escape_steps_ / steps_per_second,
                        clock_steps_ / steps_per_second, escape_percent());
    }
    return text;
}

void Tally::verify(World& world, const Goal& expectation) const {
    const Globals& global = world.global;
    const std::string& name = expectation.name;
    const auto freed =
        std::ranges::count_if(toppins, [&](Toppin one) { return global.*one.follows; });
    const std::pair<std::string_view, int> figures[] = {
        {"score", global.collect},
        {"toppins", freed},
        {"secrets", global.secretfound},
        {"treasure", global.treasure},
        {"escape", escape_percent()},
        {"spare", spare_percent()},
        {"hurts", hurts_},
        {"key", global.key_inv},
        {"coins", global.pizzacoin},
    };
    for (const auto& [known, figure] : figures) {
        if (known != name) continue;
        const std::vector<int>& bounds = expectation.numbers;
        // No number means at least 1, one number is a minimum, and two are a range with both ends
        // included. So "hurts" with 0 and 0 demands a run without a hurt, while a bare "hurts"
        // demands at least one.
        return demand(figure >= (bounds.empty() ? 1 : bounds[0]) &&
                          (bounds.size() < 2 || figure <= bounds[1]),
                      std::to_string(figure));
    }
    if (name == "achievement") {
        return demand(world.save().number(achievement_section, expectation.value, 0) == 1,
                      "not earned");
    }
    if (name != "rank" && name != "room") throw std::runtime_error("that can't be expected");
    const std::string found(name == "rank" ? name_of(global.rank) : room_name(world.room()));
    demand(found == expectation.value, found);
}

}  // namespace draskel::route
