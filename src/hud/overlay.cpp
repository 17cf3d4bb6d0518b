/*
 * Draws the leader's portrait with its speed bar, the key slot and the clock, and measures the
 * corners of the HUD. The face comes from a table of conditions searched from the top, where the
 * first match wins. The two corner boxes feed see_through, which compares them with what lies in
 * the room and lowers the opacity. Nothing is kept between calls: animation and opacity arrive as
 * arguments.
 */
#include "hud/overlay.hpp"

#include "art/cast.hpp"
#include "art/faces.hpp"
#include "art/fonts.hpp"
#include "art/hud.hpp"
#include "art/passages.hpp"

namespace draskel {

namespace {

struct Face {
    bool (*when)(const World&, const obj_player&);
    Sprite draskel, glonk;  // a character with none skips the row
};

using W = const World&;
using P = const obj_player&;

// The first that holds is shown.
constexpr Face faces[] = {
    {[](W w, P) { return w.camera().shoving; }, spr_draskelHUD_shove, spr_glonkHUD_shove},
    {[](W, P p) { return p.shows(p.spr_knightdrasthunder); }, spr_draskelHUDthunder,
     spr_glonkHUD_thunder},
    {[](W, P p) {
         // The state's first picture is left out, so while it shows the search goes on to later
         // rows.
         return p.in(state_knightdras, state_knightdrasslopes) && !p.shows(p.spr_knightdrasstart);
     },
     spr_draskelHUDknight, spr_glonkHUD_knight},
    {[](W, P p) { return p.shows(p.spr_bombdrasend); }, spr_draskelHUDbombend, spr_glonkHUD_bomb},
    {[](W w, P p) {
         return w.exists(Kind::obj_itspizzatime) ||
                p.shows(p.spr_bombdrasintro, p.spr_bombdrasrunabouttoexplode, p.spr_bombdrasrun,
                        p.spr_fireass);
     },
     spr_draskelHUDscream, spr_glonkHUD_panic},
    {[](W w, P p) {
         // state_freefallland counts while the camera still shakes; once shake_mag is 0, later
         // rows decide.
         return p.in(state_Sjumpland) || (p.in(state_freefallland) && w.camera().shake_mag > 0);
     },
     spr_draskelHUDstun, spr_glonkHUD_groundpound},
    {[](W, P p) {
         return p.shows(p.spr_victory) || p.in(state_keyget, state_gottreasure) ||
                (p.in(state_bossintro) && p.shows(spr_player_levelcomplete));
     },
     spr_draskelHUDhappy, spr_glonkHUD_happy},
    {[](W, P p) { return p.shows(p.spr_machroll, p.spr_tumble); }, spr_draskelHUDrolling, {}},
    {[](W w, P) { return w.global.combo >= 3; }, spr_draskelHUDmenacing, spr_glonkHUD_menacing},
    {[](W, P p) {
         return p.in(state_mach1, state_freefallprep, state_freefall, state_tackle, state_Sjump,
                     state_Sjumpprep, state_grab, state_punch, state_backbreaker);
     },
     spr_draskelHUDmach1, spr_glonkHUD_mach1},
    {[](W, P p) {
         return p.in(state_mach2, state_climbwall, state_handstandjump, state_superslam) ||
                p.shows(p.spr_dive, p.spr_machslideboost);
     },
     spr_draskelHUDmach2, spr_glonkHUD_mach2},
    {[](W, P p) { return p.in(state_mach3) && p.shows(p.spr_crazyrun); }, spr_draskelHUDmach4,
     spr_glonkHUD_crazyrun},
    {[](W, P p) { return p.in(state_mach3) || p.shows(p.spr_mach3boost); }, spr_draskelHUDmach3,
     spr_glonkHUD_mach3},
    {[](W, P p) {
         return p.in(state_hurt, state_bombdras) || p.shows(p.spr_fireassend) ||
                (p.in(state_bossintro) && p.shows(spr_player_bossintro, p.spr_idle));
     },
     spr_draskelHUDhurt, spr_glonkHUD_hurt},
    {[](W, P p) { return p.angry; }, spr_draskelHUD3hp, spr_glonkHUD_angry},
    {[](W, P p) { return p.shows(p.spr_hurtidle, p.spr_hurtwalk); }, spr_draskelHUD1hp,
     spr_glonkHUD_lowhealth},
    {[](W w, P) { return clock_runs(w.global); }, spr_draskelHUDpanic, spr_glonkHUD_panic},
    {[](W, P p) { return p.shows(spr_shotgun_pullout); }, spr_draskelHUDmenacing,
     spr_glonkHUD_menacing},
};

// Row order is priority: in state_mach3 with a combo of 3, the menacing row beats the running ones
// below it. If no row holds, the face at rest is used.
Sprite face_of(const World& world, const obj_player& p) {
    for (const Face& face : faces) {
        const Sprite sprite = p.character == Character::draskel ? face.draskel : face.glonk;
        // The sprite is tested first, so Glonk in a roll passes over the rolling row and may still
        // match a later one, such as the combo.
        if (sprite && face.when(world, p)) return sprite;
    }
    return plain_face(p.character);
}

void draw_face(const World& world, Canvas& canvas, Real counter, const SpriteStyle& style) {
    const obj_player& leader = world.leader();
    if (leader.character != Character::vexo) {
        // The old leader's face stays put until the shove knocks it off.
        if (world.camera().shoving && counter < 3) {
            // The face drawn here is the other of the pair, the one that led before. It goes in
            // first, so the shove plays over it.
            const bool draskel = leader.character == Character::draskel;
            canvas.sprite(plain_face(draskel ? Character::glonk : Character::draskel), counter,
                          face_at.x, face_at.y, style);
        }
        canvas.sprite(face_of(world, leader), counter, face_at.x, face_at.y, style);
    }
    // This asks about player 1, not the leader, so with player 1 as vexo behind another leader
    // both faces are drawn.
    if (world.player1().character == Character::vexo) {
        canvas.sprite(spr_vexoHUD, counter, face_at.x, 60, style);
    }
}

void draw_speed_bar(const obj_player& p, Canvas& canvas, Real counter, const SpriteStyle& style) {
    constexpr Real speed_per_light = 2.4;
    const bool running = p.in(state_mach1, state_mach2, state_mach3, state_climbwall,
                              state_machslide, state_machroll, state_handstandjump);
    // A movespeed of 10 gives 10 / 2.4 = 4.17, so 4 lights. A negative speed counts as 0, and so
    // does any state not listed above.
    const int lights = running ? floor(max(p.movespeed, 0) / speed_per_light) : 0;
    // `lights` is also the frame, so a number past the last frame switches to the full bar, which
    // animates by `counter`. With 5 frames, a speed of 12.5 gives 5 lights and is full, as the
    // last frame is 4.
    const bool full = lights >= spr_speedbar.frames();
    canvas.sprite(full ? spr_speedbarmax : spr_speedbar, full ? counter : lights, face_at.x, 140,
                  style);
}

}  // namespace

Sprite plain_face(Character character) {
    return character == Character::draskel ? spr_draskelHUD : spr_glonkHUD_idle;
}

void draw_portrait(const World& world, Canvas& canvas, Real counter, Real alpha) {
    const obj_player& leader = world.leader();
    const bool playing = !world.player1().in(state_gameover);
    const SpriteStyle style = hud_style(alpha);
    canvas.begin_palette(leader.spr_palette, leader.paletteselect);
    if (world.player1().backupweapon) canvas.sprite(spr_shotgunbackup, counter, 50, 100, style);
    if (playing) draw_face(world, canvas, counter, style);
    // The palette ends here so that the speed bar below keeps its own colours.
    canvas.end_shader();
    if (playing) draw_speed_bar(leader, canvas, counter, style);
}

void draw_inventory(const World& world, Canvas& canvas, Real counter, Real alpha) {
    if (world.global.key_inv) canvas.sprite(spr_key, counter, 50, 30, hud_style(alpha));
    canvas.sprite(spr_inv, counter, 50, 30, hud_style(alpha));
}

namespace {

// What the player must see even under the HUD.
constexpr Kind shown_through[] = {
    Kind::obj_baddie,          Kind::obj_hurtbox,
    Kind::obj_pizzacutter1,    Kind::obj_pizzacutterthwomp1,
    Kind::obj_movingoutlet,    Kind::obj_beartrap,
    Kind::obj_bowlingball,     Kind::obj_boxcrusher,
    Kind::obj_grabbiehand,     Kind::obj_bomb,
    Kind::obj_pizzagoblinbomb, Kind::obj_boulder,
    Kind::obj_pizzakincheese,  Kind::obj_pizzakinpineapple,
    Kind::obj_pizzakinsausage, Kind::obj_pizzakinshroom,
    Kind::obj_pizzakintomato,  Kind::obj_pizzaboxunopen,
    Kind::obj_collect,         Kind::obj_bigcollect,
    Kind::obj_giantcollect,    Kind::obj_pizzaslice,
    Kind::obj_pizzacoin,       Kind::obj_key,
    Kind::obj_treasure,        Kind::obj_timeattackclock,
    Kind::obj_cowboyhatpickup,
};

// Pictures reach further than masks; the search looks this far round the corner.
constexpr int reach = 96;

Box placed(Sprite sprite, Point at) {
    return sprite.bounds().moved(static_cast<int>(at.x.value()), static_cast<int>(at.y.value()));
}

Box joined(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

// Made of the same sprites and positions as the drawing functions above use; moving one there
// means moving it here too. The resting face stands for all the others.
Box portrait_box() {
    return joined(joined(placed(spr_inv, {50, 30}), placed(spr_draskelHUD, face_at)),
                  placed(spr_speedbar, {face_at.x, 140}));
}

Box television_box() { return placed(spr_tvdefault, {832, 74}); }

Real see_through(const World& world, const Box& corner, Real alpha) {
    const Box view = world.view();
    // The corner is given in screen coordinates and things lie in room coordinates: with the
    // view's left at 1000, a corner at 30 is searched at 1030.
    const Box under = corner.moved(view.left, view.top);
    const Box near{under.left - reach, under.top - reach, under.right + reach,
                   under.bottom + reach};
    // The wide search finds candidates, and this test settles them by their pictures. Hidden
    // things don't dim the HUD.
    const auto lies_under = [&](const Instance& thing) {
        return thing.visible && thing.picture_box().overlaps(under);
    };
    for (const Kind kind : shown_through) {
        // An alpha already under a half is kept: 0.3 stays 0.3.
        if (world.any_in_box(near, kind, lies_under)) return min(alpha, 0.5);
    }
    return alpha;
}

void draw_clock(World& world, Canvas& canvas, int minutes, int seconds, Real y, Colour colour) {
    // Seconds are padded to two digits, 2 and 5 giving 2:05. They aren't carried into minutes, so
    // pass 0 to 59.
    const std::string text =
        std::to_string(minutes) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
    const Point tremble{world.random.real(-1, 1), world.random.real(-1, 1)};
    canvas.text(font_text, text, screen_width / 2 + tremble.x, y + tremble.y,
                {.align = Align::centre, .colour = colour});
}

}  // namespace draskel
