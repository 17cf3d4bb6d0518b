/*
 * Walks through the title screen's menus, the end screen and the way from a game over back to the
 * hub. Most tests start from a save text given to the title helper, press keys with pauses between
 * them, and check what is drawn, heard, applied to the display or left in the save. A second game
 * built on the first one's storage stands for the next start. The last test needs no menu keys: it
 * sets the player's state directly and lets the game run.
 */
#include "art/title.hpp"

#include "art/christmas.hpp"
#include "core/achievements.hpp"
#include "game.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// The save is written before the game is built, so that the game finds it at its start. With no
// argument the file is there but empty.
Playtest title_with(std::string save_file = "") {
    Storage storage;
    storage.write("saveData.ini", std::move(save_file));
    Playtest game(std::move(storage));
    game.run(2);
    return game;
}

void press(Playtest& game, std::initializer_list<int> keys) {
    for (const int key : keys) game.tap(key).run(6);
}

TEST(Title, StartingSendsTheSleighAndLeadsOverTheRockToTheYard) {
    Playtest game = title_with("[Highscore]\nsewer=300\n");
    EXPECT_EQ(game.world.global.record(Level::sewer).highscore, 300);
    // Three files lie in a row with the cursor on the first. The first left and the third right
    // hit an end, and the other four presses each make a sound.
    press(game, {left, right, right, right, left, left});
    EXPECT_EQ(game.heard(sfx_softland), 4) << "the ends of the menu are silent";

    // Once the start is confirmed the right must no longer move the menu, so the second file may
    // not show.
    game.tap(key::enter).tap(right).run(100);
    EXPECT_TRUE(game.drawn(spr_santasleightdras));
    EXPECT_FALSE(game.drawn(spr_file1confirm) || game.drawn(spr_file2));
    EXPECT_EQ(game.run_until([&] { return game.world.exists(Kind::obj_fadeout); }), 49);

    game.run_until([&] { return game.world.room() == Room::Titlescreen; });
    EXPECT_EQ(game.heard(sfx_scooter), 1);
    EXPECT_EQ(game.heard(sfx_hurt), 1);
    // Each wait begins where the one before ended, so the slide has to come before the normal
    // state.
    game.run_until(state_machslide);
    game.run_until(state_normal);
    game.run_until([&] { return !game.world.exists(Kind::obj_santasleight2); });
    EXPECT_EQ(game.run(30).world.room(), Room::Titlescreen);
}

TEST(Title, OptionsApplyOnlyWhatIsConfirmedAndAreThereAtTheNextStart) {
    Playtest game = title_with();
    // The first left picks fullscreen without confirming it, so the display stays windowed; the
    // jump after the two rights applies the size. The last left is unconfirmed too and leaves the
    // width alone.
    press(game, {right, jump, left, down, right, right, jump, left});
    EXPECT_TRUE(game.reads("1920X1080"));
    EXPECT_EQ(game.world.display.size.width, 1920);
    EXPECT_FALSE(game.world.display.fullscreen);

    press(game, {down, jump});
    EXPECT_TRUE(game.reads("TAUNT") && !game.reads("KEY CONFIG"));
    press(game, {up, jump});
    EXPECT_TRUE(game.reads("KEY CONFIG")) << "the key that closes it must not open it again";
    // Two ups lead from the key configuration row back to the fullscreen row, where the jump now
    // confirms the choice made at the beginning.
    press(game, {up, up, jump, key::escape, right});
    EXPECT_TRUE(game.drawn(spr_file3));

    Playtest next(game.world.storage);
    EXPECT_EQ(next.run(1).world.display.size.width, 1920);
    EXPECT_TRUE(next.world.display.fullscreen);
}

// Of two ways pressed at once, the menu goes the first that it can, once.
TEST(Title, RightGoesBeforeLeftAndUpBeforeDown) {
    Playtest game = title_with();
    const auto both = [&](int first, int second) {
        game.hold(first, second).run(1).release(first, second).run(6);
    };
    const Sprite folders[] = {spr_file2, spr_file3, spr_file2};
    // The first two rounds go right, to the second and third file. In the third round right is
    // blocked by the end, so left is taken, back to the second.
    for (const Sprite folder : folders) {
        both(right, left);
        EXPECT_TRUE(game.drawn(folder)) << folder.name();
    }
    EXPECT_EQ(game.heard(sfx_softland), 3);

    press(game, {jump, down});
    both(up, down);
    EXPECT_TRUE(game.reads("FULLSCREEN", true));
    // Fullscreen is the top row, so up is impossible now and down is taken, to the resolution. The
    // sounds add up to 3 for the files, 1 for the single down and 2 for these pairs.
    both(up, down);
    EXPECT_TRUE(game.reads("RESOLUTION", true));
    EXPECT_EQ(game.heard(sfx_softland), 6);
}

TEST(Title, ErasingNeedsAYesAndKeepsTheWindowAsItIs) {
    Playtest game = title_with(
        "[Ranks]\nruin=s\n[KAVO2019]\ncombo10=1\n[Option]\nresolution=0\n[ControlsKeys]\njump="
        "74\n");
    // J is jump in this save, code 74. The first J asks the question, the second answers with the
    // no that is preselected, the third asks again, and grab backs out even with yes selected.
    press(game, {right, right, 'J', 'J', 'J', right, grab});
    EXPECT_TRUE(game.world.save().has_section("Ranks"));

    press(game, {'J', right, 'J'});
    EXPECT_FALSE(game.world.save().has_section("Ranks") || game.world.global.KAVOcombo10);
    // The default of -1 tells an entry written as 0 from one that is gone.
    EXPECT_EQ(game.world.save().number("KAVO2019", "combo10", -1), 0);

    press(game, {left, jump, jump});
    EXPECT_TRUE(game.reads("FULLSCREEN")) << "the keys are the default ones again";
    // The width of 480 comes from the resolution in the save text, so the options have to outlive
    // the erasing.
    EXPECT_EQ(game.world.display.size.width, 480);

    award(game.world, &Globals::KAVOcombo10);
    EXPECT_EQ(game.run(2).heard(sfx_collectgiant), 1) << "it is announced anew";
}

TEST(EndScreen, WaitsUntilItIsOpaqueAndThenReturnsToTheTitle) {
    Playtest game = title_with();
    game.world.go_to(Room::strongcold_endscreen);
    game.world.settle();
    // Jump is held from the first step, so the 200 steps also show that it can't cut the wait
    // short.
    EXPECT_EQ(game.hold(jump).run_until([&] { return game.world.room() == Room::Realtitlescreen; }),
              200);
    EXPECT_FALSE(game.run(200).world.exists(Kind::obj_fadeout)) << "the held key starts nothing";
}

// A game over goes to the hub, but to the position at which the level was entered.
TEST(FrontRooms, EveryGateOutsideTheHubStandsOverSafeGroundInIt) {
    for (const Room room : {Room::Titlescreen, Room::halloween_entrance, Room::Loadiingroom}) {
        Playtest game = title_with();
        obj_player& p = game.player();
        drop_into(game.world, room == Room::Loadiingroom ? Room::rm_blank : room);
        if (const Instance* gate = game.world.first(Kind::obj_startgate)) {
            // This records the gate as the place of entry, with the height set so that the
            // player's feet are at the bottom of the gate. A room without a gate keeps the values
            // the player already has.
            p.backtohubstartx = gate->x;
            p.backtohubstarty = gate->bbox().bottom - feet;
        }
        game.world.global.playerhealth = 0;
        game.run_until([&] { return game.world.room() == Room::hub_room1; });
        // Arriving inside a solid would fail here; the wait after it needs ground below the
        // position as well.
        EXPECT_FALSE(game.world.meets(p, Kind::obj_solid)) << room_name(room);
        game.run(2).run_until([&] { return p.grounded; });
    }
}

}  // namespace
}  // namespace draskel
