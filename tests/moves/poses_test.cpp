/*
 * Puts the player straight into a pose by setting its state and sprite, without playing up to it,
 * and checks that the pose ends as it should. Some poses run out by themselves, while others wait
 * for a fall, a timer or a key. The state alone doesn't decide this: state_backbreaker serves
 * several poses, told apart by their sprite.
 */
#include "art/cast.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

TEST(Poses, EndByThemselves) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        Playtest start(track(30));
        // The reference stays valid because start is never stepped again; each pose runs in a copy
        // of it.
        const obj_player& slots = start.play_as(character).run(1).player();
        const std::pair<State, Sprite> poses[] = {
            {state_comingoutdoor, slots.spr_lookdoor},
            {state_keyget, slots.spr_idle},
            {state_stunned, slots.spr_squished},
            {state_portal, spr_pizzaportalentrancestart},
            {state_backbreaker, slots.spr_bossintro},
            {state_backbreaker, spr_player_bossintro},
            {state_backbreaker, spr_player_levelcomplete},
        };
        for (const auto& [state, sprite] : poses) {
            Playtest game = start;
            game.player().state = state;
            game.player().play(sprite);
            // More than five steps shows that the pose was really held and not dropped at once.
            EXPECT_GT(game.run_until(state_normal), 5) << sprite.name();
        }
    }
}

TEST(Poses, TheFallIntoTheTitleSceneEndsInASlideOnTheFace) {
    for (const Character character : {Character::draskel, Character::glonk}) {
        Playtest game(track(30));
        obj_player& p = game.play_as(character).player();
        p.state = state_backbreaker;
        p.sprite = spr_player_machfreefall;
        p.movespeed = 6;
        // Lifts the player off the floor so that there is a fall to end.
        p.y -= 200;
        game.run_until(state_machslide);
        game.run_until(state_normal);
        EXPECT_TRUE(p.facehurt);
    }
}

TEST(Poses, ThePhoneCallWaitsForJumpAndStartsTheEscape) {
    Playtest game(track(4));
    game.player().state = state_backbreaker;
    game.player().sprite = spr_player_phoneidle;
    // The same state that ends by itself with other sprites lasts here, for as long as jump isn't
    // pressed.
    EXPECT_FALSE(game.run(100).world.global.panic);
    game.tap(jump).run_until(state_normal);
    EXPECT_TRUE(game.world.global.panic);
}

TEST(Poses, TheDeliveryKnocksStepsBackAndHoldsOutThePizza) {
    Playtest game(track(12));
    obj_player& p = game.player();
    game.world.spawn(Kind::obj_costumerdoor, 300, 0);
    p.state = state_transitioncutscene;
    p.sprite = spr_player_knock;
    p.xscale = -1;
    p.costumercutscenetimer = 70;
    // The timer of 70 runs out completely, and the step back begins on the step after.
    EXPECT_EQ(game.run_until([&] { return p.shows(spr_player_move); }), 71);
    EXPECT_EQ(game.run_until([&] { return p.shows(spr_player_givepizza); }), 36);
    // Stepping back doesn't turn the player round: the door is still faced.
    EXPECT_EQ(p.xscale, -1);
    EXPECT_EQ(game.world.count(Kind::obj_costumer), 1);
}

TEST(Poses, ToppinsAreThrownAwayFromTheEndOfTheChain) {
    Playtest game(track(12));
    Globals& global = game.world.global;
    global.shroomfollow = global.sausagefollow = true;
    // The flags are set before the room is entered, and the pose is begun a step after that.
    game.world.go_to(Room::rm_blank);
    game.run(1).player().state = state_pizzathrow;

    // The second tap comes three steps after the first, while that throw is still going on, and
    // must not cost a second toppin.
    game.run(5).tap(grab).run(3).tap(grab);
    EXPECT_TRUE(global.shroomfollow);
    EXPECT_FALSE(global.sausagefollow || game.world.exists(Kind::obj_pizzakinsausage));
    // With the first throw long over, this tap gives up the last toppin and so ends the pose.
    game.run(100).tap(grab).run_until(state_normal);
    EXPECT_FALSE(global.shroomfollow);
    game.run_until([&] { return !game.world.exists(Kind::obj_toppinsacrifice); });
}

}  // namespace
}  // namespace draskel
