// The camera, the countdown, the television, the music and the pause.
#include "art/hud.hpp"

#include "art/faces.hpp"
#include "art/signs.hpp"
#include "core/signals.hpp"
#include "levels/escape.hpp"
#include "music.hpp"
#include "player/damage.hpp"
#include "sounds.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

// A bare floor, 200 cells long and 20 above the room's bottom.
std::string runway() {
    // Each row begins with its line break, so it takes 201 characters for 200 cells. Code that
    // edits the map has to count that.
    std::string map;
    for (int row = 0; row < 40; ++row) {
        std::string cells = row < 20 ? '#' + std::string(198, '.') + '#' : std::string(200, '#');
        if (row == 19) cells[2] = 'A';
        map += '\n' + cells;
    }
    return map;
}

// All rooms share the same map, and the first one named is where the game starts.
Playtest through(std::initializer_list<Room> rooms) {
    const std::string map = runway();
    std::vector<TestRoom> plans;
    for (const Room room : rooms) plans.push_back({room, map});
    return Playtest(plans);
}

TEST(Camera, FollowsWithinTheRoomAndLeadsAFullRun) {
    Playtest game(runway());
    // How far the middle of the view is ahead of the player: 0 when centred, positive when the
    // view looks further to the right.
    const auto lead = [&] { return game.world.view().left + screen_width / 2 - game.player().x; };
    game.run(1);
    // The player stands near the left wall, so the view stops at the room's edge sideways, while
    // the 20 rows below the floor leave room to centre it vertically.
    EXPECT_EQ(game.world.view().left, 0);
    EXPECT_EQ(game.world.view().top, game.player().y - screen_height / 2);

    game.hold(right, dash).run_until(state_mach3);
    EXPECT_EQ(game.run_until([&] { return lead() == 100; }), 49);
    // The lead stays at 100 however long the run goes on, and it goes back to 0 after the keys are
    // let go.
    EXPECT_EQ(game.run(20).world.camera().chargecamera, 100);
    game.release_all().run(120);
    EXPECT_EQ(lead(), 0);
}

TEST(Camera, ShakesUpAndDownUntilTheShakeHasDiedAndNeverMuchInTheEscape) {
    Playtest game(runway());
    const Box still = game.run(1).world.view();
    // Runs the steps and returns the largest vertical distance from the resting view. It also
    // checks in each step that the shake doesn't move the view sideways.
    const auto widest_swing = [&](int steps) {
        int swing = 0;
        for (int step = 0; step < steps; ++step) {
            EXPECT_EQ(game.run(1).world.view().left, still.left);
            swing = std::max(swing, std::abs(game.world.view().top - still.top));
        }
        return swing;
    };
    // The shake has to be over after 29 steps, so the next ten must show no swing at all. The same
    // shake in the escape swings by 2 at its widest.
    shake(game.world, 20, 40);
    EXPECT_GT(widest_swing(29), 8);
    EXPECT_EQ(widest_swing(10), 0);
    start_escape(game.world, 2, 0);
    shake(game.world, 20, 40);
    EXPECT_EQ(widest_swing(60), 2);
}

TEST(Countdown, CostsPointsDarkensEachNewRoomAndDrainsTheScoreAtZero) {
    Playtest game(runway());
    Globals& global = game.world.global;
    global.collect = 850;
    // The clock starts at 2:30, and 60 steps make a second.
    start_escape(game.world, 2, 30);
    const auto opacity = [&] { return game.world.output().picture.presentation.opacity; };

    EXPECT_TRUE(game.run(60 * 60).reads("1:30"));
    // The minute cost 300 points, which is 5 a second.
    EXPECT_EQ(global.collect, 550);
    EXPECT_EQ(opacity(), 1);
    game.world.go_to(Room::rm_blank);
    game.run(1);
    EXPECT_NEAR(opacity(), 0.736, 1e-4);

    EXPECT_TRUE(game.run(90 * 60 - 1).reads("0:00"));
    // The other 90 seconds took 450 of the 550 points and left 100. From then on 5 go every 3
    // steps, so 20 such losses take 60 steps. After that the score stays at 0 and doesn't turn
    // negative.
    EXPECT_EQ(game.run_until([&] { return global.collect == 0; }), 100 / 5 * 3);
    EXPECT_TRUE(game.run(200).reads("0:00"));
    EXPECT_EQ(global.collect, 0);
    EXPECT_EQ(game.player().state, state_normal);
}

TEST(Portrait, ShowsTheSpeedGradeUnlessAComboOutranksIt) {
    struct Case {
        Character character;
        Sprite idle, mach2, mach3, crazy, combo;
    };
    const Case cases[] = {{Character::draskel, spr_draskelHUD, spr_draskelHUDmach2,
                           spr_draskelHUDmach3, spr_draskelHUDmach4, spr_draskelHUDmenacing},
                          {Character::glonk, spr_glonkHUD_idle, spr_glonkHUD_mach2,
                           spr_glonkHUD_mach3, spr_glonkHUD_crazyrun, spr_glonkHUD_menacing}};
    for (const Case& c : cases) {
        Playtest game(runway());
        EXPECT_TRUE(game.play_as(c.character).run(1).drawn(c.idle));
        game.hold(right, dash).run_until(state_mach2);
        EXPECT_TRUE(game.drawn(c.mach2) && game.drawn(spr_speedbar));
        game.run_until(state_mach3);
        EXPECT_TRUE(game.drawn(c.mach3) && game.drawn(spr_speedbarmax));
        game.run_until([&] { return game.drawn(c.crazy); });
        // The combo is set while the player still runs at top speed, so both would claim the
        // portrait and the combo has to win. It needs some combotime, because it ends when that
        // runs out.
        game.world.global.combo = 3;
        game.world.global.combotime = 60;
        EXPECT_TRUE(game.run(1).drawn(c.combo));
    }
}

// A runway with a prize in a nook under the portrait and a slime in a nook under the television,
// where the view stands at the start.
std::string runway_with_nooks() {
    std::string map = runway();
    // Cuts four columns out of the air in rows 10 to 12: an open row, a row with the thing between
    // two walls, and a floor. The 1 in the index skips the map's leading line break.
    const auto nook = [&](int column, char thing) {
        for (int row = 10; row <= 12; ++row) {
            const std::size_t at = 1 + row * 201 + column;
            map.replace(at, 4,
                        row == 12   ? "####"
                        : row == 11 ? std::string("#") + thing + ".#"
                                    : "....");
        }
    };
    nook(2, 'o');
    nook(24, 'e');
    return map;
}

TEST(Hud, FadesWhileSomethingLiesUnderItAndTheCornerRuleStillHolds) {
    Playtest game(runway_with_nooks(), "legend.e = 'obj_cheeseslime'");
    // Gives -1 for a sprite that isn't drawn, so a missing one matches neither 0.5 nor 1.
    const auto opacity = [&](Sprite sprite) {
        const std::vector<DrawSprite> drawn = game.gui_drawings(sprite);
        return drawn.empty() ? -1.f : drawn.front().alpha;
    };
    game.run(2);
    // Without the slime nothing would lie under the television, and its opacity below would prove
    // nothing.
    ASSERT_TRUE(game.world.exists(Kind::obj_cheeseslime));
    EXPECT_FLOAT_EQ(opacity(spr_draskelHUD), 0.5);
    EXPECT_FLOAT_EQ(opacity(spr_inv), 0.5);
    EXPECT_FLOAT_EQ(opacity(spr_tvdefault), 0.5);
    // The rules' own opacity is left alone.
    EXPECT_EQ(game.world.camera().alpha, 1);
    EXPECT_EQ(game.world.tv().alpha, 1);

    // Runs far enough for both nooks to be out of view, after which the corners must be solid
    // again.
    game.hold(right).run_until([&] { return game.world.view().left > 1000; });
    game.run(1);
    EXPECT_FLOAT_EQ(opacity(spr_draskelHUD), 1);
    EXPECT_FLOAT_EQ(opacity(spr_tvdefault), 1);
}

TEST(Hud, TheEscapeBannerPassesUnderTheCornersAndTheClock) {
    Playtest game(runway());
    start_escape(game.world, 2, 0);
    game.world.spawn(Kind::obj_itspizzatime, 0, 0);
    game.run(1);
    // The place of a sprite in the list of GUI drawings. What is drawn later covers what came
    // before, so a smaller number means further below.
    const auto first = [&](Sprite sprite) { return game.drawn_at(sprite, /*on_gui=*/true); };
    // A place at or past the end of the list would mean that there is no banner to compare.
    ASSERT_LT(first(spr_itspizzatime), std::ssize(game.world.output().picture.gui));
    EXPECT_LT(first(spr_itspizzatime), first(spr_draskelHUDscream));
    EXPECT_LT(first(spr_itspizzatime), first(spr_tvexit));
}

TEST(Television, AnnouncesEachRankOnceAndSumsUpACombo) {
    Playtest game = through({Room::chateau_1});
    Globals& global = game.world.global;
    global.collect = 2500;
    EXPECT_TRUE(game.run(5).drawn(spr_tvdefault) && game.reads("2500"));
    // 2500 points were not enough for the rank, and 5 more are. The score then stays above the
    // mark for 300 steps, yet the television goes back to its default and doesn't announce the
    // rank again.
    global.collect = 2505;
    EXPECT_TRUE(game.run(30).drawn(spr_tvrankc) && game.reads("YOU GOT ENOUGH FOR RANK C"));
    EXPECT_TRUE(game.run(300).drawn(spr_tvdefault));
    EXPECT_FALSE(game.reads("RANK C"));

    global.combo = 10;
    global.combotime = 60;
    EXPECT_TRUE(game.run(1).drawn(spr_tvcombo));
    // The combo is saved in the very step in which it reaches 10, not when it ends.
    EXPECT_EQ(game.world.save().number("KAVO2019", "combo10", 0), 1);
    // Nothing renews the combotime of 60, so the combo runs out and the television shows its
    // result.
    game.run_until([&] { return game.drawn(spr_tvcomboresult); });
    EXPECT_EQ(game.world.tv().frame, 3);
}

TEST(Television, CriesOutAtAHurtAndScoldsAfterEveryThird) {
    Playtest game(runway());
    for (int hurts = 1; hurts <= 3; ++hurts) {
        scr_hurtplayer(game.world, game.player(), game.world.camera());
        // The cry is taken from the television itself, so the test works whichever one was picked.
        // It is copied because the message changes later.
        const std::string cry = game.run(1).world.tv().message;
        EXPECT_TRUE(game.run(40).drawn(spr_tvhurt) && game.reads(cry));
        // Together with the steps above, this lets one hurt's messages pass before the next hurt
        // comes.
        EXPECT_EQ(game.run(90).reads("YOU HAVE HURT DRASKEL 3 TIMES..."), hurts == 3);
    }
}

TEST(Music, FollowsTheRoomsAndSistersCarryOnWhereTheLastOneStood) {
    Playtest game =
        through({Room::medieval_2, Room::medieval_3, Room::medieval_4, Room::medieval_treasure,
                 Room::medieval_secret4, Room::strongcold_1, Room::strongcold_10, Room::hub_room1});
    Audio& audio = game.world.audio;
    const std::pair<Room, Sound> visits[] = {{Room::medieval_3, mu_medievalremix},
                                             {Room::medieval_4, mu_medievalremix},
                                             {Room::medieval_treasure, mu_medievalremix},
                                             {Room::medieval_secret4, mu_secret},
                                             {Room::strongcold_1, mu_chateau},
                                             {Room::strongcold_10, mu_dungeondepth}};
    EXPECT_TRUE(audio.playing(mu_medievalentrance));
    for (const auto& [room, track] : visits) {
        // Two seconds in each room bring the music well away from its start, so a track that began
        // again at 0 would miss the position. The one step after the move adds 1/60, about 0.017,
        // which the tolerance of 0.02 allows for.
        const double before = audio.position(game.run(120).world.global.music);
        game.world.go_to(room);
        game.run(1);
        EXPECT_TRUE(audio.playing(track)) << room_name(room);
        EXPECT_NEAR(audio.position(game.world.global.music), before, 0.02) << room_name(room);
    }
    // Three of the rooms share this track, and it was started once for all of them.
    EXPECT_EQ(game.heard(mu_medievalremix), 1);

    start_escape(game.world, 2, 0);
    // The hub has music of its own, but during the escape it must not take over.
    game.world.go_to(Room::hub_room1);
    game.run(5);
    EXPECT_TRUE(audio.playing(mu_pizzatime));
    EXPECT_EQ(game.heard(mu_hub), 0);
}

TEST(Pause, FreezesEverythingAndResumesOnlyTheMusic) {
    Playtest game = through({Room::ruin_2});
    game.hold(right, dash).run(80).tap(start);
    EXPECT_EQ(game.run_until([&] { return game.drawn(spr_pausescreen); }), 12);
    const Real x = game.player().x;
    const double position = game.world.audio.position(game.world.global.music);
    const Voice footsteps = game.player().mach3snd;
    // A paused voice still counts as playing. This makes sure that there is a voice for the resume
    // to end.
    ASSERT_TRUE(game.world.audio.playing(footsteps));

    // The second tap on start and 200 steps leave the player and the music exactly where they
    // were.
    game.run(100).tap(start).run(100);
    EXPECT_EQ(game.player().x, x);
    EXPECT_EQ(game.world.audio.position(game.world.global.music), position);

    game.tap(jump).run_until([&] { return !game.drawn(spr_pausescreen); });
    EXPECT_FALSE(game.world.audio.playing(footsteps));
    game.run(30);
    EXPECT_GT(game.player().x, x);
    // Thirty steps are half a second, counted from the position at which the music was paused.
    EXPECT_NEAR(game.world.audio.position(game.world.global.music), position + 0.5, 0.02);
}

TEST(Pause, RetryStartsTheLevelAfreshOrIsRefusedAndExitLeavesAsDraskel) {
    // Picks a pause menu entry by its place: 0 resumes, 1 retries and 2 exits. Glonk and the 500
    // points are set first so that a reset shows. The 30 steps let the menu open, and the step
    // after each tap keeps the taps apart.
    const auto choose = [](Playtest& game, int entry) {
        game.play_as(Character::glonk).world.global.collect = 500;
        game.tap(start).run(30);
        for (int moved = 0; moved < entry; ++moved) game.tap(down).run(1);
        game.tap(jump).run(1);
    };
    Playtest retry = through({Room::strongcold_secret2, Room::strongcold_10});
    choose(retry, 1);
    // The retry leaves the secret room for another room of the level, clears the score and keeps
    // the character.
    EXPECT_EQ(retry.world.room(), Room::strongcold_10);
    EXPECT_EQ(retry.world.global.collect, 0);
    EXPECT_EQ(retry.player().character, Character::glonk);
    EXPECT_EQ(retry.player().x, 80);

    Playtest refused = through({Room::ruin_pizzamart});
    choose(refused, 1);
    // The refusal makes a sound and leaves the menu open.
    EXPECT_EQ(refused.heard(sfx_enemyprojectile), 1);
    EXPECT_TRUE(refused.drawn(spr_pausescreen));

    Playtest exit = through({Room::ruin_2});
    choose(exit, 2);
    EXPECT_EQ(exit.world.room(), Room::Realtitlescreen);
    // Unlike the retry, the exit turns the player back into Draskel.
    EXPECT_EQ(exit.player().character, Character::draskel);
    EXPECT_TRUE(exit.world.audio.playing(mu_title));
}

}  // namespace
}  // namespace draskel
