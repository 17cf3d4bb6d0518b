/*
 * Turns the player into glonk and goes through all_sprites(), keeping those that
 * shows_draskels_figure() accepts. For each, in_character() names the replacement, whose palette
 * and length are checked before the pose is played and the drawing examined.
 */
#include "player/characters.hpp"

#include "art/cast.hpp"
#include "support/playtest.hpp"

namespace draskel {
namespace {

// Barrel, box and cheese show only eyes and boots.
bool shows_draskels_figure(Sprite sprite) {
    const std::string_view name = sprite.name();
    if (name.starts_with("spr_player_barrel") || sprite == spr_player_cheeseball) return false;
    return name.starts_with("spr_player_") || sprite == spr_pizzaportalend ||
           sprite == spr_pizzaportalentrancestart;
}

// Includes the slot table with SLOT defined as a comparison, so its new rows count here too.
bool has_slot(Sprite sprite) {
#define SLOT(name, draskels, glonks) \
    if (sprite == (draskels)) return true;
#include "core/slots.def"
#undef SLOT
    return false;
}

TEST(Glonk, IsNeverDrawnAsDraskel) {
    Playtest game(R"(
        #.....#
        #.....#
        #..A..#
        #######)");
    game.play_as(Character::glonk).run(30);
    obj_player& p = game.player();
    for (const Sprite pose : all_sprites()) {
        if (!shows_draskels_figure(pose)) continue;
        SCOPED_TRACE(pose.name());
        const Sprite his_own = in_character(p, pose);
        EXPECT_EQ(his_own->palette, spr_glonkpalette.operator->());
        // Only a pose with a slot may be replaced by a sprite of another length.
        EXPECT_TRUE(has_slot(pose) || his_own.frames() == pose.frames());

        // The portal's state leaves the sprite alone.
        p.state = state_portal;
        p.play(pose, 0);
        p.flash = true;
        game.run(1);
        // The swap is made in drawing alone: p.sprite still holds the pose.
        EXPECT_EQ(p.sprite, pose);
        EXPECT_TRUE(game.drawn(his_own));
        EXPECT_FALSE(game.drawn(pose));
    }
}

}  // namespace
}  // namespace draskel
