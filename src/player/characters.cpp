#include "player/characters.hpp"

#include "art/cast.hpp"
#include "core/world.hpp"
#include "engine/canvas.hpp"

namespace draskel {

void scr_characterspr(obj_player& p) {
    const bool draskel = p.is_draskel();
#define SLOT(name, draskels, glonks) p.name = draskel ? (draskels) : (glonks);
#include "core/slots.def"
#undef SLOT
    p.spr_palette = draskel ? spr_draspalette : spr_glonkpalette;
    p.paletteselect = draskel ? 1 : 4;
}

void draw_as_draskel(const World& world, Canvas& canvas, const Instance& picture) {
    canvas.begin_palette(spr_draspalette, world.player1().paletteselect);
    canvas.instance(picture);
    canvas.end_shader();
}

}  // namespace draskel
