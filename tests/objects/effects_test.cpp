/*
 * Checks short-lived visuals and room ambience by stepping the game and looking at instances,
 * layers and the list of draw commands. Most cases stand a player in the closed cellar, spawn one
 * thing and time how long it lasts or when it appears. The top speed case instead reads the
 * drawing order through world_drawn, since a later command is painted over an earlier one. Yard is
 * used where a room must be entered again, Playtest elsewhere.
 */
#include <algorithm>

#include "moves/forms.hpp"
#include "objects/particles.hpp"
#include "objects/yard.hpp"
#include "player/characters.hpp"
#include "support/track.hpp"

namespace draskel {
namespace {

constexpr std::string_view cellar = R"(
    ##########
    #........#
    #........#
    #........#
    #.A......#
    ##########)";

// The first step moves nothing, as a speed below one pixel has no whole pixel to give. The speed
// then grows by 0.4 until it passes its limit and is not cut back to it: 0.5 plus 29 times 0.4 is
// 12.1.
TEST(Particles, FallByWholePixelsUpToATopSpeed) {
    Body piece;
    piece.vsp = 0.5;
    piece.grav = 0.4;
    fly(piece);
    EXPECT_EQ(piece.y, 0);

    for (int step = 0; step < 100; ++step) fly(piece);
    EXPECT_EQ(piece.vsp, 12.1);
}

TEST(Particles, ArmourFliesBackwardsPieceByPieceAndThroughTheWalls) {
    Playtest game(cellar);
    // Facing left makes backwards mean right, so the pieces need a positive hsp.
    game.player().xscale = -1;
    shed_armour(game.world, game.player());
    // Serves as the expected picture of the next piece and, after the loop, as the number of
    // pieces. The six must come in order, with frames 0 to 5.
    int frame = 0;
    for (const Body& piece : game.run(2).world.all<Body>(Kind::obj_knightdebris)) {
        EXPECT_GE(piece.hsp, 4);
        EXPECT_EQ(piece.frame, frame++);
    }
    EXPECT_EQ(frame, 6);
    game.run_until_gone(Kind::obj_parentparticle, 90);
}

// Players keep one of a sort at a time, so one that stayed would be the last they ever made.
TEST(Effects, EveryOneGoesByItselfAroundAStandingPlayer) {
    Playtest game(cellar);
    std::vector<Kind> made;
    for (std::size_t index = 0; index < game.world.kinds().size(); ++index) {
        const KindInfo& info = game.world.kinds()[static_cast<Kind>(index)];
        // Kinds are picked by name, so a new effect is covered without a change here as long as
        // its name ends in "effect" or contains "cloud".
        if (info.name.ends_with("effect") || info.name.find("cloud") != std::string_view::npos) {
            // Keeps the kind that the spawned instance reports, so the check below asks about what
            // was really made.
            made.push_back(game.world.spawn(info.lineage.front(), 100, 100).kind);
        }
    }
    game.run(30);
    for (const Kind kind : made) {
        EXPECT_FALSE(game.world.exists(kind)) << game.world.kinds()[kind].name;
    }
}

// What was drawn in the world in the last step, each with whether the hit flash drew it.
std::vector<std::pair<DrawSprite, bool>> world_drawn(const Playtest& game) {
    std::vector<std::pair<DrawSprite, bool>> drawn;
    bool flashing = false;
    for (const DrawCommand& command : game.world.output().picture.world) {
        if (const auto* shader = std::get_if<SetShader>(&command)) {
            // A shader stays in force for the sprites after it until another SetShader comes, so
            // the flag is carried from command to command. Sprites before the first one count as
            // not flashed.
            flashing = shader->shader == Shader::shd_hit;
        } else if (const auto* sprite = std::get_if<DrawSprite>(&command)) {
            drawn.emplace_back(*sprite, flashing);
        }
    }
    return drawn;
}

// At speed the eye must stay on the runner and on what lies ahead: the trail fades as it ages and
// lies behind foes and prizes, and the flash lets the runner show through.
TEST(Effects, TheWakeOfTopSpeedLiesFaintBehindFoesAndPrizes) {
    Playtest game(track(150));
    const obj_player& p = game.player();
    game.hold(pad::right, pad::dash).run_until(state_mach3);
    game.run(1);
    // Without this the loop could pass by never meeting a flashed drawing of the player.
    bool flash_seen = false;
    for (const auto& [drawing, flashed] : world_drawn(game)) {
        if (drawing.sprite != in_character(p, p.sprite) || !flashed) continue;
        EXPECT_LT(drawing.alpha, 1);
        flash_seen = true;
    }
    EXPECT_TRUE(flash_seen);

    game.run(12);
    // Slime and prize are put 150 and 250 pixels behind the runner, in the stretch where the trail
    // lies, so that their places in the drawing order can be compared.
    const Instance& slime = game.world.spawn(Kind::obj_cheeseslime, p.x - 150, p.y);
    const Sprite prize_look = game.world.spawn(Kind::obj_collect, p.x - 250, p.y).sprite;
    std::vector<float> trail;
    // Places in the drawing order. As they start at 0, a foe or prize that was never drawn fails
    // the comparisons below, since no index is less than 0.
    std::size_t foe = 0, prize = 0, last_of_trail = 0;
    game.run_until([&] {
        // The condition takes a step of its own, so the drawings it reads are fresh. The trail is
        // gathered anew for that step, until at least two of its images are on show together.
        game.run(1);
        trail.clear();
        const auto drawn = world_drawn(game);
        for (std::size_t at = 0; at < drawn.size(); ++at) {
            const DrawSprite& sprite = drawn[at].first;
            if (sprite.sprite == slime.sprite) foe = at;
            if (sprite.sprite == prize_look) prize = at;
            // Part of the trail is what was drawn by the flash shader and tinted. A flashed
            // drawing left white does not count.
            if (drawn[at].second && sprite.blend != colours::white) {
                trail.push_back(sprite.alpha);
                last_of_trail = at;
            }
        }
        return trail.size() >= 2;
    });

    EXPECT_LT(last_of_trail, foe);
    EXPECT_LT(last_of_trail, prize);
    EXPECT_TRUE(std::ranges::is_sorted(trail)) << "the oldest, drawn first, is the faintest";
    // Sorting alone would accept a trail of one even strength, so the ends must differ too.
    EXPECT_LT(trail.front(), trail.back());
    EXPECT_LE(trail.back(), 0.3f);
}

TEST(Effects, TheDefeatFlashLastsTwoHundredSteps) {
    Playtest game(cellar);
    game.world.spawn(Kind::obj_bossdefeatflash, 0, 0);
    EXPECT_EQ(game.run_until_gone(Kind::obj_bossdefeatflash), 200);
}

TEST(Ambience, DebrisRainsOnlyWhileTheEscapeRuns) {
    Playtest game(cellar);
    game.world.spawn(Kind::obj_panicdebris, 0, 0);
    EXPECT_EQ(game.run(20).world.count(Kind::obj_debris), 0);

    game.world.global.panic = true;
    EXPECT_EQ(game.run_until_there_is(Kind::obj_debris), 6);
    // Pieces already falling may finish. After 90 steps none is left and no new one has come.
    game.world.global.panic = false;
    EXPECT_EQ(game.run(90).world.count(Kind::obj_debris), 0);
}

TEST(Ambience, TheSkyIsRedInRoomsEnteredDuringTheEscape) {
    Yard game(cellar, "theme = 'desert'\nplace = [{ kind = 'obj_panicdebris', cell = [1, 1] }]");
    // The layer is looked up at each call, because entering the room again may replace it. The
    // first check shows that panic alone does not change a sky already in place.
    const auto sky = [&] { return game.world.layer("Backgrounds_1")->pictures[0].sprite.name(); };
    game.global().panic = true;
    game.run(5);
    EXPECT_EQ(sky(), "spr_desert_sky");
    game.enter_again();
    EXPECT_EQ(sky(), "spr_desert_sky_escape");
}

TEST(Ambience, ADripSwellsFallsAndEndsOnTheFloor) {
    Playtest game(cellar);
    // The drip is followed by its id, as its instance ends during the test and must be looked up
    // only while it exists.
    const Id drip = game.world.spawn(Kind::obj_drip, 200, 32).id;
    EXPECT_EQ(game.run(20).world.find(drip)->y, 32);
    Real lowest;
    game.run_until([&] {
        // Overwritten at each check, so what remains is the height at which the drip was last
        // seen.
        if (game.world.exists(drip)) lowest = game.world.find(drip)->y;
        return !game.world.exists(drip);
    });
    EXPECT_EQ(lowest, 142);
}

TEST(Ambience, TheSkyFadesOutByDayAndBackByNight) {
    Playtest game(cellar);
    game.world.layers().push_back({.name = "Backgrounds_1"});
    game.world.spawn(Kind::obj_daynight, 0, 0);
    // Steps add up from row to row: full at 100, half at 105, gone at 300, half again at 305 and
    // full at 400. Both fades start on a multiple of 100 and lose or gain half in five steps.
    const std::pair<int, Real> course[] = {{100, 1}, {5, 0.5}, {195, 0}, {5, 0.5}, {95, 1}};
    for (const auto& [steps, alpha] : course) {
        EXPECT_EQ(game.run(steps).world.layer("Backgrounds_1")->alpha, alpha);
    }
}

}  // namespace
}  // namespace draskel
