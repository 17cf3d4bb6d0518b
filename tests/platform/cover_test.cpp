/*
 * Checks Cover against a plain bitmap of the screen. Random boxes are hidden in both, and the two
 * must then agree on which squares of a box are in sight and on what stays hidden once the cover
 * is shrunk. Pixels works out the answer by brute force and expect_parts_fit holds the cover's
 * parts against it. The seed is fixed, so a failure comes back on the next run.
 */
#include <gmock/gmock.h>

#include <random>

#include "platform/cover.hpp"

namespace draskel {
namespace {

// Pixel by pixel, what a cover is meant to know.
struct Pixels {
    std::vector<bool> hidden = std::vector<bool>(screen_width * screen_height);

    // Off the screen nothing counts as hidden, which ends the runs in shrunk() at the right edge
    // and lets them be trimmed there as at any other end.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < screen_width && y < screen_height &&
               hidden[y * screen_width + x];
    }
    void hide(const Box& box) {
        for (int y = std::max(box.top, 0); y < std::min(box.bottom, screen_height); ++y) {
            for (int x = std::max(box.left, 0); x < std::min(box.right, screen_width); ++x) {
                hidden[y * screen_width + x] = true;
            }
        }
    }
    // Hidden still with all within `margin` across, and then all within `margin` down.
    Pixels shrunk(int margin) const {
        Pixels across, both;
        for (int y = 0; y < screen_height; ++y) {
            for (int x = 0; x < screen_width;) {
                int end = x;
                while (at(end, y)) ++end;
                // A hidden run loses `margin` pixels at both ends: 10 to 50 with a margin of 5
                // leaves 15 to 45, and a run no longer than two margins leaves nothing.
                for (int inside = x + margin; inside < end - margin; ++inside) {
                    across.hidden[y * screen_width + inside] = true;
                }
                // Moves on by one where the pixel is in sight and the run is empty, or the loop
                // would not end.
                x = std::max(end, x + 1);
            }
        }
        for (int y = margin; y < screen_height - margin; ++y) {
            for (int x = 0; x < screen_width; ++x) {
                bool all = true;
                for (int other = y - margin; other <= y + margin && all; ++other) {
                    all = across.at(x, other);
                }
                both.hidden[y * screen_width + x] = all;
            }
        }
        return both;
    }
};

// Left runs from -70 to 1029 and top from -50 to 589, so boxes may hang over an edge, miss the
// screen or be empty. The casts come before the subtraction because the generator's numbers are
// unsigned.
Box random_box(std::minstd_rand& random) {
    const int left = int(random() % 1100) - 70, top = int(random() % 640) - 50;
    return {left, top, left + int(random() % 400), top + int(random() % 300)};
}

// Each square of the box is in a part unless all its pixels are hidden, and no part reaches
// outside the box or the screen.
void expect_parts_fit(const Cover& cover, const Pixels& pixels, const Box& box) {
    std::vector<Box> parts;
    cover.parts_in_sight(box, parts);
    const Box seen{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, screen_width),
                   std::min(box.bottom, screen_height)};
    for (const Box& part : parts) {
        EXPECT_TRUE(part.left >= seen.left && part.top >= seen.top && part.right <= seen.right &&
                    part.bottom <= seen.bottom);
    }
    Pixels drawn;
    for (const Box& part : parts) drawn.hide(part);
    // Starts at the grid line at or before the box: a square is judged by all its pixels, even
    // where the box takes in only some of them.
    for (int top = seen.top / Cover::square * Cover::square; top < seen.bottom;
         top += Cover::square) {
        for (int left = seen.left / Cover::square * Cover::square; left < seen.right;
             left += Cover::square) {
            bool hidden = true;
            for (int y = top; y < top + Cover::square && y < screen_height; ++y) {
                for (int x = left; x < left + Cover::square; ++x)
                    hidden = hidden && pixels.at(x, y);
            }
            for (int y = std::max(top, seen.top); y < std::min(top + Cover::square, seen.bottom);
                 ++y) {
                for (int x = std::max(left, seen.left);
                     x < std::min(left + Cover::square, seen.right); ++x) {
                    // Drawn and hidden must be opposites, so a pixel for which they are equal is
                    // wrong. One failure is enough to report.
                    if (drawn.at(x, y) == hidden) {
                        ADD_FAILURE()
                            << "pixel " << x << ',' << y << (hidden ? " drawn" : " left out");
                        return;
                    }
                }
            }
        }
    }
}

TEST(Cover, KnowsWhatIsHiddenAsThePixelsDo) {
    std::minstd_rand random(7);
    for (int trial = 0; trial < 6; ++trial) {
        Cover cover;
        Pixels pixels;
        // The trials hide 1, 6, 11 and so on up to 26 boxes.
        for (int box = 0; box < 1 + trial * 5; ++box) {
            const Box hiding = random_box(random);
            cover.hide(hiding);
            pixels.hide(hiding);
        }
        for (int box = 0; box < 6; ++box) expect_parts_fit(cover, pixels, random_box(random));

        const int margin = int(random() % 30);
        const Cover shrunk = cover.shrunk(margin);
        const Pixels wanted = pixels.shrunk(margin);
        for (int y = 0; y < screen_height; y += 3) {
            for (int x = 0; x < screen_width; ++x) {
                if (shrunk.hides({x, y, x + 1, y + 1}) != wanted.at(x, y)) {
                    ADD_FAILURE() << "shrunk by " << margin << " at " << x << ',' << y;
                    return;
                }
            }
        }
        expect_parts_fit(shrunk, wanted, {0, 0, screen_width, screen_height});
    }
}

}  // namespace
}  // namespace draskel
