/*
 * Puts one gauge at a time into a small test level, sets the globals it reads, runs some steps and
 * looks at what is drawn. The style meter also changes those globals, so its test checks them
 * along with the text.
 */
#include "art/bosses.hpp"
#include "art/collectibles.hpp"
#include "core/enemy.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

TEST(StyleMeter, MovesBetweenTiersAndDrainsOnlyWithoutACombo) {
    struct Case {
        int tier;
        Real style;
        bool combo;
        int steps, tier_after;
        Real style_after;
        std::string_view text;
    };
    // A tier is 55 wide: 90 leaves tier 0 and carries 35 over, while the top tier stops at 55.
    // Draining below zero falls to the tier beneath, near its top, but tier 0 stays at 0.
    for (const Case& c :
         {Case{0, 90, true, 1, 1, 35, "35"}, Case{4, 90, true, 9, 4, 55, "55"},
          Case{2, 0.25, false, 3, 1, 54.5, "54.50"}, Case{0, 1, false, 9, 0, 0, "0"}}) {
        Playtest game(track(10));
        Globals& global = game.world.global;
        game.world.spawn(Kind::obj_stylebar, 0, 0);
        global.stylethreshold = c.tier;
        global.style = c.style;
        global.combotime = c.combo ? 60 : 0;
        game.run(c.steps);
        EXPECT_EQ(global.stylethreshold, c.tier_after);
        EXPECT_EQ(global.style, c.style_after);
        EXPECT_TRUE(game.reads(c.text)) << c.text;
    }
}

TEST(CoinCounter, ShowsForAWhileAfterACoinAndAlwaysNearAWeaponMachine) {
    Playtest game(track(10));
    game.world.global.pizzacoin = 36;
    EXPECT_FALSE(game.run(5).drawn(spr_pizzacoin));

    game.world.spawn(Kind::obj_pizzacoin, game.player().x, game.player().y);
    // The coin lies on the player and makes 37 of 36. The counter stays for 51 steps, so the 100
    // steps beside the machine go well past that.
    EXPECT_TRUE(game.run(51).reads("37"));
    EXPECT_FALSE(game.run(1).reads("37"));

    game.world.spawn(Kind::obj_weaponmachine, 300, 40);
    EXPECT_TRUE(game.run(100).reads("37"));
}

TEST(BossBar, TheFaceTellsHowTheFightStands) {
    struct Case {
        int health;
        State boss, player;
        Sprite face;
    };
    for (const Case& c : {Case{4, state_idle, state_normal, spr_bossface_smug},
                          Case{3, state_idle, state_normal, spr_bossface_battered},
                          Case{0, state_stun, state_normal, spr_bossface_stunned},
                          Case{3, state_stun, state_hurt, spr_bossface_gloating}}) {
        Playtest game(track(20));
        game.world.spawn(Kind::obj_bosshealth, 0, 0);
        // The face is not drawn before there is a boss in the room.
        EXPECT_FALSE(game.run(1).drawn(spr_bossface_smug));

        // The last case has both a stunned boss and a hurt player, and the player's hurt decides
        // the face.
        game.world.spawn<obj_baddie>(Kind::obj_glonkcrusher, 500, track_y).state = c.boss;
        game.world.global.bosshealth = c.health;
        game.player().state = c.player;
        EXPECT_TRUE(game.run(1).drawn(c.face)) << c.face.name();
        EXPECT_EQ(game.drawn(spr_pizzahealthbar), c.health > 0);
    }
}

}  // namespace
}  // namespace draskel
