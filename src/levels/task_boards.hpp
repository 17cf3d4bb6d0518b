#pragma once

#include "core/world.hpp"

namespace draskel {

// After the save file is erased: every achievement will be announced again when it is earned.
void forget_announcements(World& world);

}  // namespace draskel
