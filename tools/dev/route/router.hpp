// Makes a run, goal by goal.
#pragma once

#include <functional>

#include "dev/route/run.hpp"
#include "dev/route/search.hpp"

namespace draskel::route {

class Router {
public:
    // Gets a line of progress.
    using Log = std::function<void(const std::string&)>;

    // `old_legs` are tried before any search. Routers of different tempers find different ways.
    Router(const Content& content, const Recording& start, std::vector<Leg> old_legs, Log log,
           int temper = 0);
    // From a world in the middle of play.
    Router(const Content& content, const World& start, Log log);

    // Throws std::runtime_error at a goal that it can't reach; the legs before it stand.
    // Gives the expectations that failed.
    std::vector<std::string> pursue(const std::vector<Goal>& goals);

    const Run& run() const { return run_; }
    const std::vector<Leg>& legs() const { return legs_; }
    // Of the goal in hand, as its legs give it.
    int goal_number() const { return goal_number_; }
    // Where the search has been that failed, if one has.
    const std::vector<Point>& explored() const { return explored_; }
    // With the old legs that were not come to, so that a failure loses no work.
    std::vector<Leg> legs_so_far() const;

private:
    void pursue(const Goal& goal);
    void play(const Goal& goal);
    void play_keys(const Goal& goal);
    void travel(const Goal& goal, const std::function<bool(Room)>& will_do);
    void fulfil(const Goal& goal, Quest quest);
    void fight(const Goal& goal);
    void sweep(const Goal& goal);
    bool replay_sweep(const Goal& goal, const Leg& old);
    Finding search_and_play(const Chart& chart, Quest quest);

    std::optional<Leg> begin_leg(const Goal& goal);
    void end_leg(const std::string& remark);
    [[noreturn]] void give_up(const Finding& finding);

    const Content& content_;
    Run run_;
    std::vector<Leg> old_legs_, legs_;
    Log log_;
    int temper_;
    std::vector<Point> explored_;
    Leg leg_;
    int goal_number_ = 0;
    std::vector<Room> came_from_;
};

}  // namespace draskel::route
