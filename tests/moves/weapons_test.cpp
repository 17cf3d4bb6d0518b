/*
 * Tests picking up guns, firing them as either character, and buying from the weapon machine. A
 * gun in hand is the flag shotgunAnim, which the firing tests set directly, while the first test
 * earns it by grab dashes. Shots are followed by counting pellets in the world. Two tests enter
 * the room again to see that what was taken stays gone.
 */
#include "sounds.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

using namespace pad;

constexpr const char* legend = "legend.g = 'obj_shotgun'\nlegend.m = 'obj_weaponmachine'";

int pellets(const Playtest& game) { return game.world.count(Kind::obj_shotgunbullet); }

void dash_at_next_gun(Playtest& game) {
    // There has to be a gun left in the room, as the result is used without a check.
    const Instance& gun = *game.world.first(Kind::obj_shotgun);
    game.player().x = gun.x - 60;
    // The step after the tap lets the dash begin; the player is normal before it, so the wait
    // would otherwise end at once.
    game.run(1).tap(grab).run(1).run_until(state_normal);
}

TEST(Guns, AreTakenByAGrabDashUpToOneBackupAndStayGone) {
    Playtest game(track(3, {"g...........g...........g..........."}), legend);
    const obj_player& p = game.player();
    game.hold(right).run(40).release(right);
    // Walking over the first gun doesn't take it.
    EXPECT_FALSE(p.shotgunAnim);

    dash_at_next_gun(game);
    EXPECT_TRUE(p.shotgunAnim && !p.backupweapon);
    dash_at_next_gun(game);
    EXPECT_TRUE(p.backupweapon);
    dash_at_next_gun(game);
    game.world.go_to(Room::rm_blank);
    // The third gun was refused with a backup already held, so it alone is there when the room is
    // entered again.
    EXPECT_EQ(game.run(1).world.count(Kind::obj_shotgun), 1);
    EXPECT_EQ(game.heard(sfx_shotgunget), 1);
}

TEST(Guns, DraskelsThreePelletsGoThroughBlocksAndEndAtAWall) {
    Playtest game(track(2, {"x.x.#.x", "x.x.#.x"}));
    game.player().shotgunAnim = true;
    game.run(1).hold(up).tap(grab);
    EXPECT_EQ(pellets(game), 3);
    game.run_until([&] { return pellets(game) == 0; });
    // Of six blocks, the four before the wall are broken and the two behind it remain.
    EXPECT_EQ(game.world.count(Kind::obj_destructibles), 2);
    game.run_until(state_normal);

    game.release(up).hold(jump).run(10).tap(down);
    // Down in mid-air fires three pellets as well.
    EXPECT_EQ(pellets(game), 3);
}

TEST(Guns, APelletBreaksGlassFromAfar) {
    Playtest game(track(12, {"."}));
    obj_player& p = game.run(1).player();
    p.shotgunAnim = true;
    game.world.spawn(Kind::obj_glassblock, p.x + 200, p.y + 4);
    game.hold(up).tap(grab).run_until([&] { return pellets(game) == 0; });
    EXPECT_EQ(game.world.count(Kind::obj_glassblock), 0);
}

TEST(Guns, GlonksMinigunFiresOnTheMoveWhileTheKeyIsHeld) {
    // The room has no walls at its sides, so the pellets meet nothing and have to vanish by
    // themselves.
    Playtest game("\n.A" + std::string(60, '.') + "\n" + std::string(62, '#'));
    game.play_as(Character::glonk).player().shotgunAnim = true;
    // One step with the keys down isn't enough for a shot.
    EXPECT_EQ(pellets(game.run(1).hold(up, grab).run(1)), 0);
    EXPECT_GE(pellets(game.hold(right).run(50)), 3);
    EXPECT_EQ(game.player().hsp, 4);
    game.release_all().run_until(state_normal, 1);
    game.run_until([&] { return pellets(game) == 0; });
}

TEST(WeaponMachine, TakesFourCoinsOnceAndIsGoneForTheRun) {
    Playtest game(track(0, {"m", ".", ".", ".", ".", "."}), legend);
    Globals& global = game.world.global;
    global.vexochallenge = true;
    // One coin short of the price, so the first jump into the machine must change nothing.
    global.pizzacoin = 3;
    game.hold(jump).run(60).release(jump);
    EXPECT_EQ(global.pizzacoin, 3);

    global.pizzacoin = 9;
    game.run(1).hold(jump).run(100);
    // Nine less four: holding jump for 100 steps pays once.
    EXPECT_EQ(global.pizzacoin, 5);
    EXPECT_EQ(global.KAVOshotgunvexonumber, 1);
    game.world.go_to(Room::rm_blank);
    EXPECT_FALSE(game.run(1).world.exists(Kind::obj_weaponmachine));
}

}  // namespace
}  // namespace draskel
