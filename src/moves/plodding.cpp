/*
 * A jump takes two calls on different steps: wind_up_jump starts the crouch, and take_off launches
 * only once that animation has finished.
 */
#include "moves/plodding.hpp"

#include "player/animation.hpp"
#include "player/footwork.hpp"
#include "player/surroundings.hpp"

namespace draskel {

bool Plodder::wind_up_jump(obj_player& p) const {
    if (!jump_buffered(p) || !landed(p) || !p.shows(idle, walk)) return false;
    p.play(jumpstart);
    return true;
}

bool Plodder::take_off(obj_player& p) const {
    if (!finished(p, jumpstart)) return false;
    p.sprite = jump;
    p.vsp = -11;
    if (p.key_right) p.hsp = 4;
    // Tested last, so left wins when both keys are held.
    if (p.key_left) p.hsp = -4;
    return true;
}

}  // namespace draskel
