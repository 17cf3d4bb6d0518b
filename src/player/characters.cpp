#include "player/characters.hpp"

#include "art/cast.hpp"
#include "core/footing.hpp"
#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {
namespace {

struct Pose {
    Sprite draskels, glonks;
};

// The slots, and then the poses that the rules know by Draskel's sprite alone.
constexpr Pose poses[] = {
#define SLOT(name, draskels, glonks) {draskels, glonks},
#include "core/slots.def"
#undef SLOT
    {spr_player_machhit, spr_playerN_machhit},
    {spr_player_stunned, spr_playerN_stunned},
    {spr_player_caught, spr_playerN_caught},
    {spr_player_idlevomit, spr_playerN_idlevomit},
    {spr_player_idlevomitblood, spr_playerN_idlevomitblood},
    {spr_player_firemouthintro, spr_playerN_firemouthintro},
    {spr_player_firemouth, spr_playerN_firemouth},
    {spr_player_firemouthshoot, spr_playerN_firemouthshoot},
    {spr_player_firemouthend, spr_playerN_firemouthend},
    {spr_player_hang, spr_playerN_hang},
    {spr_player_hangslide, spr_playerN_hangslide},
    {spr_player_grind, spr_playerN_grind},
    {spr_player_skateboard, spr_playerN_skateboard},
    {spr_player_washingmount, spr_playerN_washingmount},
    {spr_player_washingride, spr_playerN_washingride},
    {spr_player_levelcomplete, spr_playerN_levelcomplete},
    {spr_player_phoneidle, spr_playerN_phoneidle},
    {spr_player_knock, spr_playerN_knock},
    {spr_player_givepizza, spr_playerN_givepizza},
    {spr_player_pizzathrow, spr_playerN_pizzathrow},
    {spr_player_pizzathrow2, spr_playerN_pizzathrow2},
    {spr_player_pizzathrow3, spr_playerN_pizzathrow3},
    {spr_player_ufotransition, spr_playerN_ufotransition},
    {spr_pizzaportalend, spr_playerN_portalend},
    {spr_pizzaportalentrancestart, spr_playerN_portalentrancestart},
};

// The poses that run, walk or slide along the ground, and so lean with a slope under them. Jumps,
// blows, hurts and scenes stand upright wherever they are, and so does the knight's sled, whose
// drawing leans already.
bool goes_along_the_ground(const obj_player& p) {
    if (p.angle != 0) return false;
    if (p.in(state_normal, state_knightdras, state_bombdras, state_boxxeddras, state_cheesedras,
             state_barrelnormal)) {
        return p.hsp != 0;
    }
    return p.in(state_mach1, state_mach2, state_mach3, state_machslide, state_crouchslide,
                state_handstandjump, state_tacklecharge, state_slipnslide, state_skateboard,
                state_barrelmach1, state_barrelslipnslide);
}

}  // namespace

void scr_characterspr(obj_player& p) {
    const bool draskel = p.is_draskel();
#define SLOT(name, draskels, glonks) p.name = draskel ? (draskels) : (glonks);
#include "core/slots.def"
#undef SLOT
    p.spr_palette = draskel ? spr_draspalette : spr_glonkpalette;
    p.paletteselect = draskel ? 1 : 4;
}

Sprite in_character(const obj_player& p, Sprite sprite) {
    for (const auto& [draskels, glonks] : poses) {
        if (sprite == draskels || sprite == glonks) return p.is_draskel() ? draskels : glonks;
    }
    return sprite;
}

const Footing& figure_footing(const World& world, obj_player& p) {
    step_footing(world, p, p.footing, goes_along_the_ground(p));
    return p.footing;
}

void draw_as_draskel(const World& world, Canvas& canvas, const Instance& picture) {
    canvas.begin_palette(spr_draspalette, world.player1().paletteselect);
    canvas.instance(picture);
    canvas.end_shader();
}

}  // namespace draskel
