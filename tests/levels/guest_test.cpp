/*
 * Plays through the meetings with obj_vexo and through the challenge in which obj_vexoexe chases
 * the player. The first two tests enter a room and talk to him, with his lines picked by a rank
 * that must be in the save file before the room is entered. The rest start from guest_challenge(),
 * which hands over a game with the chase under way, and move on with reach_last_room and
 * take_next_way_out. The flag vexochallenge and the countdown in the globals tie the rooms of the
 * chase together.
 */
#include "art/guest.hpp"
#include "art/passages.hpp"

#include "game.hpp"
#include "sounds.hpp"
#include "support/guest_challenge.hpp"

namespace draskel {
namespace {

using namespace pad;

TEST(Guest, TalksALineAtATimeByTheChateausRank) {
    for (const auto& [rank, second_line] : {std::pair{"none", "HAHA DONT WORRY IM NOT DEAD YET"},
                                            std::pair{"a", "THIS DEMO DOESNT HAVE MUCH MORE"},
                                            std::pair{"s", "SEE YOU NEXT DEMO!"}}) {
        Playtest game;
        game.world.save().write("Ranks", "chateau", rank);
        drop_into(game.world, Room::halloween_entrance);
        // This is a reference to the television's own text, so each check below sees what it says
        // at that step.
        const std::string& message = game.world.tv().message;
        // The second visit shows that walking away resets the talk: it must open with an empty
        // message again and reach the same second line.
        for (int visit = 0; visit < 2; ++visit) {
            game.hold(right).run_until(
                [&] { return game.world.meets(game.player(), Kind::obj_vexo); });
            game.release(right).run(2);
            EXPECT_EQ(message, "");
            game.tap(up).run(1).tap(up).run(1);
            EXPECT_EQ(message, second_line);
            // Ten presses are more than the talk has lines. It ends on a single space, which is
            // not the empty text it began with.
            for (int press = 0; press < 10; ++press) game.tap(up).run(1);
            EXPECT_EQ(message, " ");
            game.hold(left).run(20).release(left);
        }
    }
}

TEST(Guest, WaitsInTheHubBesideTheSchoolDoor) {
    Playtest game;
    drop_into(game.world, Room::hub_room1);
    game.run(5).hold(left).run(24).release(left).run(20);
    EXPECT_TRUE(game.drawn(spr_vexo_idle));
    EXPECT_TRUE(game.drawn(spr_uparrow)) << "no prompt beside him";
    // Up beside him must speak and not lead through the door nearby, so the room is checked as
    // well as the text.
    game.tap(up).run(40);
    EXPECT_TRUE(game.reads("BOO!"));
    EXPECT_EQ(game.world.room(), Room::hub_room1);
}

TEST(GuestChallenge, RunsFromItsGateToItsRankWithThePursuerBehind) {
    Playtest game = guest_challenge();
    EXPECT_TRUE(game.drawn(bg_vexochallenge));
    reach_last_room(game);
    EXPECT_TRUE(game.drawn(bg_vexochallenge));

    take_next_way_out(game);
    // Time spent is counted from 9:59, or 599 seconds. With 9:19 left, for example, 599 - 559 = 40
    // seconds have gone and the score is 10000 - 200 = 9800.
    const int seconds = 599 - game.world.global.clock_seconds();
    EXPECT_GT(seconds, 3);
    EXPECT_EQ(game.world.save().number("Highscore", "vexochallenge", 0), 10000 - 5 * seconds);
    EXPECT_EQ(game.world.save().text("Ranks", "vexochallenge", ""), "s");
    EXPECT_FALSE(game.run(2).world.exists(Kind::obj_vexoexe));
}

TEST(GuestChallenge, ARetryAfterTheClockHasRunOutStartsItAgain) {
    Playtest game = guest_challenge();
    game.world.global.minutes = game.world.global.seconds = 0;
    // Start pauses, down moves to the retry and jump confirms it. The 130 steps after that are a
    // little over two seconds, which brings a fresh clock from 9:59 to 9:57.
    game.run(5).tap(start).run(30).tap(down).tap(jump).run(130);
    EXPECT_TRUE(game.reads("9:57"));
}

TEST(GuestChallenge, ThePursuerHurtsUnlessItIsStruck) {
    Playtest game = guest_challenge();
    const Instance& pursuer = *game.world.first(Kind::obj_vexoexe);
    // Larger y is lower down, so this asks for a pursuer within 70 pixels sideways that has also
    // come down into the room.
    const auto closes_in = [&] { return abs(pursuer.x - game.player().x) < 70 && pursuer.y > 100; };
    game.run_until(closes_in);
    // The strike has 20 steps to send it up past the top edge. Afterwards the player stands idle,
    // and within 900 steps it must be back to hurt him.
    game.tap(grab).run_until([&] { return pursuer.y < 0; }, 20);
    EXPECT_FALSE(game.player().hurted);
    game.run_until(state_hurt, 900);
}

TEST(GuestChallenge, ItsFirstRoomHasOnePursuerInItAndNoTraceOfItOtherwise) {
    Playtest game = guest_challenge();
    drop_into(game.world, Room::medieval_1);
    // A count and not mere existence, because entering the room again could leave a second pursuer
    // beside the first.
    EXPECT_EQ(game.world.count(Kind::obj_vexoexe), 1);

    game.world.global.vexochallenge = false;
    drop_into(game.world, Room::medieval_1);
    EXPECT_FALSE(game.run(1).drawn(bg_vexochallenge) || game.world.exists(Kind::obj_vexoexe) ||
                 game.world.exists(Kind::obj_vexochallengedoor));
}

TEST(GuestChallenge, TheLampEndsItForAnyoneButDraskel) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        Playtest game = guest_challenge(character);
        reach_last_room(game);
        const bool draskel = character == Character::draskel;
        // Both characters walk right for the same 320 steps; the challenge must still be on for
        // Draskel and over for the other.
        EXPECT_EQ(game.hold(right).run(320).world.global.vexochallenge, draskel);
        if (draskel) continue;
        EXPECT_TRUE(game.drawn(spr_vexo_victory));
        game.release(right).run_until([&] { return game.world.room() == Room::hub_room1; }, 200);
        EXPECT_TRUE(game.world.meets(game.player(), Kind::obj_startgate));
    }
}

}  // namespace
}  // namespace draskel
