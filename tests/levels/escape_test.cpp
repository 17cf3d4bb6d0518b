// From the pillar to the rank.
#include "art/escape.hpp"

#include "art/ranks.hpp"
#include "art/signs.hpp"
#include "levels/escape.hpp"
#include "music.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// Cells are 32 pixels wide, so the object bound to 1 in column 16 stands 14 cells, 448 pixels, to
// the right of marker A in column 2, with open floor in between for a run-up.
constexpr std::string_view long_hall = R"(
    #............................#
    #............................#
    #............................#
    #............................#
    #............................#
    #............................#
    #.A.............1............#
    ##############################)";

// The player stands in an exit gate during the escape, in a level whose rank S takes 1000 points.
Playtest at_the_gate(Room room, int points, Storage storage = {}) {
    // Cell 1 holds two things at once, the gate and obj_doorA, so the player starts on top of the
    // gate and a press of up is enough to use it.
    Playtest game({{room, R"(
        #........#
        #........#
        #........#
        #........#
        #........#
        #...1....#
        ##########)",
                    "legend.1 = ['obj_exitgate', 'obj_doorA']"}},
                  std::move(storage));
    // The thresholds go in after two steps have run, so they replace whatever the start of the
    // room put there. Tests can then pick points that fall exactly on a threshold.
    Globals& global = game.run(2).world.global;
    global.srank = 1000;
    global.arank = 750;
    global.brank = 500;
    global.crank = 250;
    global.collect = points;
    start_escape(game.world, 2, 0);
    return game;
}

TEST(Escape, ThePillarFallsToARunOrAGrabButNotToAWalk) {
    enum Way { walk, run, lunge };
    for (const Way way : {walk, run, lunge}) {
        Playtest game({{Room::entrance_10, long_hall, "legend.1 = 'obj_hungrypillar'"}});
        game.hold(right);
        // The lunge walks for 60 steps before the grab and lets go of right with it, so it reaches
        // the pillar without any dash.
        if (way == run) game.hold(dash);
        if (way == lunge) game.run(60).tap(grab).release(right);
        // Walking is slower than dashing, hence 120 steps against 60. With too few, the check that
        // nothing falls would pass merely because the walker had not arrived.
        game.run(way == walk ? 120 : 60);
        const Globals& global = game.world.global;
        ASSERT_EQ(global.panic, way != walk) << way;
        if (way == walk) continue;
        EXPECT_TRUE(game.reads("2:30"));
        // 2:30 is 150 seconds, and at 60 steps a second that makes 9000 steps.
        EXPECT_EQ(global.maxwave, 9000);
        EXPECT_TRUE(game.world.audio.playing(mu_pizzatime));

        // 120 steps take two seconds off 2:30. Reading 2:28 after the room is entered anew shows
        // that entry does not set the clock back, and the single crash heard shows that the pillar
        // does not fall a second time.
        game.release_all().run(120);
        game.world.go_to(Room::entrance_10);
        game.run(1);
        EXPECT_FALSE(game.world.exists(Kind::obj_hungrypillar));
        EXPECT_EQ(game.heard(sfx_pillardestroy), 1);
        EXPECT_TRUE(game.reads("2:28"));
    }
}

// So that nothing of it waits to be read from disk in the middle of play.
TEST(Escape, ThePillarsRoomIsReadWithAllThatItsFallBringsOn) {
    Playtest game({{Room::entrance_10, long_hall, "legend.1 = 'obj_hungrypillar'"}});
    // One step in, the pillar still stands and the escape has not begun, yet the room's list must
    // already name the sprites that belong to its fall.
    const std::vector<Sprite>& art = *game.run(1).world.output().picture.room_art;
    for (const Sprite sprite : {spr_itspizzatime, spr_hungrypillar_dead}) {
        EXPECT_NE(std::ranges::find(art, sprite), art.end()) << sprite.name();
    }
}

TEST(Escape, ASecretCountsOnceAndTheCountStopsAtSix) {
    Playtest game(long_hall, "legend.1 = 'obj_secretfound'");
    // The message has to outlast the change of room, and the change must not count the same secret
    // twice.
    game.world.go_to(Room::rm_blank);
    EXPECT_TRUE(game.run(30).reads("YOU HAVE FOUND 1 SECRET OUT OF 6"));
    EXPECT_EQ(game.heard(sfx_secretfound), 1);
    // One and eight more would make nine, but the count holds at 6. No step runs between the
    // spawning and the check, so an object counts as it is created.
    for (int more = 0; more < 8; ++more) game.world.spawn(Kind::obj_secretfound, 0, 0);
    EXPECT_EQ(game.world.global.secretfound, 6);
}

TEST(Escape, OnlyRankSIncludesItsThreshold) {
    struct Case {
        int points;
        const char* letter;
        Sound jingle;
        Sprite picture;
    };
    // Each row but the second sits exactly on a threshold: 1000 earns s, while 750 is not enough
    // for a and gives b, and likewise 500 gives c and 250 gives d. The second, at 995, is just
    // short of s. Ranks b and c share a jingle.
    const Case cases[] = {{1000, "s", mu_ranks, spr_rankS},
                          {995, "a", mu_ranka, spr_rankA},
                          {750, "b", mu_rankc, spr_rankB},
                          {500, "c", mu_rankc, spr_rankC},
                          {250, "d", mu_rankd, spr_rankD}};
    for (const Case& c : cases) {
        // A new game for each case keeps the rank saved by the one before out of the comparison,
        // since a better saved rank would be kept.
        Playtest game = at_the_gate(Room::ruin_2, c.points);
        game.run(1).tap(up);
        // The letter is in the save file straight after the press, before the rank room is
        // reached.
        EXPECT_EQ(game.world.save().text("Ranks", "ruin", ""), c.letter);
        EXPECT_TRUE(game.world.audio.playing(c.jingle));
        EXPECT_EQ(game.run_until([&] { return game.world.room() == Room::rank_room; }), 12);
        // The 235 steps are counted from the start of the wait for the rank room, and 12 of them
        // are already spent, which leaves 223.
        EXPECT_EQ(game.run_until([&] { return game.drawn(c.picture); }), 235 - 12);
        EXPECT_EQ(game.run_until([&] { return game.world.room() != Room::rank_room; }), 500);
        EXPECT_EQ(game.world.room(), Room::strongcold_endscreen);
        EXPECT_EQ(game.world.global.collect, 0);
    }
}

TEST(Escape, AWorseRunNeverSpoilsTheSaveFile) {
    // 800 points lie above the 750 for a, whereas the 300 of the second run only pass the 250 for
    // c, so the file has to keep the first run's score and letter.
    Playtest good = at_the_gate(Room::medieval_2, 800);
    good.world.global.cheesefollow = good.world.global.treasure = true;
    good.world.global.secretfound = 4;
    good.tap(up);

    // No gate has refreshed this game's copies of the results.
    Playtest poor = at_the_gate(Room::medieval_2, 300, good.world.storage);
    poor.world.global.shroomfollow = true;
    poor.world.global.secretfound = 1;
    SaveFile save = poor.tap(up).world.save();
    EXPECT_EQ(save.number("Highscore", "medieval", 0), 800);
    EXPECT_EQ(save.text("Ranks", "medieval", ""), "a");
    EXPECT_EQ(save.number("Secret", "medieval", 0), 4);
    EXPECT_EQ(save.number("Treasure", "medieval", 0), 1);
    // Toppins add up over runs: the first is earned by the poor run and the second by the good
    // one, and both stay in the file.
    EXPECT_EQ(save.number("Toppin", "medieval1", 0), 1);
    EXPECT_EQ(save.number("Toppin", "medieval2", 0), 1);
    // The fallback of -1 tells a written 0 from an entry that is missing.
    EXPECT_EQ(save.number("Toppin", "medieval3", -1), 0);
    EXPECT_EQ(save.number("KAVO2019", "knight", 0), 1);
}

TEST(Escape, TheGateIgnoresAPlayerBeforeTheEscape) {
    Playtest game = at_the_gate(Room::ruin_2, 0);
    // The helper has already started the escape, so the flag is cleared by hand before up is
    // pressed.
    game.world.global.panic = false;
    EXPECT_EQ(game.hold(up).run(20).player().state, state_normal);
}

// The clock's cell [5, 6] is column 5 of the row the player walks along, between marker A and the
// gate, so holding right runs into it.
TEST(TimeAttack, IsOfferedAfterAFirstRankAndSavesItsOwnLetter) {
    Playtest game({{Room::strongcold_escape, long_hall, R"(
        legend.1 = 'obj_exitgate'
        place = [{ kind = 'obj_timeattackclock', cell = [5, 6] }])"}});
    EXPECT_FALSE(game.world.exists(Kind::obj_timeattackclock));
    // This changes the record in memory and not the file, which is why the last checks can still
    // expect no Ranks section. The room is then entered again for the clock to appear.
    game.world.global.record(Level::strongcold).rank = Rank::c;
    game.world.go_to(Room::strongcold_escape);

    game.hold(right).run_until([&] { return game.world.global.timeattack; });
    // 65 + 60 * 64 = 3905 steps, which is 65 seconds and 5 steps, so the timer reads 1:05. The
    // first 65 steps also carry the player on to the gate.
    game.run(65).release(right).run(60 * 64);
    EXPECT_TRUE(game.reads("1:05"));
    // Each second costs 5 points, so 65 seconds leave 12000 - 325 = 11675.
    EXPECT_EQ(game.world.global.collect, 12000 - 65 * 5);

    start_escape(game.world, 3, 0);
    // 400 steps are more than six seconds, so a timer still running would have passed 1:10.
    // Reading 1:05 shows that the gate stopped it.
    game.tap(up).run(400);
    EXPECT_TRUE(game.reads("1:05"));
    EXPECT_EQ(game.world.save().text("Time", "strongcold", ""), "s");
    EXPECT_FALSE(game.world.save().has_section("Ranks") ||
                 game.world.save().has_section("Highscore"));
    game.run_until([&] { return game.world.room() == Room::Titlescreen; });
}

}  // namespace
}  // namespace draskel
