#pragma once

#include <string_view>

#include "engine/real.hpp"

namespace draskel {

struct BackgroundLayer {
    std::string_view name;
    Real drift;  // the share of the view's motion that it goes along with
};

// From the back.
inline constexpr BackgroundLayer background_layers[] = {
    {"Backgrounds_0", 0.25},  // the night, seen only while obj_daynight fades the next
    {"Backgrounds_1", 0.25},
    {"Backgrounds_2", 0.15},
    {"Backgrounds_3", 0.05},
};

}  // namespace draskel
