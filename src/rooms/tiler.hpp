#pragma once

#include "engine/layer.hpp"
#include "rooms/survey.hpp"
#include "rooms/theme.hpp"

namespace draskel {

// A room's tile layers, from the back. The ground is in those named "Tiles_1", so emptying a cell
// of them uncovers the hollow that lies behind a secret block.
std::vector<Layer> lay_tiles(const Grid<Plot>& plots, const TileSet& tiles);

}  // namespace draskel
