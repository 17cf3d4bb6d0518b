// Where a player holds whatever it has grabbed, be that an enemy or the partner.
#pragma once

#include "core/player.hpp"

namespace draskel {

inline bool holds_on(const obj_player& holder) {
    return holder.in(state_grab, state_finishingblow, state_tacklecharge, state_punch,
                     state_superslam);
}

void hold_at(Instance& held, const obj_player& holder, int ahead = 0, int above = 0);
// It rises over the holder's head in the first frames of the lift.
void carry_overhead(Instance& held, const obj_player& holder);
// These two also take it in front of the holder and behind.
void ride_swing(Instance& held, const obj_player& holder);
void ride_piledriver(Instance& held, const obj_player& holder);

// The holder's hop as the piledriver lets go.
void spring_from_piledriver(obj_player& holder);

}  // namespace draskel
