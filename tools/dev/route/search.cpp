// Best first, one move at a time: a node stays in the queue until all its moves have been tried,
// so an easy stretch costs little more than playing it. Each visit to a place makes the next
// dearer. When progress stalls, some moves go to the least tried parts of the room; when it stalls
// for long, the chart is taken to be wrong there, and the guide looks for another way.
#include "dev/route/search.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "dev/route/safety.hpp"

namespace draskel::route {

namespace {

// All prices are in steps.
constexpr float price_of_hurt = 900, price_of_form = 300, worth_of_breach = 40;
// A node pays price_of_news until its first move is tried, then price_of_retry for each move
// tried.
constexpr float price_of_visit = 1.5, price_of_retry = 0.6, price_of_news = 1.5;
// How much a step spent weighs against one still to go.
constexpr float leisure = 0.45, haste = 0.65;

// Tries without getting nearer: before roaming begins, and before the chart is doubted.
constexpr int patience = 150, long_patience = 500;
constexpr int token_tries = 300;  // for what the chart shows walled in
// Bounds the memory spent on worlds; recall plays the others again from their inputs.
constexpr std::size_t worlds_kept = 600;

// Order matters, and equal lists give equal prints. Two different lists could in principle share
// one, and the later would then pass for seen.
std::uint64_t fingerprint(std::initializer_list<int> parts) {
    std::uint64_t hash = 0;
    for (const int part : parts) {
        hash = (hash ^ static_cast<std::uint32_t>(part)) * 0x9e3779b97f4a7c15;
        hash ^= hash >> 29;
    }
    return hash;
}

// The gap across plus the gap down, 0 where the boxes touch or overlap: 30 apart across and 10
// down gives 40.
int gap_between(const Box& a, const Box& b) {
    return std::max({0, a.left - b.right, b.left - a.right}) +
           std::max({0, a.top - b.bottom, b.top - a.bottom});
}

// Solids that no ordinary move breaks.
int seals_in(const World& world) {
    return world.count(Kind::obj_solid) - world.count(Kind::obj_destructibles) -
           world.count(Kind::obj_metalblock);
}

// A moment in the tree of moves, known by its index in nodes_. Steps and fines add up from the
// root, while inputs holds just the last stretch. What is needed after the world is forgotten,
// such as body, poses and outlook, is copied out of it by admit.
struct Node {
    int parent = -1;
    std::vector<Buttons> inputs;  // since the parent
    int steps = 0;
    float fines = 0;
    float estimate = 0;
    int visits = 0;  // to its place, before it
    int target = 0;
    float outlook = 0;  // what the chart doesn't know of, for better or worse
    bool chasing = false;
    Point at;
    Box body;
    // Empty in a node that finished the quest, which is how think_again tells it from the rest.
    std::vector<Link> poses;
    std::vector<Move> untried;  // the next one last
    int tried = 0;
    std::unique_ptr<Play> play;  // null once it has been forgotten
};

using Entry = std::pair<float, int>;  // a price and a node
using Queue = std::priority_queue<Entry, std::vector<Entry>, std::greater<>>;

// A few cells at one sort of speed.
struct District {
    int tries = 0;
    Queue nodes;
};

// One search, for a single call of run. Admitted nodes wait in two orders at once: by price in
// by_promise_ and by staleness in their district. A node goes back only into the queue it was
// taken from, so its entry in the other may carry an old number or have no moves left; pop drops
// the latter.
class Search {
public:
    Search(const Play& start, const Chart& chart, const Quest& quest)
        : chart_(chart),
          quest_(quest),
          guide_(chart, quest.targets),
          room_(start.world.room()),
          panic_(start.world.global.panic),
          seals_(seals_in(start.world)) {}

    Finding run(const Play& start) {
        if (carry_on(start) || set_out(start)) return finding();
        // Only the root has been admitted by now, so this asks whether the chart shows any way
        // from the start. If not, and the quest doesn't insist, 20000 tries shrink to 300.
        const bool walled_in = best_ >= 0 && nodes_[best_].estimate >= Guide::out_of_reach;
        const int limit =
            walled_in && !quest_.insists ? std::min(quest_.tries, token_tries) : quest_.tries;
        for (; tries_ < limit && !found_; ++tries_) {
            if (++stalled_ % long_patience == 0) think_again();
            // Two tries in three still go by price. With stalled_ at 151, try 300 roams while 301
            // and 302 don't.
            const bool roaming =
                tries_ % 3 == 0 && (stalled_ > patience || tries_ > 4 * long_patience);
            Queue& queue = roaming ? least_tried() : by_promise_;
            const int index = pop(queue);
            // An empty district costs only this try, but when by_promise_ gives nothing the search
            // is over. That is so, too, when a winner has come to the top, and finding then
            // reports it as found.
            cornered_ = index < 0 && !roaming;
            if (cornered_) break;
            if (index < 0) continue;
            try_next_move(index);
            // Queued again at its new price even if that was its last move; pop will throw it out.
            queue.emplace(roaming ? staleness(nodes_[index]) : price(nodes_[index]), index);
        }
        return finding();
    }

private:
    enum class Verdict { going, done, lost };

    // Rows of things are got by doing nothing new.
    bool carry_on(const Play& start) {
        const obj_player& p = start.world.player1();
        // Where the body will be in four steps at its present speed: 32 pixels on at hsp 8.
        const Box ahead = p.bbox_at(p.x + 4 * p.hsp, p.y + 4 * p.vsp);
        const auto near = [&](const Target& one) { return gap_between(one.box, ahead) < 24; };
        if (std::ranges::none_of(quest_.targets, near)) return false;
        Node node{.play = std::make_unique<Play>(start)};
        // Only a free success is taken. The trial ran in a copy, so after a failure set_out begins
        // from the same start.
        if (perform(node, {start.held, 8}) != Verdict::done || node.fines > 0) return false;
        return finish(std::move(node));
    }

    bool set_out(const Play& start) {
        Node root{.play = std::make_unique<Play>(start)};
        const Buttons steering = start.held & (left | right | dash);
        // A move of length 0 is played on only while the player is helpless, so the root is the
        // first moment with something to decide.
        const Verdict verdict = perform(root, {steering, 0});
        // What happened before any choice is common to all routes. Left in, the fine would pass to
        // every child and no way could count as clean.
        root.fines = 0;
        if (verdict == Verdict::done) {
            nodes_.push_back(std::move(root));
            return found_ = true;
        }
        // If the start is lost, nothing is admitted and the run ends cornered.
        if (verdict == Verdict::going) admit(std::move(root), false);
        return nodes_.empty();
    }

    // None, too, once nothing is cheaper than a way that has been found.
    int pop(Queue& queue) {
        // The winner stays in the queue as a marker, so later calls stop at it as well.
        while (!queue.empty() && queue.top().second != winner_) {
            const int index = queue.top().second;
            queue.pop();
            if (!nodes_[index].untried.empty()) return index;
        }
        return -1;
    }

    // Picks the district with the fewest tries, with fines of its top node added at 20 to a try:
    // one hurt, 900, weighs as 45. The map can't be empty here, since set_out ends the run unless
    // the root was admitted.
    Queue& least_tried() {
        District& district =
            std::ranges::min_element(districts_, {}, [&](const auto& entry) {
                const Queue& nodes = entry.second.nodes;
                return nodes.empty() ? quest_.tries
                                     : entry.second.tries + nodes_[nodes.top().second].fines / 20;
            })->second;
        ++district.tries;
        return district.nodes;
    }

    // Once the guide distrusts the best place, old estimates no longer compare with new ones, so
    // the queue is rebuilt. Chasing nodes keep theirs, which came from sight. Districts stay as
    // they are, because staleness uses no estimate.
    void think_again() {
        guide_.distrust(cell_at(nodes_[best_].at.x, nodes_[best_].at.y),
                        static_cast<int>(nodes_[best_].estimate));
        by_promise_ = {};
        for (int index = 0; Node & node : nodes_) {
            if (!node.poses.empty() && !node.chasing) heed(node, guide_.advise(node.poses));
            // The winner has no moves left but must go back in, or pop would lose its stopping
            // mark.
            if (!node.untried.empty() || index == winner_) by_promise_.emplace(price(node), index);
            ++index;
        }
        // A second pass, because best_ can be chosen only after all estimates are renewed.
        for (int index = 0; index < std::ssize(nodes_); ++index) {
            if (!nodes_[index].poses.empty() && nearer(nodes_[index], nodes_[best_])) best_ = index;
        }
    }

    void try_next_move(int index) {
        Node& parent = nodes_[index];
        const Move move = parent.untried.back();
        // The move is spent whatever comes of it; a lost child is simply dropped.
        parent.untried.pop_back();
        ++parent.tried;

        Node child{.parent = index, .steps = parent.steps, .fines = parent.fines};
        // The child plays in a copy, which leaves the parent's world for its other moves.
        child.play = std::make_unique<Play>(recall(index));
        const Verdict verdict = perform(child, move);
        if (verdict == Verdict::done) {
            finish(std::move(child));
        } else if (verdict == Verdict::going) {
            admit(std::move(child), move.held == 0);
        }
    }

    // A move ends early where there is something new to decide, and late where there is nothing.
    Verdict perform(Node& node, Move move) const {
        const World& world = node.play->world;
        const obj_player& p = world.player1();
        // A button that must be pressed anew but is still down is let go for one step first. With
        // jump held, a new jump costs that step and then its own.
        const Buttons held_over = node.play->held & move.anew;
        Verdict verdict = held_over ? advance(node, move.held & ~held_over) : Verdict::going;
        int left_to_play = move.steps;
        for (int i = 0; verdict == Verdict::going && i < longest_pose; ++i) {
            if (left_to_play-- <= 0 && !helpless(world)) break;
            const bool was_grounded = p.grounded, was_at_target = at_target(p);
            const bool was_climbing = p.in(state_climbwall);
            verdict = advance(node, move.held);
            if (verdict != Verdict::going) break;
            if ((p.grounded && !was_grounded) || (at_target(p) && !was_at_target) ||
                p.in(state_climbwall) != was_climbing) {
                // Ends the move at the next check, or as soon as the player is no longer helpless.
                left_to_play = 0;
            }
        }
        return verdict;
    }

    Verdict advance(Node& node, Buttons buttons) const {
        const World& world = node.play->world;
        const bool was_hurting = hurting(world.player1());
        const bool was_transformed = transformed(world.player1());
        // Kept from before the step, as after leaving the room the position belongs to another
        // one.
        const Box was_at = world.player1().bbox();
        node.play->step(buttons);
        node.inputs.push_back(buttons);
        ++node.steps;

        const obj_player& p = world.player1();
        // Fined when the hurt begins, so one that lasts many steps costs 900 once.
        if (hurting(p) && !was_hurting) {
            if (!quest_.may_be_hurt) return Verdict::lost;
            node.fines += price_of_hurt;
        }
        // Hands are soon free again; a form may be for good.
        if (transformed(p) && !was_transformed && !p.in(state_grab) && !quest_.may_transform) {
            node.fines += price_of_form;
        }
        if (world.room() != room_ && quest_.departure && !quest_.departure->overlaps(was_at)) {
            return Verdict::lost;
        }
        // Asked before the dead ends below, since leaving the room or starting the escape may be
        // the very goal.
        if (quest_.done(world)) return Verdict::done;
        const bool gone = world.room() != room_ || p.in(state_gameover, state_ejected) ||
                          p.y > world.room_height() + 400 || world.global.panic != panic_;
        return gone ? Verdict::lost : Verdict::going;
    }

    bool at_target(const obj_player& p) const {
        const Box body = p.bbox();
        return std::ranges::any_of(quest_.targets, [&](const Target& target) {
            return target.approach != Target::Approach::anyhow && target.box.overlaps(body);
        });
    }

    // A way that hurts waits in the queue, in case there is a better one.
    bool finish(Node node) {
        if (quest_.must_be_safe && !hurting(node.play->world.player1()) && !safe(*node.play)) {
            return false;
        }
        const bool clean = node.fines == 0;
        if (!clean && winner_ >= 0 && nodes_[winner_].fines <= node.fines) return false;
        const int index = static_cast<int>(nodes_.size());
        // Priced before the node is moved into nodes_, which empties it.
        if (!clean) by_promise_.emplace(price(node), index);
        node.play.reset();
        nodes_.push_back(std::move(node));
        winner_ = index;
        return found_ = clean;
    }

    // Whether nothing much like it has been seen.
    bool is_new(const Node& node, bool waited) {
        const Globals& global = node.play->world.global;
        const obj_player& p = node.play->world.player1();
        // Things move on while the player stands still, so a wait is always news.
        const int clock = waited && p.grounded ? node.steps / 8 : 0;
        const bool rising_freely = p.vsp < 0 && (node.play->held & jump);
        // Near misses fall together: x from 96 to 101 is one band. Fines are part of the print, so
        // reaching a place unhurt is still news after reaching it hurt.
        const std::uint64_t print = fingerprint(
            {floor(p.x / 6), floor(p.y / 8), p.state, p.xscale, floor(p.movespeed * 2),
             floor(p.vsp / 2), rising_freely, global.saveroom.size() + global.baddieroom.size(),
             p.shotgunAnim, p.mach2 >= 35, std::min(p.freefallsmash, 12) / 2, clock,
             static_cast<int>(node.fines)});
        return seen_.insert(print).second;
    }

    void admit(Node node, bool waited) {
        // Must come first, so that repeats raise no visit count and take no room in the queues.
        if (!is_new(node, waited)) return;
        const obj_player& p = node.play->world.player1();
        const Cell cell = cell_of(p);
        // Coarser than the print in is_new, so nodes that are new may still share a place. The
        // count is read before it is raised: the first visitor gets 0.
        node.visits = visits_[fingerprint({cell.column, cell.row, p.state, p.xscale, p.vsp < 0,
                                           floor(p.movespeed / 3), p.freefallsmash / 4})]++;
        node.at = {p.x, p.y + feet - 1};
        node.body = p.bbox();
        node.outlook = outlook_of(node.play->world);
        // The poses and the body have to be set before advise, which reads both.
        chart_.poses_of(p, node.poses);

        const Guide::Advice advice = advise(node);
        heed(node, advice);
        node.untried = moves_for(*node.play, advice.hint);
        std::ranges::reverse(node.untried);

        const int index = static_cast<int>(nodes_.size());
        if (best_ < 0 || nearer(node, nodes_[best_])) {
            best_ = index;
            stalled_ = 0;
        }
        by_promise_.emplace(price(node), index);
        // Speed and direction in one number: facing left at movespeed 9 gives -1, at 12 gives -2.
        const int pace = p.movespeed >= 12 ? 2 * p.xscale : p.movespeed >= 8 ? p.xscale : 0;
        districts_[{cell.column / 5, cell.row / 4, pace, transformed(p)}].nodes.emplace(
            staleness(node), index);
        nodes_.push_back(std::move(node));
        // The root never enters kept_, so it is never forgotten and recall has an ancestor to
        // start from.
        if (index > 0) keep(index);
    }

    // The guide knows only where things were. One that has moved is chased by sight.
    Guide::Advice advise(Node& node) {
        const World& world = node.play->world;
        const obj_player& p = world.player1();
        Guide::Advice advice = guide_.advise(node.poses);
        if (advice.steps == Guide::out_of_reach) return advice;

        const Target& target = quest_.targets[advice.target];
        const Instance* thing = world.find(target.id);
        // Zero when the thing is gone, which makes chasing false before thing is used.
        const int strayed = thing ? gap_between(thing->bbox(), target.box) : 0;
        // A moved thing is chased only if it is within three cells of height and the chart thought
        // it close: having strayed 100 pixels, under 80 steps.
        node.chasing = strayed > 0 && abs(thing->y - p.y) < 3 * cell_size &&
                       advice.steps - target.handicap < 60 + strayed / 5;
        if (node.chasing) {
            advice.steps = target.handicap + gap_between(thing->bbox(), node.body) / 6;
            advice.hint = toward(sign(thing->x - p.x)) | dash;
        } else if (target.approach >= Target::Approach::standing &&
                   target.box.overlaps(node.body)) {
            advice.hint = up;
        }
        if (target.approach == Target::Approach::grabbing &&
            gap_between(target.box, node.body) < 100) {
            advice.hint |= grab;
        }
        return advice;
    }

    float outlook_of(const World& world) const {
        // The function may be empty, and calling it then would throw.
        const bool spoilt = quest_.spoilt && quest_.spoilt(world);
        return (spoilt ? price_of_form : 0) - (seals_in(world) < seals_ ? worth_of_breach : 0);
    }

    // The gap is capped at two cells, so it settles the order close to the target and hardly
    // counts far off.
    void heed(Node& node, const Guide::Advice& advice) const {
        // Cells are too coarse for the last few pixels.
        const int gap = gap_between(quest_.targets[advice.target].box, node.body);
        node.estimate = static_cast<float>(advice.steps + std::min(gap, 2 * cell_size) / 16.0);
        node.estimate += node.outlook;
        node.target = advice.target;
    }

    static bool nearer(const Node& a, const Node& b) {
        return a.estimate + a.fines < b.estimate + b.fines;
    }

    static float staleness(const Node& node) {
        return static_cast<float>(4 * node.visits + node.tried) + node.fines;
    }

    // For example, at temper 0 without panic, an estimate of 100 after 40 steps, with 2 earlier
    // visits and no move tried, costs 100 + 18 + 3 + 1.5 = 122.5. A higher temper up to 7 makes
    // steps spent count for less.
    float price(const Node& node) const {
        const float hurry =
            (panic_ ? haste : leisure) - 0.03F * static_cast<float>(quest_.temper % 8);
        return node.estimate + node.fines + hurry * node.steps + price_of_visit * node.visits +
               (node.tried == 0 ? price_of_news : price_of_retry * node.tried);
    }

    void keep(int index) {
        kept_.push_back(index);
        // The oldest world goes first. Its node stays, with the inputs that can bring it back.
        if (kept_.size() <= worlds_kept) return;
        nodes_[kept_.front()].play.reset();
        kept_.pop_front();
    }

    // Plays a forgotten world again from its nearest remembered ancestor.
    const Play& recall(int index) {
        if (nodes_[index].play) return *nodes_[index].play;
        std::vector<int> lineage;
        for (int at = index; !nodes_[at].play; at = nodes_[at].parent) lineage.push_back(at);
        // A copy, because keep may drop the ancestor's world while the line is being replayed.
        Play play = *nodes_[nodes_[lineage.back()].parent].play;
        for (; !lineage.empty(); lineage.pop_back()) {
            Node& node = nodes_[lineage.back()];
            for (const Buttons buttons : node.inputs) play.step(buttons);
            // Stores every fourth world and the last: of six forgotten nodes, those with 5 and 1
            // left to go. The last is the node asked for, so the return below finds its world.
            if (lineage.size() % 4 != 1) continue;
            node.play = std::make_unique<Play>(play);
            keep(lineage.back());
        }
        return *nodes_[index].play;
    }

    Finding finding() const {
        // found_ without a winner means that set_out finished at once, and its node is number 0.
        const int last = winner_ >= 0 ? winner_ : found_ ? 0 : best_;
        Finding result{.found = found_ || winner_ >= 0,
                       .cornered = cornered_ || nodes_.empty(),
                       .tries = tries_};
        if (last < 0) return result;
        result.target = nodes_[last].target;
        result.nearest = cell_at(nodes_[last].at.x, nodes_[last].at.y);
        for (int at = last; at >= 0; at = nodes_[at].parent) {
            const std::vector<Buttons>& inputs = nodes_[at].inputs;
            // Walks from the end back to the root, so each stretch goes in front of those already
            // there.
            result.inputs.insert(result.inputs.begin(), inputs.begin(), inputs.end());
        }
        if (!result.found) {
            for (const Node& node : nodes_) result.explored.push_back(node.at);
        }
        return result;
    }

    const Chart& chart_;
    const Quest& quest_;
    Guide guide_;
    const Room room_;
    const bool panic_;
    const int seals_;

    std::deque<Node> nodes_;
    Queue by_promise_;
    std::map<std::array<int, 4>, District> districts_;
    std::unordered_set<std::uint64_t> seen_;
    std::unordered_map<std::uint64_t, int> visits_;
    std::deque<int> kept_;  // the nodes that have a world, oldest first; the root always has
    int best_ = -1, winner_ = -1;
    int tries_ = 0, stalled_ = 0;
    bool found_ = false, cornered_ = false;
};

}  // namespace

// Search keeps references to the chart and the quest, which is fine as it lives only within this
// call.
Finding search(const Play& start, const Chart& chart, const Quest& quest) {
    return Search(start, chart, quest).run(start);
}

}  // namespace draskel::route
