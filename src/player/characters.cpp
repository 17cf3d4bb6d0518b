#include "player/characters.hpp"

#include "art/cast.hpp"

namespace draskel {

void scr_characterspr(obj_player& p) {
    const bool draskel = p.is_draskel();
#define SLOT(name, draskels, glonks) p.name = draskel ? (draskels) : (glonks);
#include "core/slots.def"
#undef SLOT
    p.spr_palette = draskel ? spr_draskelpalette : spr_glonkpalette;
    p.paletteselect = draskel ? 1 : 4;
}

}  // namespace draskel
