/*
 * Checks the hub: what its gates and signs show from the save file, what they grant for finished
 * levels, and what the dresser and the character cube do. hub_with puts the text of a save file
 * into storage before the game is built, so a test states past results as plain text and then
 * reads the screen, the television or the file. The small second room is there for a gate to lead
 * to.
 */
#include "art/hub.hpp"

#include "art/toppins.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

using namespace pad;

Playtest hub_with(std::string save_file) {
    Storage storage;
    // The file must be in storage before the game starts, since the storage is moved into it
    // below.
    storage.write("saveData.ini", std::move(save_file));
    return Playtest({{Room::hub_room1, R"(
        #............................#
        #............................#
        #............................#
        #............................#
        #............................#
        #.......r....................#
        #............................#
        #............................#
        #.A.........1.......d.....c..#
        ##############################)",
                      R"(
        [legend]
        1 = { kind = 'obj_startgate', to = 'ruin_1', level = 'ruin' }
        r = { kind = 'obj_ranksign', levelsign = 'ruin' }
        d = 'obj_dresser'
        c = 'obj_characterchangecube')"},
                     {Room::ruin_1, R"(
        #.....#
        #...A.#
        #######)"}},
                    std::move(storage));
}

// It walks to the right only, so targets have to be visited in the order they stand in: gate,
// dresser, cube. The two steps at the end let the player settle.
void walk_to(Playtest& game, Kind kind) {
    game.hold(right).run_until([&] { return game.world.meets(game.player(), kind); });
    game.release(right).run(2);
}

TEST(Hub, AGateShowsItsResultsToAVisitorAndAGameOverReturnsToIt) {
    Playtest game =
        hub_with("[Highscore]\nruin=4275\n[Secret]\nruin=3\n[Toppin]\nruin2=1\n[Ranks]\nruin=b\n");
    EXPECT_FALSE(game.run(2).reads("4275"));
    EXPECT_TRUE(game.drawn(spr_ranksign));
    // The rank b in the file shows as frame 2 of the sign.
    EXPECT_EQ(game.world.first(Kind::obj_ranksign)->frame, 2);

    walk_to(game, Kind::obj_startgate);
    EXPECT_TRUE(game.run(20).reads("4275") && game.reads("3 OF 6 SECRET"));
    EXPECT_TRUE(game.reads("THE ANCIENT CHEESE"));
    // The file has ruin2 but no ruin1, so the second toppin is shown as found and the first as
    // still missing.
    EXPECT_TRUE(game.drawn(spr_pizzakincheese) && game.drawn(spr_pizzakinshroom_pause));

    const Real x = game.player().x;
    game.tap(up).run_until([&] { return game.world.room() == Room::ruin_1; });
    // The player must be through with entering before his health is taken away.
    game.run_until(state_normal);
    game.world.global.playerhealth = 0;
    game.run_until([&] { return game.world.room() == Room::hub_room1; });
    EXPECT_EQ(game.player().x, x);
}

TEST(Hub, AGateNamesItsLevelToWhoeverIsWithin50PixelsOfIt) {
    Playtest game = hub_with("");
    const Box gate = game.world.first(Kind::obj_startgate)->bbox();
    obj_player& p = game.player();
    const auto named_now = [&] {
        const obj_tv& tv = game.world.tv();
        return tv.showtext && tv.message == "THE ANCIENT CHEESE";
    };
    // The distance is a straight line between the boxes: 30 across and 30 up is about 42 pixels
    // and counts as near, while 38 and 38 is about 54 and does not, though each part alone is
    // under 50.
    const struct {
        int across, up;
        bool named;
    } cases[] = {{45, 0, true}, {55, 0, false}, {30, 30, true}, {38, 38, false}};
    for (const auto& [across, up, named] : cases) {
        // Each case starts far from the gate, so a name left over from the case before would be
        // noticed.
        p.x = 64;
        game.run(3);
        EXPECT_FALSE(named_now());
        const Box body = p.bbox();
        // This puts the player's left edge the given distance right of the gate. Here up is the
        // height from the table and not the button: his feet go that far above the gate's top, or
        // level with its bottom when it is 0.
        p.x += gate.right + across - body.left;
        p.y += (up ? gate.top - up : gate.bottom) - body.bottom;
        game.run(1);
        EXPECT_EQ(named_now(), named) << across << "," << up;
    }
}

TEST(Hub, GatesGrantWhatAllThreeLevelsHaveEarned) {
    // For two levels, "Ranks" and "=s" give the header [Ranks] with medieval=s and ruin=s under
    // it. The dungeon is left out, so nothing may be granted.
    const auto all_three = [](const std::string& section, const std::string& rest, int levels) {
        std::string text = "[" + section + "]\n";
        const char* names[] = {"medieval", "ruin", "dungeon"};
        for (int level = 0; level < levels; ++level) text += names[level] + rest + "\n";
        return text;
    };
    for (const int levels : {2, 3}) {
        std::string file = all_three("Ranks", "=s", levels) + all_three("Secret", "=6", levels) +
                           all_three("Treasure", "=1", levels);
        for (const char* toppin : {"1=1", "2=1", "3=1", "4=1", "5=1"}) {
            // Each call writes its own [Toppin] header, so the section occurs five times in the
            // file and its entries have to be read together.
            file += all_three("Toppin", toppin, levels);
        }
        Playtest game = hub_with(file);
        for (const char* key : {"srank", "secret", "treasure", "toppin"}) {
            EXPECT_EQ(game.run(2).world.save().number("KAVO2019", key, 0), levels == 3) << key;
        }
        EXPECT_EQ(game.world.global.KAVOtoppin, levels == 3);
    }
}

TEST(Hub, TheDresserCyclesSixOutfitsAndTheCubeWaitsForTheColdLevel) {
    Playtest fresh = hub_with("");
    EXPECT_FALSE(fresh.run(1).drawn(spr_ranksign) || fresh.drawn(spr_characterchangecube));
    walk_to(fresh, Kind::obj_dresser);
    // The player starts in outfit 1, so six presses go through the others and wrap round to it.
    for (const int outfit : {2, 3, 4, 5, 6, 1}) {
        EXPECT_EQ(fresh.tap(up).run(1).player().paletteselect, outfit);
    }

    // The lowest letter, d, is enough to bring out the cube. Touching it changes the character and
    // uses it up.
    Playtest veteran = hub_with("[Ranks]\nstrongcold=d\n");
    veteran.hold(right).run_until([&] { return veteran.player().character == Character::glonk; });
    EXPECT_FALSE(veteran.world.exists(Kind::obj_characterchangecube));
    veteran.release(right).run_until(state_normal);
}

}  // namespace
}  // namespace draskel
