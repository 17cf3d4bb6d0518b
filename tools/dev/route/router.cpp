/*
 * Works through the goals in order on a single run and records the keys of each as one or more
 * legs. An old leg for the same room and text is tried first on a copy of the run, and a search is
 * made only if it no longer serves. begin_leg must come before the steps of a leg and end_leg
 * after them, since end_leg empties the run's record of keys and hurts for the next one. What a
 * search finds replaces the run only after it has been played through with success.
 */
#include "dev/route/router.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "dev/route/presents.hpp"
#include "dev/route/quests.hpp"
#include "dev/route/safety.hpp"
#include "game.hpp"

namespace draskel::route {

namespace {

constexpr int longest_wait = 120 * steps_per_second;
constexpr int tap_period = 20;

// Moves to try for one thing in a sweep: before the chart is redrawn, in the first round, and for
// all that the first round passed over.
constexpr int glance = 120, first_round = 1500, last_round = 6000;

// Mixes the positions and scales of all placements, in their order, into one number that wraps on
// overflow. A sweep stores it to tell later whether the room has been rearranged.
unsigned layout_of(const Content& content, Room room) {
    unsigned hash = 0;
    for (const Placement& one : content.rooms->plan(room)->placements) {
        for (const Real part : {one.x, one.y, one.xscale, one.yscale})
            hash = hash * 31 + floor(part);
    }
    return hash;
}

// The targets must still exist, as each is looked up by its id. Names lose their first four
// letters, the "obj_", and the list stops after twelve.
std::string list_of(const World& world, const std::vector<Target>& targets) {
    constexpr std::size_t most = 12;
    std::string text;
    for (std::size_t i = 0; i < std::min(targets.size(), most); ++i) {
        const Box& box = targets[i].box;
        const Cell cell = cell_at((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        text +=
            fmt::format(" {}@{},{}", world.kinds()[world.find(targets[i].id)->kind].name.substr(4),
                        cell.column, cell.row);
    }
    return targets.size() > most ? text + " ..." : text;
}

// Things from which it is a long way back to the start are left for later: so a sweep works away
// from its start, and does not go down a drop before it has finished above.
void handicap(std::vector<Target>& targets, Guide& way_back) {
    // The way back is capped at 3000 steps and halved, and then the least value is taken off all.
    // Ways of 400, 1000 and 5000 steps give 200, 500 and 1500, and in the end 0, 300 and 1300. The
    // list must not be empty, or there is no least value.
    for (Target& target : targets)
        target.handicap = std::min(way_back.steps_from(target.box), 3000) / 2;
    const int least = std::ranges::min(targets, {}, &Target::handicap).handicap;
    for (Target& target : targets) target.handicap -= least;
}

// Passes over a target, and the row or heap that it is part of.
void pass_over(const std::vector<Target>& targets, int which, std::vector<Id>& passed) {
    // Noted before the neighbours are looked at, which is what ends the recursion. Neighbours are
    // within two cells and share the approach, and each passes on to its own, so a long row goes
    // as a whole.
    passed.push_back(targets[which].id);
    for (int other = 0; other < std::ssize(targets); ++other) {
        if (!std::ranges::count(passed, targets[other].id) &&
            targets[other].approach == targets[which].approach &&
            targets[other].box.grown(2 * cell_size).overlaps(targets[which].box)) {
            pass_over(targets, other, passed);
        }
    }
}

// Who is sent for something in a form is meant to use it.
void keep_form(const Goal& goal, const World& world, Quest& quest) {
    // For these errands the loss of the form spoils the quest. This replaces any spoilt test that
    // the quest had.
    const bool errand =
        goal.verb == Verb::reach || goal.verb == Verb::touch || goal.verb == Verb::get;
    if (!errand || !transformed(world.player1())) return;
    quest.spoilt = [](const World& now) { return !transformed(now.player1()); };
}

// A room's chart, and the way back by it to where a sweep began.
struct Bearings {
    Bearings(const World& world, const std::vector<Target>& start)
        : chart(world), way_back(chart, start) {}

    // Has to stay ahead of way_back, which is built from it: members are set up in the order of
    // their declaration.
    Chart chart;
    Guide way_back;
};

}  // namespace

Router::Router(const Content& content, const Recording& start, std::vector<Leg> old_legs, Log log,
               int temper)
    : content_(content),
      run_{start_of(start, content), Tally(content)},
      old_legs_(std::move(old_legs)),
      log_(std::move(log)),
      temper_(temper) {}

// Starts without old legs, so everything is searched for afresh.
Router::Router(const Content& content, const World& start, Log log)
    : content_(content), run_{start, Tally(content)}, log_(std::move(log)), temper_(0) {}

// A failed expectation is noted and the work goes on, but any other failure ends it with an
// exception that names place, goal and room.
std::vector<std::string> Router::pursue(const std::vector<Goal>& goals) {
    std::vector<std::string> unmet;
    for (const Goal& goal : goals) {
        try {
            pursue(goal);
        } catch (const std::runtime_error& error) {
            const std::string fault = fmt::format("{}: '{}' in {}: {}", goal.place, goal.text,
                                                  room_name(run_.world.room()), error.what());
            if (goal.verb != Verb::expect) throw std::runtime_error(fault);
            unmet.push_back(fault);
        }
    }
    // Reached only if no goal failed for good. After a failure the old legs are still there for
    // legs_so_far to hand out.
    old_legs_.clear();
    return unmet;
}

// Adds the old legs from the present goal onwards, so that a route broken off midway does not lose
// its later part.
std::vector<Leg> Router::legs_so_far() const {
    std::vector<Leg> all = legs_;
    for (const Leg& old : old_legs_) {
        if (old.goal >= goal_number_) all.push_back(old);
    }
    return all;
}

void Router::pursue(const Goal& goal) {
    // Expectations return before the counter moves and thus have no number and no leg.
    if (goal.verb == Verb::expect) return run_.tally.verify(run_.world, goal);
    ++goal_number_;
    const std::size_t legs_before = legs_.size();
    play(goal);
    // A route has a leg for every goal, to be checked against.
    if (legs_.size() == legs_before) {
        begin_leg(goal);
        end_leg("there already");
    }
}

void Router::play(const Goal& goal) {
    switch (goal.verb) {
        case Verb::keys:
        case Verb::wait:
        case Verb::tap:
        case Verb::hold: return play_keys(goal);
        case Verb::fight: return fight(goal);
        case Verb::get:
        case Verb::sweep: return sweep(goal);
        case Verb::go:
            // Noted before setting out, so that a later "back" leads to the room where this goal
            // began.
            came_from_.push_back(run_.world.room());
            return travel(goal, [&](Room room) { return room == goal.room; });
        case Verb::back:
            if (came_from_.empty()) throw std::runtime_error("there is nowhere to go back to");
            travel(goal, [&](Room room) { return room == came_from_.back(); });
            // Removed only after the journey, because the test above reads it at every room on the
            // way.
            return came_from_.pop_back();
        case Verb::exit:
            // With kinds given, what ends the level is sought right here. Otherwise the player
            // first travels to a room of this level that has a gate, and the quest below then
            // takes him to it.
            if (!goal.kinds.empty()) break;
            travel(goal, [&, level = level_of(run_.world.room())](Room room) {
                return level_of(room) == level && holds(content_, room, Kind::obj_exitgate);
            });
            break;
        default: break;
    }
    // The preparation becomes a leg of its own under the same text. On a later replay the two are
    // told apart by their order alone.
    if (const auto first = preparation_for(run_.world, goal)) fulfil(goal, *first);
    fulfil(goal, quest_for(content_, run_.world, goal));
}

void Router::play_keys(const Goal& goal) {
    begin_leg(goal);
    // A number of steps comes first, then a room to arrive in. With neither, it lasts at least one
    // step and until the player stands in his normal state with no fade under way.
    const auto over = [&](int steps) {
        if (!goal.numbers.empty()) return steps >= goal.numbers[0];
        if (goal.room) return run_.world.room() == goal.room;
        const obj_player& p = run_.world.player1();
        return steps > 0 && p.in(state_normal) && p.grounded &&
               !run_.world.exists(Kind::obj_fadeout);
    };
    for (int steps = 0; !over(steps); ++steps) {
        if (steps == longest_wait) throw std::runtime_error("it never came about");
        // In each period of 20 steps the keys are up for steps 0 to 17 and down for 18 and 19, so
        // a tap begins with a pause.
        const bool lifted = goal.verb == Verb::tap && steps % tap_period < tap_period - 2;
        run_.step(lifted ? Hands{} : goal.hands);
    }
    end_leg("");
}

void Router::travel(const Goal& goal, const std::function<bool(Room)>& will_do) {
    // The area applies to the first passage only, as it means nothing in the rooms after that. For
    // an exit it describes the gate, not a passage, and is left out here.
    std::optional<Box> via = goal.verb == Verb::exit ? std::nullopt : goal.area;
    // The way is worked out again from whatever room the player is in, and every passage makes a
    // leg.
    while (const std::optional<Room> next = next_room(content_, run_.world.room(), will_do)) {
        fulfil(goal, passage_quest(content_, run_.world, *next, std::exchange(via, std::nullopt)));
    }
}

void Router::fulfil(const Goal& goal, Quest quest) {
    const std::optional<Leg> old = begin_leg(goal);
    if (quest.done(run_.world)) return end_leg("there already");
    if (old) {
        Run trial = run_;
        trial.play(old->inputs);
        // An old leg that now sets off the alarm, or no longer does, would upset the goals after
        // it. Only pillar and exit goals may change it.
        const bool same_alarm = trial.world.global.panic == run_.world.global.panic ||
                                goal.verb == Verb::pillar || goal.verb == Verb::exit;
        // Reaching the goal is not enough: the replay must not hurt more than it did when
        // recorded, and must end safely if the quest asks for that.
        if (quest.done(trial.world) && trial.hurts <= old->hurts && same_alarm &&
            (!quest.must_be_safe || safe(trial.fork()))) {
            run_ = std::move(trial);
            return end_leg("kept");
        }
    }
    quest.tries *= goal.effort;
    keep_form(goal, run_.world, quest);
    const Finding finding = search_and_play(Chart(run_.world), quest);
    // give_up throws, so the leg below is closed only on success.
    if (!finding.found) give_up(finding);
    end_leg(fmt::format("found in {} tries", finding.tries));
}

// Round by round: to the box that will open next, a wait, and a blow.
void Router::fight(const Goal& goal) {
    const std::optional<Leg> old = begin_leg(goal);
    if (old) {
        Run trial = run_;
        trial.play(old->inputs);
        if (trial.world.room() == run_.world.room() && !presents_left(trial.world)) {
            run_ = std::move(trial);
            return end_leg("kept");
        }
    }
    // A reference to the run's own world, so it shows the new state whenever the run is replaced
    // or stepped.
    const World& world = run_.world;
    const Room arena = world.room();
    while (presents_left(world)) {
        const std::optional<Id> box = next_present(run_.fork());
        if (!box) break;
        // The outcome is not looked at. If the player got no nearer, the wait and the blow are
        // tried all the same and the loop decides by the boxes that remain.
        search_and_play(Chart(world), ambush_quest(world, *box));
        for (int steps = 0; steps < longest_pose && !present_open(world); ++steps) run_.step({});
        search_and_play(Chart(world), blow_quest(world));
        run_.step({});  // the boxes may take this long to go after the last blow
    }
    // The room is checked as well, since a player thrown out of the arena sees no boxes either.
    if (presents_left(world) || world.room() != arena)
        throw std::runtime_error("the fight was lost");
    end_leg("won");
}

// True means that the old leg stands as it is. False can mean two things: the run is untouched, or
// it has taken over an incomplete replay from which the sweep goes on.
bool Router::replay_sweep(const Goal& goal, const Leg& old) {
    Run trial = run_;
    trial.play(old.inputs);
    const World& world = trial.world;
    if (world.room() != run_.world.room() || world.global.panic != run_.world.global.panic ||
        trial.hurts > old.hurts || !safe(trial.fork())) {
        return false;
    }
    // One that went only a little astray is a good beginning.
    const int missed = static_cast<int>(quarry_of(content_, world, goal).size());
    const int before = static_cast<int>(quarry_of(content_, run_.world, goal).size());
    // Allows an eighth of the present quarry on top of what was missed before. With 2 missed then
    // and 40 things now, 7 left over are accepted as a beginning and 8 are not.
    if (missed > old.missed + before / 8) return false;
    run_ = std::move(trial);
    // Things missed before are put up with only while the placements are the same. In a changed
    // room they may have come within reach, so they are sought again.
    return missed == 0 || (missed <= old.missed && old.layout == layout_of(content_, world.room()));
}

void Router::sweep(const Goal& goal) {
    const std::optional<Leg> old = begin_leg(goal);
    const World& world = run_.world;
    // Taken before the replay, which may move the player far from where the sweep began.
    const std::vector<Target> start{{world.player1().bbox()}};
    const bool kept = old && replay_sweep(goal, *old);

    std::optional<Bearings> bearings;
    std::vector<Id> passed;
    Finding finding;
    int tries = 0;
    // A "get" starts in the last round, with the full number of tries. A "sweep" goes quickly over
    // everything first.
    for (int round = goal.verb == Verb::get ? last_round : first_round; !kept;) {
        std::vector<Target> quarry = quarry_of(content_, world, goal);
        std::erase_if(quarry,
                      [&](const Target& one) { return std::ranges::count(passed, one.id) > 0; });
        if (quarry.empty()) {
            // When nothing is left but what was passed over, those things get their second chance
            // in the last round. If that round is already on, the sweep is over.
            if (passed.empty() || round == last_round) break;
            passed.clear();
            round = last_round;
            continue;
        }
        if (!bearings) bearings.emplace(world, start);
        handicap(quarry, bearings->way_back);
        Quest quest = quarry_quest(world, quarry);
        keep_form(goal, world, quest);
        // Drawing a chart is put off for as long as a short search with the old one still finds
        // something. If it does not, the chart is drawn anew and the same quarry is tried with the
        // full number, so nothing is given up because of an old chart.
        const bool outdated = bearings->chart.outdated(world);
        quest.tries = outdated ? glance : round * goal.effort;
        quest.insists = quest.may_be_hurt = goal.verb == Verb::get;
        finding = search_and_play(bearings->chart, quest);
        // A cornered player may take a hurt, but only after the search without one has failed. The
        // exchange makes this a single second try, and none for a "get", which allows hurts from
        // the start.
        if (!finding.found && finding.cornered && !std::exchange(quest.may_be_hurt, true)) {
            finding = search_and_play(bearings->chart, quest);
        }
        tries += finding.tries;
        // The run has moved on, so the quarry is listed again. Things taken along the way drop out
        // by themselves.
        if (finding.found) continue;
        if (outdated) {
            bearings.reset();
        } else if (round == last_round) {
            break;
        } else {
            pass_over(quarry, finding.target, passed);
        }
    }

    // Counted from the world and not from the list of things passed over, since some of those may
    // have been taken in passing.
    const std::vector<Target> missed = quarry_of(content_, world, goal);
    if (!missed.empty() && goal.verb == Verb::get) give_up(finding);
    leg_.missed = static_cast<int>(missed.size());
    leg_.layout = missed.empty() ? 0 : layout_of(content_, world.room());
    end_leg((kept ? "kept" : fmt::format("found in {} tries", tries)) +
            (missed.empty()
                 ? ""
                 : fmt::format("; MISSED {}:{}", missed.size(), list_of(world, missed))));
}

// What was found without drawing is played with it, and sought again with it if that differs.
Finding Router::search_and_play(const Chart& chart, Quest quest) {
    quest.temper = temper_;
    Finding finding;
    // The first attempt searches without drawing, the second with it. A find that fails when
    // played on the copy is marked as not found, so after two such failures the caller learns of
    // it and the run is as before.
    for (const bool drawn : {false, true}) {
        Play start = run_.fork();
        start.drawn = drawn;
        finding = search(start, chart, quest);
        if (!finding.found) break;
        Run trial = run_;
        trial.play(finding.inputs);
        finding.found = quest.done(trial.world);
        if (!finding.found) continue;
        run_ = std::move(trial);
        break;
    }
    return finding;
}

std::optional<Leg> Router::begin_leg(const Goal& goal) {
    leg_ = {goal_number_, std::string(room_name(run_.world.room())), goal.text};
    const auto same = std::ranges::find_if(
        old_legs_, [&](const Leg& old) { return old.room == leg_.room && old.text == leg_.text; });
    if (same == old_legs_.end()) return std::nullopt;
    Leg old = std::move(*same);
    // Each old leg is used once. When a goal has several legs in one room, the next call therefore
    // gets the next of them.
    old_legs_.erase(same);
    return old;
}

void Router::end_leg(const std::string& remark) {
    // Takes the keys and the hurts out of the run and leaves it empty-handed, so that the next leg
    // counts from zero.
    leg_.inputs = std::exchange(run_.played, {});
    leg_.hurts = std::exchange(run_.hurts, 0);
    int steps = 0;
    for (const Recording::Stretch& stretch : leg_.inputs.stretches) steps += stretch.steps;
    log_(fmt::format("{:20} {:28} {:5.1f} s {:6} points  {}{}", leg_.room, leg_.text,
                     double(steps) / steps_per_second, run_.world.global.collect,
                     leg_.hurts > 0 ? "HURT; " : "", remark));
    legs_.push_back(leg_);
}

void Router::give_up(const Finding& finding) {
    // Kept before the throw, so that what was explored outlives the failure.
    explored_ = finding.explored;
    const Cell from = cell_of(run_.world.player1());
    throw std::runtime_error(
        fmt::format("no way found from cell {},{} in {} tries; got nearest at {},{}", from.column,
                    from.row, finding.tries, finding.nearest.column, finding.nearest.row));
}

}  // namespace draskel::route
