/*
 * Plays each achievement's rule once well enough and once just short of it, and checks the
 * announcements and the hall that shows the tasks. The helpers set up a finished level, a finished
 * challenge, a combo or saved results, and each hands back the game for its storage to be
 * examined. What counts is what a later game reads from that storage, because some rules are
 * judged only on a visit to the hub.
 */
#include "core/achievements.hpp"

#include "art/tasks.hpp"
#include "game.hpp"
#include "levels/escape.hpp"
#include "sounds.hpp"
#include "support/guest_challenge.hpp"

namespace draskel {
namespace {

using namespace pad;

// The preparation runs before the escape starts. It is a plain function pointer, so a lambda
// passed here can't capture anything.
Playtest finishing(Room room, void (*prepare)(World&)) {
    Playtest game({{room, R"(
        #..........#
        #..........#
        #..........#
        #..........#
        #..........#
        #.A.....g..#
        ############)",
                    "legend.g = 'obj_exitgate'"}});
    prepare(game.world);
    start_escape(game.world, 1, 0);
    take_next_way_out(game);
    return game;
}

// Both totals are set before the last room is reached, so they are in place when the challenge
// ends.
Playtest finishing_challenge(int guns, int points) {
    Playtest game = guest_challenge();
    game.world.global.KAVOshotgunvexonumber = guns;
    game.world.global.collect = points;
    reach_last_room(game);
    take_next_way_out(game);
    return game;
}

// The three levels are each saved with this value; the last of them only if `all`.
Playtest with_results(std::string_view section, std::string_view value, bool all) {
    Playtest game;
    for (const std::string level : {"medieval", "ruin", "dungeon"}) {
        if (!all && level == "dungeon") continue;
        // The bare level name and the names with 1 to 5 behind them are all written, 18 entries in
        // full and 12 without the dungeon, so the one helper serves sections that use different
        // names.
        for (const char* toppin : {"", "1", "2", "3", "4", "5"}) {
            game.world.save().write(section, level + toppin, value);
        }
    }
    return game;
}

// The floor has to match the row above it: 3 characters at the start, 20 of run-up, the enemies
// and 5 at the end make 28 plus the kills.
Playtest with_combo(int kills) {
    Playtest game("#.A" + std::string(20, '.') + std::string(kills, 'e') + "....#\n" +
                      std::string(28 + kills, '#'),
                  "legend.e = 'obj_cheeseslime'");
    game.hold(right, dash).run_until([&] { return !game.world.exists(Kind::obj_cheeseslime); });
    game.run(1);
    return game;
}

// What the file holds after a restart and a visit to the hub, and then after one more restart.
std::vector<std::string_view> earned_for_good(const Playtest& game) {
    Playtest visit(game.world.storage);
    // The saved results turn into achievements on this visit. The game after it never enters the
    // hub here, so it shows only what was really written.
    drop_into(visit.world, Room::hub_room1);
    Playtest later(visit.run(2).world.storage);
    EXPECT_EQ(later.run(5).heard(sfx_collectgiant), 0) << "old news was announced";
    std::vector<std::string_view> keys;
    for (const auto& [key, earned] : achievements) {
        if (later.world.global.*earned) keys.push_back(key);
    }
    return keys;
}

TEST(Achievements, EachIsEarnedByItsOwnRuleAndOutlastsARestart) {
    struct Rule {
        std::string_view key;
        Playtest (*play)(bool well);
    };
    // Each rule is played by a function that takes whether to play it well. The poor run differs
    // in one respect, such as 5 guns for 6 or 9 kills for 10, so a failure points at that
    // condition.
    const Rule rules[] = {
        {"shotgunvexo", [](bool well) { return finishing_challenge(well ? 6 : 5, 4000); }},
        {"vexosrank", [](bool well) { return finishing_challenge(0, well ? 9000 : 8300); }},
        {"dungeonbackup",
         [](bool well) {
             // The weapons are the same in both runs, and only the level differs.
             return finishing(well ? Room::dungeon_1 : Room::ruin_1, [](World& world) {
                 world.player1().shotgunAnim = world.player1().backupweapon = true;
             });
         }},
        {"knight",
         [](bool well) {
             if (well) return finishing(Room::medieval_1, [](World&) {});
             return finishing(Room::medieval_1, [](World& w) { w.global.KAVOknighttaken = true; });
         }},
        {"combo10", [](bool well) { return with_combo(well ? 10 : 9); }},
        {"srank", [](bool well) { return with_results("Ranks", "s", well); }},
        {"secret", [](bool well) { return with_results("Secret", "6", well); }},
        {"toppin", [](bool well) { return with_results("Toppin", "1", well); }},
        {"treasure", [](bool well) { return with_results("Treasure", "1", well); }},
    };
    for (const auto& [key, play] : rules) {
        // Comparing the whole list also proves that the run earned nothing besides its own
        // achievement.
        EXPECT_EQ(earned_for_good(play(true)), std::vector{key});
        EXPECT_TRUE(earned_for_good(play(false)).empty()) << key;
    }
}

TEST(Achievements, TwoAtOnceAreAnnouncedInTurn) {
    Playtest game;
    game.run(1);
    award(game.world, &Globals::KAVOtreasure);
    award(game.world, &Globals::KAVOsrank);
    // The one awarded last is shown first. Each stays for 250 steps, so the other is still there
    // at step 500 and the banner is gone one step later.
    EXPECT_TRUE(game.run(250).drawn(bg_KAVOsrank) && game.drawn(bg_cowboytaskcomplete));
    EXPECT_TRUE(game.run(250).drawn(bg_KAVOtreasure));
    EXPECT_FALSE(game.run(1).drawn(bg_cowboytaskcomplete));
    EXPECT_EQ(game.run(300).heard(sfx_collectgiant), 2);
}

TEST(Achievements, TheHallShowsEachTaskAndHasAHatForAllNine) {
    for (const bool all : {false, true}) {
        Playtest game;
        game.run(1);
        for (const auto& [key, earned] : achievements) {
            // The first pass leaves out the secret task alone, so that eight of nine must not be
            // enough for the hat.
            if (all || key != "secret") award(game.world, earned);
        }
        drop_into(game.world, Room::cowboytask);
        for (const Instance& board : game.world.all(Kind::obj_cowboytask)) {
            // The frame is compared with a bool: 1 for a finished task, 0 for an open one.
            EXPECT_EQ(board.frame, all || !board.shows(bg_KAVOsecret));
        }
        game.hold(right).run_until([&] { return game.reads("GET A COMBO OF 10"); });
        EXPECT_EQ(game.run(240).drawn(spr_cowboyhat), all);
        // The hat belongs to the hall, so it has to be gone in another room even when all tasks
        // are done.
        drop_into(game.world, Room::rank_room);
        EXPECT_FALSE(game.run(1).drawn(spr_cowboyhat));
    }
}

}  // namespace
}  // namespace draskel
