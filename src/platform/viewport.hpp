// Where the 16:9 picture lies in a window of any shape.
#pragma once

#include <algorithm>

#include "engine/output.hpp"

namespace draskel {

// As high as the window and centred, even if that cuts off its sides.
constexpr Box filling_height(WindowSize window) {
    const int width = (window.height * screen_width + screen_height / 2) / screen_height;
    const int left = (window.width - width) / 2;
    return {left, 0, left + width, window.height};
}

// As large as fits, and centred.
constexpr Box fitted(WindowSize window) {
    if (const Box tall = filling_height(window); tall.width() <= window.width) return tall;
    const int height = (window.width * screen_height + screen_width / 2) / screen_width;
    const int top = (window.height - height) / 2;
    return {0, top, window.width, top + height};
}

// A point of the window in GUI pixels. On the black bars it lies outside the GUI.
constexpr Point to_gui(double x, double y, WindowSize window) {
    const Box picture = fitted(window);
    return {(x - picture.left) * screen_width / std::max(picture.width(), 1),
            (y - picture.top) * screen_height / std::max(picture.height(), 1)};
}

}  // namespace draskel
