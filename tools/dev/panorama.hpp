#pragma once

#include "core/world.hpp"
#include "engine/content.hpp"
#include "platform/offscreen.hpp"

namespace draskel::dev {

struct Overlays {
    bool masks = false, grid = false;
};

// The world's whole room. Backgrounds shift with the view, so they don't join up from one screen
// to the next.
Image panorama(Offscreen& offscreen, const Content& content, World world, Overlays overlays);

}  // namespace draskel::dev
