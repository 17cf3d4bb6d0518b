/*
 * Throws seeded random keys at both characters on one crowded map. mash() changes the keys, run()
 * plays a stretch with them, and after each stretch the player must not be inside anything solid.
 * At the end all keys are let go, and the player has to get back to an ordinary state by itself.
 */
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

constexpr const char* playground = R"(
    ##############################################################
    #............................................................#
    #............................................................#
    #..........xxxx...............................====...........#
    #......................#####T####............................#
    #....====...................H.......................e........#
    #...........................H..........#####......#####......#
    #...........................H................................#
    #\..................XX......H.......................####..../#
    ##\.A..e....g...^...XX......H...e....//##\\....x...........//#
    ########<<<<###########################################>>#####
)";

void mash(Playtest& game, Random& hands) {
    for (const int key : {left, right, up, down, jump, grab, taunt, dash}) {
        // Right and dash are held three times in four, so that the player picks up speed and
        // crosses the map; taunt comes once in twenty, the rest once in four.
        const bool leaned_on = key == right || key == dash;
        if (hands.chance(leaned_on ? 3 : 1, key == taunt ? 20 : 4)) {
            game.hold(key);
        } else {
            game.release(key);
        }
    }
}

TEST(Mashing, NeverWedgesThePlayerOrLeavesItInAStateWithNoWayOut) {
    const Playtest start(playground, "legend.e = 'obj_cheeseslime'\nlegend.g = 'obj_shotgun'");
    for (int seed = 0; seed < 20; ++seed) {
        // Each seed plays on its own copy of the same start, so a failure does not depend on the
        // seeds before it.
        Playtest game = start;
        const obj_player& p =
            game.play_as(seed % 2 ? Character::glonk : Character::draskel).player();
        Random hands(seed);
        for (int burst = 0; burst < 150; ++burst) {
            mash(game, hands);
            game.run(hands.whole(1, 30));
            ASSERT_FALSE(
                game.world.in_box(crouch_mask.moved(round(p.x), round(p.y)), Kind::obj_solid))
                << "seed " << seed;
        }
        game.release_all().run_until(
            [&] { return p.in(state_normal, state_crouch, state_ladder, state_grab); });
    }
}

}  // namespace
}  // namespace draskel
