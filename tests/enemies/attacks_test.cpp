// What each kind does to a player who stands there and lets it.
#include "art/enemies.hpp"
#include "enemies/arena.hpp"
#include "game.hpp"
#include "sounds.hpp"

namespace draskel {
namespace {

using enum Kind;

// distance counts from the player to the right, so a negative one puts the enemy behind. weapon is
// the kind that must turn up first, and outcome the state it leaves the player in; kinds that hurt
// with their own body name themselves as weapon.
struct Attack {
    Kind kind;
    int distance;
    Kind weapon;
    State outcome;
};

constexpr Attack attacks[] = {
    {obj_forknight, 120, obj_forkhitbox, state_hurt},
    {obj_glonky, 120, obj_forkhitbox, state_hurt},
    {obj_indiancheese, 50, obj_forkhitbox, state_hurt},
    {obj_coolpinea, 120, obj_pineahitbox, state_hurt},
    {obj_pizzice, 300, obj_forkhitbox, state_hurt},
    {obj_ninja, 60, obj_forkhitbox, state_hurt},
    {obj_ancho, 190, obj_forkhitbox, state_hurt},
    {obj_fencer, 390, obj_forkhitbox, state_hurt},
    {obj_peasanto, 60, obj_forkhitbox, state_hurt},
    {obj_robot, 390, obj_robotknife, state_hurt},
    {obj_spitcheese, 170, obj_spitcheesespike, state_hurt},
    {obj_kentukykenny, 390, obj_kentukykenny_projectile, state_firemouth},
    {obj_pizzard, 390, obj_pizzard_bolt, state_knightdras},
    {obj_drasgoblin, 120, obj_drasgoblin_kickhitbox, state_tumble},
    {obj_swedishmonkey, -150, obj_slipnslide, state_slipnslide},
    {obj_pizzagoblin, 350, obj_pizzagoblinbomb, state_bombdras},
    {obj_cheeserobot, 390, obj_cheeseblob, state_cheesedras},
    {obj_trash, 390, obj_cheeseball, state_cheeseball},
    {obj_invtrash, 390, obj_cheeseball, state_cheeseball},
    {obj_piraneapple, 390, obj_piraneapple, state_hurt},
    {obj_grandpa, 30, obj_grandpa, state_hurt},
};

TEST(Attacks, EachKindGetsThePlayerInItsOwnWay) {
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(kind_names()[static_cast<int>(attack.kind)]);
        Arena game;
        // Without it the glonky is gone after a step, as a test further down shows.
        game.world.global.miniboss = attack.kind == obj_glonky;
        // Leaves room to the left for the enemy at -150 and to the right for those at 390, in a
        // room 1280 pixels wide.
        game.player().x = 500;
        game.run(30);
        game.put(attack.kind, attack.distance);
        game.run_until_there_is(attack.weapon, 100);
        game.run_until(attack.outcome, 500);
    }
}

TEST(Attacks, TheHarmlessKindsOnlyGetBumped) {
    for (const Kind kind : {obj_cheeseslime, obj_bigcheese, obj_pizzaboy, obj_pizzaball}) {
        Arena game;
        game.enemy(kind, 20);
        game.run(200);
        EXPECT_TRUE(game.heard(sfx_wallbump));
        EXPECT_FALSE(game.heard(sfx_hurt));
    }
}

TEST(Throwers, AimOnlyWithinTheirReachAndSpareThoseAlreadyTransformed) {
    struct Case {
        Kind kind;
        int ahead, above;
        State player_state;
        bool throws;
    };
    // The pairs stand on either side of a limit: the robot throws at 399 but not at 400, and
    // obj_drasgoblin at 79 but not at 80. A height of 21 is too much for the robot, 20 is not.
    // Where the state isn't state_taxi, the player is already in the state the attack leads to.
    for (const Case& c :
         {Case{obj_robot, 399, 20, state_taxi, true}, Case{obj_robot, 400, 0, state_taxi, false},
          Case{obj_robot, 100, 21, state_taxi, false},
          Case{obj_drasgoblin, 79, 100, state_taxi, true},
          Case{obj_drasgoblin, 80, 0, state_taxi, false},
          Case{obj_drasgoblin, 70, 0, state_tumble, false},
          Case{obj_pizzard, 300, 0, state_knightdras, false},
          Case{obj_pizzagoblin, 300, 0, state_bombdras, false},
          Case{obj_spitcheese, 900, 200, state_taxi, true}}) {
        Arena game;
        auto& thrower = game.enemy(c.kind, c.ahead);
        game.player().y -= c.above;
        game.player().state = c.player_state;
        // One step of the thrower alone, so neither the player nor the world moves before the
        // decision is looked at.
        thrower.step(game.world);
        EXPECT_EQ(thrower.in(state_enemythrow), c.throws) << &c << ' ' << c.ahead;
    }
}

TEST(Throwers, KeepTheirRhythmAndAreSilentOutOfView) {
    for (const auto& [kind, missile, period] :
         {std::tuple{obj_spitcheese, obj_spitcheesespike, 105},
          std::tuple{obj_invtrash, obj_cheeseball, 106}}) {
        Arena game;
        game.put(kind, 600);
        game.run_until_there_is(missile);
        // Removed so that the next one to appear is a new throw, and the count is the time between
        // two throws.
        game.world.remove_all(missile);
        EXPECT_EQ(game.run_until_there_is(missile), period);
    }
    Arena game;
    game.enemy(obj_trash, 1000);
    game.run_until_there_is(obj_cheeseball);
    EXPECT_FALSE(game.heard(sfx_enemyprojectile));
}

TEST(Throwers, TheCoconutKeepsThreePeelsLying) {
    Arena game;
    game.enemy(obj_swedishmonkey, 800);
    game.run_until([&] { return game.world.count(obj_slipnslide) == 3; }, 800);
    // first gives the longest lying peel. With it gone the count is still three, so a new one has
    // taken its place.
    const Id oldest = game.world.first(obj_slipnslide)->id;
    game.run_until([&] { return !game.world.exists(oldest); }, 260);
    EXPECT_EQ(game.world.count(obj_slipnslide), 3);
}

TEST(Throwers, LevelMissilesCanBeDuckedAndEndAtTheWallOrTheViewsEdge) {
    for (const auto& [kind, missile] :
         {std::pair{obj_robot, obj_robotknife}, std::pair{obj_pizzard, obj_pizzard_bolt},
          std::pair{obj_kentukykenny, obj_kentukykenny_projectile}}) {
        Arena game;
        game.hold(pad::down);
        game.enemy(kind, 390);
        game.run_until_there_is(missile);
        // The thrower goes first, or its next missile would keep the wait from ending.
        game.world.remove_all(kind);
        game.run_until_gone(missile);
        EXPECT_EQ(game.player().state, state_crouch);
    }
}

TEST(Chargers, CanBeGrabbedOrRunDownInMidChargeUnharmed) {
    // Twelve starts, one pixel apart, so grab and run meet the charge at different moments of it.
    for (int lead = 0; lead < 12; ++lead) {
        Arena grabber;
        grabber.enemy(obj_pizzice, 120 + lead);
        grabber.grab();
        EXPECT_FALSE(grabber.heard(sfx_hurt));

        Arena runner;
        runner.enemy(obj_pizzice, 1000 + lead);
        runner.hold(pad::right, pad::dash);
        runner.run_until_gone(obj_pizzice);
        EXPECT_FALSE(runner.heard(sfx_hurt));
    }
}

TEST(Chargers, ThePuddingShrugsOffItsFirstStunButNotItsSecond) {
    Arena game;
    auto& pudding = game.enemy(obj_peasanto, 800);
    // A stun of 50 would last beyond the 30 steps, so state_charge shows that the first was thrown
    // off early, and state_stun that the second was not.
    for (const State expected : {state_charge, state_stun}) {
        pudding.state = state_stun;
        pudding.stunned = 50;
        game.run(30);
        EXPECT_EQ(pudding.state, expected);
    }
    game.run_until([&] { return pudding.in(state_walk); });
    EXPECT_FALSE(game.world.exists(obj_forkhitbox));
    // Once it has recovered and walked, it shrugs off a stun again, within a single step.
    pudding.state = state_stun;
    game.run_until([&] { return pudding.in(state_charge); }, 1);
}

TEST(Chargers, TheAniseStaysInItsSackUntilThePlayerIsExactlyLevel) {
    Arena game;
    game.hold(pad::jump).run(3);
    game.enemy(obj_ninja, 150);
    // The condition runs a step itself to get a fresh picture. The sack, drawn as spr_pizzaboy,
    // disappears in the very step that finds the player back on the floor.
    game.run_until([&] { return !game.run(1).drawn(spr_pizzaboy); });
    EXPECT_EQ(game.player().y, track_y);
    EXPECT_TRUE(game.run(1).drawn(spr_ninja_attack));
}

TEST(Chargers, TheCorkCrashesFallsAndFloatsBackHome) {
    Arena game;
    game.hold(pad::down);
    // using enum brings in Kind::obj_baddie, which hides the class of that name, so struct is
    // needed to mean the class.
    auto& cork =
        game.world.spawn<struct obj_baddie>(obj_ancho, game.player().x + 150, track_y - 45);
    game.run_until([&] { return cork.in(state_stun); });
    game.player().x = 900;
    game.run_until([&] { return cork.y == track_y; });
    game.run_until([&] { return cork.in(state_walk); });
    // Home is 45 pixels above the floor, so it rises about a pixel a step.
    EXPECT_EQ(game.run_until([&] { return cork.y == cork.ystart; }), 44);
    EXPECT_EQ(game.run(30).world.first(obj_ancho)->y, cork.ystart);
}

TEST(Chargers, TheCorkSettlesAgainAfterAQuake) {
    Arena game;
    auto& cork = game.enemy(obj_ancho, 500);
    cork.vsp = -11;
    // The ten steps let it leave the floor first; it starts at ystart, so the wait would otherwise
    // end at once.
    game.run(10).run_until([&] { return cork.y == cork.ystart; }, 150);
}

TEST(Walkers, TheKettleIsUnarmedWhileItTurns) {
    Arena game;
    auto& kettle = game.enemy(obj_forknight, 1040);
    // Facing right and close to the right-hand wall, it soon has to turn.
    kettle.image_xscale = 1;
    game.run_until([&] { return kettle.shows(spr_forknight_turn); });
    EXPECT_FALSE(game.run(1).world.exists(obj_forkhitbox));
    game.run_until_there_is(obj_forkhitbox, 30);
    // The new fork lies wholly on the left, the side it now faces.
    EXPECT_LT(game.world.first(obj_forkhitbox)->bbox().right, kettle.x);
}

TEST(Walkers, AForkIsHarmlessToWhoeverCatchesUpFromBehind) {
    for (const auto& [kind, pace] :
         {std::pair{obj_forknight, state_walk}, std::pair{obj_indiancheese, state_walk},
          std::pair{obj_indiancheese, state_idle}}) {
        SCOPED_TRACE(testing::Message() << kind_names()[static_cast<int>(kind)] << " in "
                                        << testing::PrintToString(pace));
        Arena game;
        // Something to lose, so that a loss would show below.
        game.world.global.collect = 500;
        auto& walker = game.enemy(kind, 100);
        walker.image_xscale = 1;
        walker.state = pace;
        game.hold(pad::right).run_until([&] { return walker.in(state_stun); }, 200);
        game.run(30);
        EXPECT_FALSE(game.heard(sfx_hurt));
        EXPECT_EQ(game.world.global.collect, 500);
    }
}

TEST(Deaths, PayAndAreRememberedByKind) {
    struct Case {
        // Text, since the name is written into the room's description before it is looked up as a
        // kind.
        const char* kind;
        int points, combo;
        bool comes_back;
    };
    for (const Case& c :
         {Case{"obj_pizzaboy", 0, 0, true}, Case{"obj_trash", 0, 0, true},
          Case{"obj_bigcheese", 0, 1, false}, Case{"obj_coolpinea", 10, 1, false},
          Case{"obj_cheeserobot", 10, 1, false}, Case{"obj_sausageman", 10, 1, false},
          Case{"obj_piraneapple", 10, 1, false}, Case{"obj_grandpa", 0, 1, true}}) {
        SCOPED_TRACE(c.kind);
        Arena game(std::string("place = [{cell = [30, 12], kind = '") + c.kind + "'}]");
        const Kind kind = *game.world.kinds().find(c.kind);
        game.world.global.timeattack = true;  // in which only the loud deaths pay
        game.world.remove_all(kind);
        EXPECT_TRUE(game.world.exists(obj_sausageman_dead));
        drop_into(game.world, Room::rm_blank);
        EXPECT_EQ(game.world.exists(kind), c.comes_back);
        // Kills whatever came back. The sums below cover both deaths, so a second one adds
        // nothing: obj_grandpa returns but the combo stays 1.
        game.world.remove_all(kind);
        EXPECT_EQ(game.world.global.collect, c.points);
        EXPECT_EQ(game.world.global.combo, c.combo);
    }
}

TEST(Deaths, TheTurnipDoesNotOutliveItsMastersFight) {
    // miniboss is left as it starts, so the turnip goes in its first step.
    Arena game;
    game.enemy(obj_glonky, 500);
    EXPECT_FALSE(game.run(1).world.exists(obj_glonky));
}

TEST(FonduePot, IsKnockedAboutByAllButTopSpeed) {
    struct Case {
        int run_up;
        bool dash;
        State player_state;
        bool stunned;
    };
    for (const Case& c : {Case{2, false, state_bump, false}, Case{2, true, state_tackle, true},
                          Case{12, true, state_mach2, true}}) {
        Playtest game(track(c.run_up, {"e......"}), "legend.e = 'obj_cheeserobot'");
        const auto& pot = *game.world.first<struct obj_baddie>();
        game.hold(pad::right);
        if (c.dash) game.hold(pad::dash);
        game.run_until([&] {
            // A blob would transform the player before he reaches the pot, so they are cleared
            // away at every look.
            game.world.remove_all(obj_cheeseblob);
            return pot.vsp < 0;
        });
        EXPECT_EQ(game.player().state, c.player_state);
        EXPECT_EQ(pot.in(state_stun), c.stunned);
    }
    // At top speed the pot isn't merely knocked up, so the wait is for sound_combo1 and not for an
    // upward speed.
    Playtest game(track(70, {"e......"}), "legend.e = 'obj_cheeserobot'");
    game.hold(pad::right, pad::dash).run_until([&] {
        game.world.remove_all(obj_cheeseblob);
        return game.heard(sound_combo1);
    });
    EXPECT_GT(game.world.camera().shake_mag, 15);
}

}  // namespace
}  // namespace draskel
