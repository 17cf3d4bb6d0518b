// Pixels: rendered from SVG, trimmed, and written as PNG.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "bake/kitchen.hpp"
#include "engine/geometry.hpp"

namespace draskel::bake::art {

struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    friend bool operator==(Pixel, Pixel) = default;
};

// Pixels that know where they lie.
struct Picture {
    Box box;
    std::vector<Pixel> pixels;

    explicit Picture(Box area = {}) : box(area), pixels(std::size_t(box.width()) * box.height()) {}

    Pixel& at(int x, int y) { return pixels[offset(x, y)]; }
    Pixel at(int x, int y) const { return pixels[offset(x, y)]; }
    std::size_t offset(int x, int y) const {
        return std::size_t(y - box.top) * box.width() + (x - box.left);
    }
};

// The part of an SVG fragment that lies in the box, with premultiplied alpha.
Picture render(std::string_view svg, Box box);

// The smallest box around the pixels within `area` that are at least that opaque.
Box visible_box(const Picture& picture, Box area, int least_alpha);

Picture cropped(const Picture& picture, Box box);
Box enclosing(Box a, Box b);

void write_png(const Picture& picture, const fs::path& file);

}  // namespace draskel::bake::art
