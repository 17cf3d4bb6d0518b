// Two players at one keyboard, with co-op switched on by hand.
#include "art/coop.hpp"

#include "art/blocks.hpp"
#include "art/faces.hpp"
#include "art/ranks.hpp"
#include "levels/escape.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

struct Hands {
    int left, right, up, down, jump, grab, taunt, dash, start;
};
// The order matters: player 1's keys come first, as the tests index this by player number less
// one.
constexpr Hands hands[] = {{pad::left, pad::right, pad::up, pad::down, pad::jump, pad::grab,
                            pad::taunt, pad::dash, pad::start},
                           {'A', 'D', 'W', 'S', 'L', 'K', 'O', 'J', 'P'}};

// Each test runs twice: the actor is player 1, who leads, and then player 2, who does not.
struct Coop : testing::TestWithParam<int> {
    // For player 1 the partner's index is 2 - 1 = 1, and for player 2 it is 0.
    const Hands keys = hands[GetParam() - 1], partner_keys = hands[2 - GetParam()];

    obj_player& actor(Playtest& game) const { return game.world.player(GetParam()); }
    obj_player& victim(Playtest& game) const { return game.world.partner(actor(game)); }

    // The actor stands at the room's marker and the victim some way to the right.
    Playtest begin(Playtest game, int apart) const {
        // The marker's place is read before the loop, which moves the players.
        const Point start{game.player().x, game.player().y};
        game.world.global.coop = true;
        for (obj_player& p : game.world.players()) {
            p.state = state_normal;
            p.movespeed = 0;
            p.x = start.x + (&p == &actor(game) ? 0 : apart);
            p.y = start.y;
        }
        // The victim owns 150 points and a grab takes 100 of them, so both the gain and the
        // remainder can be checked.
        game.world.global.score_of(victim(game).number()) = 150;
        game.run(3);
        return game;
    }
    // Leaves the actor holding the partner, with 30 more steps for the grab to settle before a
    // test presses the next key.
    void grab_partner(Playtest& game) const {
        game.tap(keys.grab).run_until([&] { return victim(game).in(state_grabbed); }, 30);
        game.run(30);
    }
};

TEST_P(Coop, AGrabTakesTheLeadAndPointsAndRedressesTheRoom) {
    Playtest game = begin(Playtest(track(12, {"+"})), 80);
    // Player 1 leads from the start, so the lead changes hands, and the room its looks, just when
    // player 2 does the grabbing.
    const bool swaps = GetParam() == 2;
    game.tap(keys.grab).run_until([&] { return victim(game).in(state_grabbed); }, 30);
    EXPECT_TRUE(game.world.leads(actor(game)));
    EXPECT_EQ(game.world.global.score_of(GetParam()), 100);
    EXPECT_EQ(game.world.global.score_of(victim(game).number()), 50);
    EXPECT_TRUE(game.drawn(swaps ? spr_halloweensmallblock : spr_destroyable2));
    EXPECT_EQ(game.drawn(spr_glonkHUD_shove), swaps);

    game.run(20);
    // The count is compared with a bool: one falling face after a swap, none without.
    EXPECT_EQ(game.world.count(Kind::obj_fallingHUDface), swaps);
    // Smaller y is higher up, so the victim is carried 40 pixels above the actor.
    EXPECT_EQ(victim(game).y, actor(game).y - 40);
    EXPECT_FALSE(game.run(20).drawn(spr_glonkHUD_shove));
}

TEST_P(Coop, AThrownPartnerFliesThroughEnemiesAndBlocks) {
    Playtest game = begin(
        Playtest(track(9, {"....x........", "e...x........"}), "legend.e = 'obj_cheeseslime'"), 80);
    // The enemy is stopped so that it still stands in the line of flight when the partner is
    // thrown.
    game.world.first(Kind::obj_baddie)->as<Creature>().movespeed = 0;
    grab_partner(game);
    game.tap(keys.grab).run_until([&] { return victim(game).thrown; }, 60);
    game.run(40);
    EXPECT_FALSE(game.world.exists(Kind::obj_baddie));
    // The map holds two of these blocks, so fewer than two means that the flight broke at least
    // one.
    EXPECT_LT(game.world.count(Kind::obj_destroyable), 2);
    game.run_until([&] { return victim(game).in(state_normal) && actor(game).in(state_normal); });
}

TEST_P(Coop, APiledriverEndsWithBothPlayersFree) {
    Playtest game = begin(Playtest(track(30)), 80);
    grab_partner(game);
    // Down has to be pressed in the air, hence the 12 steps of jumping first.
    game.hold(keys.jump).run(12).tap(keys.down).release_all();
    game.run_until([&] { return actor(game).in(state_superslam); }, 5);
    game.run_until([&] { return victim(game).thrown; });
    game.run_until([&] { return victim(game).in(state_normal) && actor(game).in(state_normal); });
}

TEST_P(Coop, ABodySlamSquashesThePartner) {
    // With no distance between them, a straight jump comes down on the partner.
    Playtest game = begin(Playtest(track(12)), 0);
    game.hold(keys.jump).run(20).hold(keys.down);
    game.run_until([&] { return victim(game).in(state_stunned); }, 120);
    EXPECT_TRUE(game.release_all().drawn(victim(game).spr_squished));
    EXPECT_TRUE(game.world.leads(actor(game)));
    EXPECT_EQ(game.world.global.score_of(GetParam()), 100);
    game.run_until([&] { return victim(game).in(state_normal); });
}

TEST_P(Coop, ARunSweepsThePartnerIntoABallThatBurstsOnTheWall) {
    // The 300 pixels give the actor a run-up before it meets the partner.
    Playtest game = begin(Playtest(track(28)), 300);
    game.hold(keys.right, keys.dash).run_until([&] { return actor(game).fightball; });
    game.run(10);
    EXPECT_TRUE(game.drawn(actor(game).spr_fightball) && game.drawn(victim(game).spr_fightball));
    EXPECT_LE(abs(actor(game).x - victim(game).x), 14);
    // This is player 2's start key, which ends co-op elsewhere in these tests but must do nothing
    // here.
    game.tap('P');
    EXPECT_TRUE(game.world.global.coop) << "nobody drops out of a ball";

    game.run_until([&] { return actor(game).in(state_bump); });
    EXPECT_TRUE(victim(game).in(state_bump));
    game.release_all().run(90);
    EXPECT_TRUE(victim(game).in(state_normal) && !victim(game).fightball);
}

TEST_P(Coop, AHurtLeaderFallsBackOnThePartner) {
    Playtest game = begin(Playtest(track(3, {"^............"})), 300);
    // Hands the lead to the actor: the spotlight is on player 1 when that one leads, and off when
    // player 2 does.
    game.world.player1().spotlight = GetParam() == 1;
    game.hold(keys.right).run_until([&] { return actor(game).in(state_hurt); });
    EXPECT_TRUE(game.world.leads(victim(game)));
    // The hurt actor is put where the partner stands, not back at a door.
    EXPECT_EQ(actor(game).x, victim(game).x);
}

TEST_P(Coop, AFollowerLeftFarBehindIsFetched) {
    Playtest game = begin(Playtest(track(90)), 0);
    game.world.player1().spotlight = GetParam() == 1;
    // Nobody presses the follower's keys, so the first change of its x is the fetch itself.
    const Real left_at = victim(game).x;
    game.hold(keys.right).run_until([&] { return victim(game).x != left_at; });
    EXPECT_EQ(victim(game).x, actor(game).x);
    // Bounds the distance from below, so that a follower is not fetched while the leader is still
    // near.
    EXPECT_GT(actor(game).x - left_at, 1030);
    EXPECT_TRUE(victim(game).hurted);
}

TEST_P(Coop, AFollowerOutOfSightIsPointedAtAndComesBackWithATaunt) {
    Playtest game = begin(
        Playtest(track(20, {}, 30), "place = [{ kind = 'obj_platform', cell = [1, 12] }]"), 0);
    game.world.player1().spotlight = GetParam() == 1;
    game.world.spawn(Kind::obj_cooppointer, 0, 0);
    // The arrow shows the one who is out of sight, so it depends on the victim's character and not
    // on the leader's.
    const Sprite arrow = victim(game).is_draskel() ? spr_arrowdraskel : spr_arrowglonk;
    EXPECT_FALSE(game.run(1).drawn(arrow));

    // Lifts the actor's feet to the top of row 12, at 12 * 32 = 384 pixels, where the platform is.
    // The follower stays on the floor of a room 30 rows high.
    actor(game).y = 12 * 32 - feet;
    EXPECT_TRUE(game.run(10).drawn(arrow));
    // The follower itself has to taunt, so the partner's keys are used.
    EXPECT_FALSE(game.tap(partner_keys.taunt).drawn(arrow));
    EXPECT_EQ(victim(game).y, actor(game).y);
}

// A door, and behind it an exit gate.
Playtest two_rooms() {
    constexpr std::string_view room = R"(
        #..........#
        #..........#
        #..........#
        #..........#
        #..........#
        #...1......#
        ############)";
    // Both rooms share one map, and the legend tells them apart. Marker B lies on the exit gate's
    // cell, so whoever comes through the door can press up again without walking.
    return Playtest({{Room::chateau_2, room,
                      "legend.1 = { kind = 'obj_door', to = 'chateau_1', marker = 'B' }"},
                     {Room::chateau_1, room, "legend.1 = ['obj_exitgate', 'obj_doorB']"}});
}

TEST_P(Coop, BothGoThroughADoorAndTheExitGateToARankOnBothScores) {
    Playtest game = begin(two_rooms(), 150);
    game.world.player1().spotlight = GetParam() == 1;
    start_escape(game.world, 2, 0);
    game.tap(keys.up).run_until([&] { return game.world.room() == Room::chateau_1; });
    // The key for the gate must wait until both have finished coming out of the door.
    game.run_until([&] { return actor(game).in(state_normal) && victim(game).in(state_normal); });
    EXPECT_EQ(victim(game).x, actor(game).x);

    game.world.global.score_of(GetParam()) = 6000;
    game.world.global.score_of(victim(game).number()) = 4500;
    game.run(1).tap(keys.up).run(30);
    // The places belong to the player numbers, so they are the same whichever player opened the
    // gate.
    EXPECT_EQ(game.world.player1().x, 380);
    EXPECT_EQ(game.world.player2().x, 580);
    game.run_until([&] { return game.drawn(GetParam() == 1 ? spr_rankS : spr_rankNS); });
    // The saved score is player 1's own: 6000 when the actor is player 1, and 4500 when player 1
    // is the partner.
    EXPECT_NEAR(game.world.save().number("Highscore", "chateau", 0), GetParam() == 1 ? 6000 : 4500,
                5);
}

TEST_P(Coop, DroppingOutInMidGrabLeavesPlayerOneStanding) {
    Playtest game = begin(Playtest(track(12)), 80);
    grab_partner(game);
    const Real x = game.player().x;
    // Player 2 drops out whoever the actor is, so one run removes the one who is held and the
    // other the one who holds.
    game.tap(hands[1].start).run(90);
    EXPECT_EQ(game.player().state, state_normal);
    EXPECT_EQ(game.player().x, x);
}

TEST_P(Coop, ALostFightSendsBothBackThroughTheLastDoor) {
    Playtest game = begin(two_rooms(), 150);
    game.world.player1().spotlight = GetParam() == 1;
    game.tap(keys.up).run(60);
    game.world.global.miniboss = true;
    // A fight with no time left on the clock is a lost one.
    game.world.global.minutes = game.world.global.seconds = 0;
    // Waits only for the room to be left, as another may come in between. Where the players end up
    // is checked 200 steps later.
    game.run_until([&] { return game.world.room() != Room::chateau_1; });
    EXPECT_EQ(game.run(200).world.room(), Room::chateau_2);
    EXPECT_TRUE(actor(game).grounded && victim(game).grounded);
}

TEST_P(Coop, BothCanWalkAfterARetry) {
    const std::string room = track(20);
    Playtest game = begin(Playtest({{Room::ruin_1, room}}), 80);
    // The menu is worked with player 1's keys in both runs, whichever player walks afterwards.
    game.tap(pad::start).run(30).tap(pad::down).run(1).tap(pad::jump).run(2);
    // Read after the retry, which may have moved the actor.
    const Real from = actor(game).x;
    EXPECT_GT(actor(game.hold(keys.right).run(20)).x, from + 50);
}

// The values are player numbers and index the table of keys, so no others will do.
INSTANTIATE_TEST_SUITE_P(EitherPlayer, Coop, testing::Values(1, 2));

TEST(CoopAids, TheFlagBlinksOutAndGoesWithTheDropOut) {
    Playtest game(track(10));
    game.world.global.coop = true;
    game.world.spawn(Kind::obj_coopflag, 0, 0);
    // The count is of the steps until the flag is first missing, which is the start of the
    // blinking and not yet its end.
    EXPECT_EQ(game.run(1).run_until([&] { return !game.drawn(spr_flagdraskel); }), 150);
    EXPECT_TRUE(game.run(3).drawn(spr_flagdraskel));
    // Two looks three steps apart tell a flag that is gone from one that is between blinks.
    EXPECT_FALSE(game.run(60).drawn(spr_flagdraskel) || game.run(3).drawn(spr_flagdraskel));
    game.world.player1().spotlight = false;
    EXPECT_TRUE(game.run(1).drawn(spr_flagglonk));

    game.tap('P');
    EXPECT_FALSE(game.world.global.coop || game.world.exists(Kind::obj_coopflag));
    EXPECT_TRUE(game.world.leads(game.player()));
}

}  // namespace
}  // namespace draskel
