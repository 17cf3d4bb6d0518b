// Dust, flashes and speed lines: what plays once on the spot, and what clings to a player.
#include "art/effects.hpp"

#include "core/footing.hpp"
#include "core/signals.hpp"
#include "player/characters.hpp"

namespace draskel {

namespace {

constexpr int over_players = -10;

struct OneShot : Instance {
    bool faces_like_player1;
    Real opacity;

    OneShot(bool faces_like_player1, Real opacity)
        : faces_like_player1(faces_like_player1), opacity(opacity) {}

    void create(World& world) override {
        if (faces_like_player1) image_xscale = world.player1().xscale;
    }
    void animation_end(World& world) override { world.remove(*this); }

    void draw(World&, Canvas& canvas) override {
        SpriteStyle style = style_of(*this);
        style.alpha *= opacity;
        canvas.sprite(sprite, frame, x, y, style);
    }
};

// Each plays at its sprite's own speed. Dust is left behind, in the wake; what marks a hit is
// drawn over the players.
struct OneShotKind {
    Kind kind;
    Sprite sprite;
    int depth = wake_depth;
    bool faces_like_player1 = false;
    Real opacity = 1;
};

constexpr Real faint = 0.55;

constexpr OneShotKind one_shots[] = {
    {Kind::obj_cloudeffect, spr_cloudeffect, -1},
    {Kind::obj_landcloud, spr_landcloud},
    {Kind::obj_jumpdust, spr_jumpdust},
    {Kind::obj_dashcloud, spr_dashcloud},
    {Kind::obj_dashcloud2, spr_dashcloud2},
    {Kind::obj_slidecloud, spr_slidecloud},
    {Kind::obj_superdashcloud, spr_superdashcloud, wake_depth, true},
    {Kind::obj_highjumpcloud1, spr_highjumpcloud1, wake_depth, true},
    {Kind::obj_highjumpcloud2, spr_highjumpcloud2},
    {Kind::obj_pogoeffect, spr_pogoeffect, -1, true},
    {Kind::obj_punchdust, spr_punchdust, -1},
    {Kind::obj_explosioneffect, spr_explosioneffect, -1},
    // The puffs that top speed and flying corpses trail.
    {Kind::obj_machalleffect, spr_machalleffect, wake_depth, false, faint},
    {Kind::obj_mach2effect, spr_mach2effect},
    {Kind::obj_bangeffect, spr_bangeffect, -1},
    {Kind::obj_spikehurteffect, spr_spikehurteffect, -1},
    {Kind::obj_pizzaportalfade, spr_pizzaportalfade, -1},
    {Kind::obj_bumpeffect, spr_bumpeffect, over_players},
    {Kind::obj_stompeffect, spr_stompeffect, over_players},
    {Kind::obj_pistoleffect, spr_pistoleffect, over_players},
    {Kind::obj_balloonpop, spr_balloonpop, over_players},
    {Kind::obj_bulletimpact, spr_bulletimpact, over_players},
    {Kind::obj_keyeffect, spr_keyeffect, -1},
};

struct ClingingKind {
    Kind kind;
    Sprite sprite;
    int depth;
    bool (*lasts)(const World&, const obj_player&);
    bool always_player1 = false;
    bool turns = true;
};

constexpr ClingingKind clinging_kinds[] = {
    {Kind::obj_speedlines, spr_speedlines, -1,
     [](const World&, const obj_player& p) { return p.in(state_mach2) && p.movespeed > 7; }},
    {Kind::obj_chargeeffect, spr_chargeeffect, over_players,
     [](const World&, const obj_player& p) { return p.in(state_mach3); }},
    {Kind::obj_angrycloud, spr_angrycloud, -1,
     [](const World&, const obj_player& p) { return p.in(state_normal) && p.angry; }},
    {.kind = Kind::obj_sweat,
     .sprite = spr_sweat,
     .depth = over_players,
     .lasts =
         [](const World& world, const obj_player& p) {
             return p.in(state_normal) && world.global.playerhealth == 1;
         },
     .always_player1 = true},
    {.kind = Kind::obj_superslameffect,
     .sprite = spr_superslameffect,
     .depth = over_players,
     .lasts = [](const World&, const obj_player& p) { return p.in(state_freefall); },
     .always_player1 = true,
     .turns = false},
    {.kind = Kind::obj_grindeffect,
     .sprite = spr_grindeffect,
     .depth = over_players,
     .lasts = [](const World&, const obj_player& p) { return p.in(state_grind); },
     .always_player1 = true,
     .turns = false},
};

struct Clinging : Attachment {
    const ClingingKind* rules;

    explicit Clinging(const ClingingKind& rules) : rules(&rules) {}

    void create(World& world) override { image_xscale = world.player1().xscale; }

    void step(World& world) override {
        const obj_player& p = rules->always_player1 ? world.player1() : player(world);
        x = p.x;
        y = p.y;
        if (rules->turns) image_xscale = p.xscale;
        if (!rules->lasts(world, p)) world.remove(*this);
    }

    // With the figure, wherever its feet are drawn.
    void draw(World& world, Canvas& canvas) override {
        obj_player& p = rules->always_player1 ? world.player1() : player(world);
        const Stance shown = stance(x, y, figure_footing(world, p), style_of(*this));
        canvas.sprite(sprite, frame, shown.x, shown.y, shown.style);
    }
};

// Left on the spot by a runner at top speed.
struct RunFlame : Attachment {
    void step(World& world) override {
        image_xscale = player(world).xscale;
        if (player(world).movespeed <= 12) world.remove(*this);
    }
    void animation_end(World& world) override { world.remove(*this); }
};

struct obj_chainsaweffect : Instance {
    static constexpr Kind own_kind = Kind::obj_chainsaweffect;

    void step(World& world) override {
        const obj_player& p = world.player1();
        const bool pogo = p.in(state_chainsawpogo);
        image_xscale = p.xscale;
        x = pogo ? p.x - 20 * p.image_xscale : p.x;
        y = pogo ? p.y + 30 : p.y;
        if (!pogo && !p.in(state_chainsaw)) world.remove(*this);
    }
};

struct obj_taunteffect : Instance {
    static constexpr Kind own_kind = Kind::obj_taunteffect;

    void animation_end(World& world) override {
        const obj_player& p = world.player1();
        if (p.character == Character::vexo) return;
        hold_last_frame();
        const bool lingers =
            p.character == Character::glonk && p.in(state_backbreaker) && p.frame >= 18;
        if (!lingers) world.remove(*this);
    }
};

struct obj_bossdefeatflash : Instance {
    static constexpr Kind own_kind = Kind::obj_bossdefeatflash;

    Real fadealpha = 1;

    void step(World& world) override {
        fadealpha -= 0.005;
        if (fadealpha == 0) world.remove(*this);
    }
    void draw(World&, Canvas& canvas) override { canvas.cover(colours::white, fadealpha); }
};

}  // namespace

void add_effects(KindTable& kinds) {
    for (const OneShotKind& row : one_shots) {
        kinds.add(row.kind, OneShot(row.faces_like_player1, row.opacity),
                  {.sprite = row.sprite, .depth = row.depth});
    }
    for (const ClingingKind& row : clinging_kinds) {
        kinds.add(row.kind, Clinging(row), {.sprite = row.sprite, .depth = row.depth});
    }
    kinds.add(Kind::obj_crazyruneffect, RunFlame{},
              {.sprite = spr_crazyruneffect, .depth = wake_depth});
    kinds.add(Kind::obj_crazyrunothereffect, RunFlame{},
              {.sprite = spr_crazyrunothereffect, .depth = wake_depth});
    kinds.add<obj_chainsaweffect>({.sprite = spr_chainsaweffect, .depth = over_players});
    kinds.add<obj_taunteffect>({.sprite = spr_taunteffect, .depth = 1});
    kinds.add<obj_bossdefeatflash>({.depth = -200});
}

}  // namespace draskel
