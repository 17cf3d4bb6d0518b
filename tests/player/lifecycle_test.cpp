/*
 * Follows the player from start-up through arrivals to the end of a run, and the second player in
 * and out of coop. The start-up tests seed a Storage through saved() and look at what the new
 * world made of it. The others set fields of the player or the globals directly, then let a room
 * change or a number of steps act on them.
 */
#include "art/cast.hpp"
#include "core/achievements.hpp"
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

Storage saved(std::string text) {
    Storage storage;
    storage.write(SaveFile::name, std::move(text));
    return storage;
}

// Numbers out of range are not clamped: resolution 3 and -1 both end in a plain Display{}. In the
// second row fullscreen=0 makes the flag true, and resolution=2 means 1920 by 1080.
TEST(StartUp, TakesItsWindowFromTheSaveFile) {
    const struct {
        const char* file;
        Display display;
    } cases[] = {
        {"", {false, {960, 540}}},
        {"[Option]\nfullscreen=0\nresolution=2", {true, {1920, 1080}}},
        {"[Option]\nfullscreen=7\nresolution=3", {}},
        {"[Option]\nresolution=-1", {}},
    };
    for (const auto& [file, display] : cases) {
        EXPECT_EQ(Playtest(saved(file)).world.display, display) << file;
    }
}

TEST(StartUp, WritesTheAchievementsOnlyIfTheirSectionIsMissing) {
    Playtest first;
    for (const Achievement& achievement : achievements) {
        // A missing key would read as the fallback -1, so 0 proves that it was written.
        EXPECT_EQ(first.world.save().number(achievement_section, achievement.key, -1), 0);
    }
    Playtest later(saved("[KAVO2019]\nknight=1"));
    EXPECT_TRUE(later.world.global.KAVOknight);
    EXPECT_EQ(later.world.save().number(achievement_section, "toppin", -1), -1);
}

// B is in column 5, which starts at 160. Its middle is 176, a box arrives at 192, and a hallway of
// -1 at 60 even with box set. The map has no E, which gives 48, the middle of A's tile. Without a
// marker the player keeps its 77.
TEST(Arrival, IsAtTheMarkerAsThePassageSays) {
    const struct {
        Marker letter;
        int hallway;
        bool box;
        int x;
    } cases[] = {
        {Marker::B, 0, false, 5 * 32 + 16},  {Marker::B, 0, true, 5 * 32 + 32},
        {Marker::B, -1, true, 5 * 32 - 100}, {Marker::E, 0, false, 32 + 16},
        {Marker::none, 1, true, 77},
    };
    for (const auto& [letter, hallway, box, x] : cases) {
        Playtest game("\n#......#\n#A...B.#\n########");
        obj_player& p = game.player();
        p.x = 77;
        p.state = state_grab;
        p.targetDoor = letter;
        p.hallway = hallway != 0;
        p.hallwaydirection = hallway;
        p.box = box;
        game.world.global.tomatofollow = true;
        game.world.go_to(Room::rm_blank);
        game.world.settle();

        EXPECT_EQ(p.x, x);
        EXPECT_EQ(p.roomstartx, x);
        EXPECT_EQ(p.state, state_normal);
        EXPECT_FALSE(p.hallway || p.box);
        EXPECT_EQ(game.world.first(Kind::obj_pizzakintomato)->x, x);
    }
}

struct RunEnd : testing::Test {
    // All three rooms share this map, so a position holds in each. It stands before game because
    // members are initialised in the order they are declared, and game reads it.
    std::string map = track(8);
    Playtest game{{{Room::rm_blank, map}, {Room::hub_room1, map}, {Room::entrance_1, map}}};
    obj_player& p = game.player();
    Globals& global = game.world.global;
};

TEST_F(RunEnd, ADeathFallsThroughTheFloorAndStartsAfreshInTheHub) {
    game.play_as(Character::glonk);
    p.backtohubstartx = 200;
    p.backtohubstarty = track_y;
    p.shotgunAnim = global.panic = global.cheesefollow = global.key_inv = true;
    global.collect = 500;
    global.style = 30;
    global.saveroom.add(UsedList::Deed::draskah);
    // Goes into the save, not the globals, so KAVOsecret at the end shows that the fresh start
    // read it back.
    game.world.save().write(achievement_section, "secret", 1);
    global.playerhealth = 0;

    EXPECT_EQ(game.run_until(state_gameover), 1);
    game.run_until([&] { return game.world.room() == Room::hub_room1; });
    game.run(30);
    EXPECT_EQ(p.state, state_normal);
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(global.playerhealth, 5);
    EXPECT_EQ(global.collect, 0);
    EXPECT_EQ(global.clock_seconds(), 119);
    EXPECT_EQ(global.saveroom.size(), 0);
    EXPECT_FALSE(p.shotgunAnim || global.panic || global.cheesefollow || global.key_inv);
    EXPECT_FALSE(game.world.exists(Kind::obj_machalleffect));
    EXPECT_TRUE(global.KAVOsecret);
    // Style and character outlast the death, unlike the points, the weapon and the deeds.
    EXPECT_EQ(global.style, 30);
    EXPECT_EQ(p.sprite, spr_playerN_idle);
}

TEST_F(RunEnd, AnEjectedPlayerGoesBackToItsLastDoorOrElseToTheHub) {
    for (const Room last : {Room::entrance_1, Room::Loadiingroom}) {
        // The second round starts in entrance_1, where the first one ended, so the room to leave
        // is taken anew.
        const Room from = game.world.room();
        p.lastroom = last;
        p.state = state_ejected;
        game.run_until([&] { return game.world.room() != from; });
        EXPECT_EQ(game.world.room(), last == Room::entrance_1 ? last : Room::hub_room1);
        EXPECT_EQ(game.run(30).player().y, track_y);
        EXPECT_EQ(global.seconds, 20);
    }
}

TEST(Combo, EndsTwoSecondsAfterTheLastKill) {
    Playtest game(track(4));
    game.world.global.combo = 2;
    game.world.global.combotime = 60;
    // 60 of combotime last 120 steps, so it falls by a half each step on average.
    EXPECT_EQ(game.run_until([&] { return game.world.global.combo == 0; }), 120);
}

TEST(SecondPlayer, StaysParkedWhateverIsDoneToIt) {
    Playtest game(track(4, {"o"}));
    obj_player& second = game.world.player2();
    const Instance& prize = *game.run(1).world.first(Kind::obj_collect);
    second.x = prize.x;
    second.y = prize.y;
    second.state = state_normal;
    // Even lying on the prize, the second player does not count as an obj_player that meets it.
    EXPECT_FALSE(game.world.meets(prize, Kind::obj_player));

    game.hold('D', 'L', 'P').run(1);
    EXPECT_EQ(second.x, -1000);
    EXPECT_EQ(second.state, state_titlescreen);
    EXPECT_EQ(game.heard(sfx_jumpup) + game.heard(sfx_explosion), 0);
}

TEST(SecondPlayer, PlaysByItsOwnKeysInCoopUntilItDropsOut) {
    Playtest game(track(40));
    obj_player& second = game.world.player2();
    game.world.global.coop = true;
    second.state = state_normal;
    game.world.go_to(Room::rm_blank);
    game.hold('D', 'J').run(40);
    EXPECT_EQ(second.sprite, spr_playerN_mach);
    // D and J move the second player alone.
    EXPECT_EQ(game.player().x, game.player().roomstartx);

    game.tap('P').run(1);
    EXPECT_FALSE(game.world.global.coop);
    EXPECT_EQ(second.x, -1000);
    EXPECT_FALSE(game.world.audio.playing(sfx_mach2));
}

}  // namespace
}  // namespace draskel
