/*
 * Makes streams of random keys and watches a world for signs that play has broken down. The
 * watchdog must see every step, because its counters take one call for one step; a sign is
 * reported only after it has lasted. Lack of progress alone proves nothing, so there the route
 * finder has to agree that no way on is left.
 */
#include "dev/route/random_play.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "dev/route/moves.hpp"
#include "dev/route/survey.hpp"
#include "dev/route/way_on.hpp"

namespace draskel::route {

namespace {

constexpr int patience = 10 * steps_per_second;
// Random keys often get nowhere for this long in a room that has a way on, so the route finder
// then has the last word.
constexpr int long_while = 20 * steps_per_second;
constexpr int most_of_a_kind = 400;
constexpr int most_strays = 20;  // of a kind, far outside the room

// Scenes and menus keep the player wherever and however they like.
bool off_stage(const World& world) {
    return world.pause().pause || world.player1().in(state_titlescreen) ||
           world.exists(Kind::obj_endlevelfade) || world.room() == Room::timesuproom;
}

// These are states that should pass by themselves, so staying in one is suspicious, whereas the
// player may stand or walk for as long as he likes.
bool passing(const obj_player& p) {
    return p.cutscene ||
           p.in(state_bump, state_hurt, state_tackle, state_punch, state_finishingblow,
                state_Sjumpland, state_freefallprep, state_freefallland, state_machslide,
                state_stunned, state_portal, state_taxi, state_backbreaker, state_shotgun,
                state_transitioncutscene, state_pizzathrow, state_bossintro, state_superslam);
}

std::optional<std::string> pile_in(const World& world) {
    const Box near = Box{0, 0, world.room_width(), world.room_height()}.grown(3000);
    for (std::size_t index = 0; index < world.kinds().size(); ++index) {
        const Kind kind = static_cast<Kind>(index);
        int made = 0, strays = 0;
        for (const Instance& thing : world.all(kind)) {
            // Things placed by the room are a fixed number and cannot pile up. The exact kind is
            // asked for so that a thing is counted once.
            if (thing.kind != kind || thing.placement != 0) continue;
            ++made;
            strays += !near.contains(thing.x, thing.y);
        }
        if (made > most_of_a_kind || strays > most_strays) {
            return fmt::format("{} of {} have piled up, {} of them far outside the room", made,
                               world.kinds()[kind].name, strays);
        }
    }
    return std::nullopt;
}

// Counts steps in a row and starts over at the first one that fails, so it turns true on step
// patience + 1.
bool lasts(int& steps, bool holds) { return (steps = holds ? steps + 1 : 0) > patience; }

}  // namespace

void append_random_keys(Recording& recording, Random& random, int steps) {
    struct Habit {
        int code;
        int percent;
    };
    constexpr Habit habits[] = {{'Z', 35},       {'X', 15}, {key::up, 12},
                                {key::down, 12}, {'C', 3},  {'A', 3}};
    while (steps > 0) {
        // Left and right are listed twice, which makes standing still the rarer choice.
        const int side = random.pick({-1, -1, 0, 1, 1});
        const Hands course = hands_of(toward(side) | (random.chance(3, 5) ? dash : 0));
        // Direction and dash stay the same through up to ten changes of the other keys, which
        // gives the player time to gather speed.
        for (int changes = random.whole(1, 10); changes > 0 && steps > 0; --changes) {
            Hands hands = course;
            for (const Habit habit : habits)
                hands.keys[habit.code] = random.chance(habit.percent, 100);
            // The limit is picked first, so short taps are common and long holds still occur. No
            // stretch goes past the steps that are left.
            const int length = std::min(steps, random.whole(1, random.pick({4, 16, 50})));
            recording.append(hands, length);
            steps -= length;
        }
        if (steps > 0 && random.chance(1, 150)) {
            recording.append(parse_hands("escape"));
            --steps;
        }
    }
}

std::optional<std::string> Watchdog::check(const World& world) {
    const obj_player& p = world.player1();
    // The step of arrival is not watched, which resets the counters. The emptied set of cells
    // makes the next watched step fresh, and that clears idle_ too.
    const bool arrived = std::exchange(room_, world.room()) != world.room();
    const bool watched = !arrived && !off_stage(world);
    if (arrived) cells_.clear();
    const Box body = crouch_mask.moved(round(p.x), round(p.y));
    const Box room{0, 0, world.room_width(), world.room_height()};

    if (lasts(in_wall_, watched && world.in_box(body, Kind::obj_solid)))
        return "the player is stuck in a wall";
    if (lasts(outside_, watched && !body.overlaps(room))) return "the player is out of the room";
    // The exchange stands first so that state_ is kept up to date even on steps that are not
    // watched.
    if (lasts(posing_, std::exchange(state_, p.state) == p.state && watched && passing(p))) {
        return fmt::format("state {} with {} never ends", int{p.state}, p.sprite.name());
    }
    // Goes through everything in the world, hence only once a second.
    if (const auto pile = world.steps() % steps_per_second == 0 ? pile_in(world) : std::nullopt)
        return pile;
    return stuck(world, watched);
}

std::optional<std::string> Watchdog::stuck(const World& world, bool watched) {
    if (!watched) return std::nullopt;
    const Cell cell = cell_of(world.player1());
    // Row and column share one key. The column is made unsigned first, or a negative one would
    // overwrite the row: row 2, column -1 gives 0x00000002FFFFFFFF.
    const bool fresh =
        cells_.insert(std::int64_t{cell.row} << 32 | std::uint32_t(cell.column)).second;
    const bool gained = world.global.collect > std::exchange(collected_, world.global.collect);
    idle_ = fresh || gained ? 0 : idle_ + 1;
    // While the player is helpless the count keeps running, and the route finder is asked as soon
    // as that is over.
    if (idle_ < long_while || helpless(world)) return std::nullopt;
    // Starts the count over before asking, so that the costly search runs once in 20 seconds of
    // idling and not on every step.
    idle_ = 0;
    const std::string trap = trap_at(content_, world);
    if (trap.empty()) return std::nullopt;
    return fmt::format(
        "the player has got nowhere for {} s, and the route finder sees no way on "
        "from cell {},{}: {}",
        long_while / steps_per_second, cell.column, cell.row, trap);
}

}  // namespace draskel::route
