// Which of the screen's pixels something opaque hides. Without a graphics card, every pixel of
// every quad costs its time, hidden or not, so what lies behind is drawn only where it shows: in
// stretches of squares that still show something.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/output.hpp"

namespace draskel {

class Cover {
public:
    static constexpr int square = 8;

    // Nothing is hidden.
    void clear() { bits_.fill(0); }
    // Whatever lies under the box is hidden from now on.
    void hide(const Box& box);
    // Whether all of the box lies under what hides.
    bool hides(const Box& box) const;
    // The same, with the hiding drawn back from its edges by `margin` pixels.
    Cover shrunk(int margin) const;

    // The parts of the box that show, as boxes that cover it but for whole hidden squares. Appends
    // to `parts`; none for a box that is all hidden, and the box itself for one that all shows.
    void parts_in_sight(const Box& box, std::vector<Box>& parts) const;

private:
    static constexpr int words_per_row = (screen_width + 63) / 64;

    bool hides_row(int y, int left, int right) const;

    std::array<std::uint64_t, words_per_row * screen_height> bits_{};
};

}  // namespace draskel
