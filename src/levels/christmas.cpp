// The two sleighs, and the card that ends a run.
#include "levels/christmas.hpp"

#include "art/christmas.hpp"
#include "core/signals.hpp"
#include "engine/field_reader.hpp"
#include "hud/menus.hpp"
#include "hud/title_menu.hpp"
#include "levels/passages.hpp"
#include "player/characters.hpp"
#include "player/run_reset.hpp"
#include "sounds.hpp"

namespace draskel {

void obj_santasleight::step(World& world) {
    // Contact can last many steps. Setting the sprite and flags again changes nothing, and the
    // sound is started only if it isn't already playing.
    if (auto* file = world.first<obj_file1>(); file && touches(*file)) {
        sprite = spr_santasleightdras;
        file->visible = false;
        file->santaed = true;
        sound_unless_playing(world, sfx_santa1);
    }
    // The climb steepens by 0.05 a step: after 20 steps vsp has dropped by 1, while hsp stays at
    // 10.
    if (go) {
        hsp = 10;
        vsp -= 0.05;
    }
    x += hsp;
    y += vsp;
}

void obj_santasleight::draw(World& world, Canvas& canvas) { draw_as_draskel(world, canvas, *this); }

namespace {

// Crosses the sky. Over the present boxes it drops its sack, and Glonk with it.
struct obj_santasleight2 final : Instance {
    static constexpr Kind own_kind = Kind::obj_santasleight2;

    bool ok = false;  // only passing: it doesn't take the game along to the next room

    void configure(World&, FieldReader& fields) override { fields.read("ok", ok); }

    void step(World& world) override {
        if (x > 1200) {
            if (ok) return world.remove(*this);
            // x stays beyond 1200 while the screen fades, so without this check the fade would be
            // started again at each step.
            if (!fading(world)) fade_to(world, Room::Titlescreen);
        }
        x += 8;
        if (world.room() != Room::strongcold_miniboss) return;
        // With no present box left in this room there is nothing to drop, and the sleigh goes at
        // once.
        if (!world.exists(Kind::obj_presentbox)) return world.remove(*this);
        // The test is for equality and x moves by 8, so the start must lie a multiple of 8 from
        // the middle. In a room 960 wide, a start at -80 reaches 480 after 70 steps. As x then
        // moves on, the drop happens once.
        if (x == world.room_width() / 2) {
            sprite = spr_santasleightempty;
            world.spawn(Kind::obj_santaglonk, x, y);
        }
    }
};

struct obj_christmasendscreen final : Instance {
    static constexpr Kind own_kind = Kind::obj_christmasendscreen;

    void create(World&) override { alpha = 0; }

    void step(World& world) override {
        // Takes about 200 steps from 0 to 1. Until then the return below also keeps the jump key
        // from skipping the card.
        alpha = approach(alpha, 1, 0.005);
        if (alpha < 1) return;
        show_message(world, "MERRY XMAS BREAK!!", 2);
        if (world.player1().key_jump2) return_to_title(world);
    }

    static void return_to_title(World& world) {
        scr_soundeffect(world, sfx_collectbig);
        scr_playerreset(world);
        // State and door are set after scr_playerreset, so that the reset can't overwrite them.
        for (obj_player& p : world.players()) p.state = state_titlescreen;
        world.player1().targetDoor = Marker::A;
        world.go_to(Room::Realtitlescreen);
    }

    void draw(World&, Canvas& canvas) override {
        // The backdrop is needed only while the card is still see-through.
        if (alpha < 1) draw_menu_backdrop(canvas);
        canvas.instance(*this);
    }
};

}  // namespace

void add_christmas(KindTable& kinds) {
    kinds.add<obj_santasleight>({.sprite = spr_santasleight});
    kinds.add<obj_santasleight2>({.sprite = spr_santasleightdras, .depth = 2});
    kinds.add<obj_christmasendscreen>({.sprite = spr_christmasendscreen, .depth = menu_depth});
}

}  // namespace draskel
