#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/colour.hpp"

namespace draskel {

// In the order that both displays and the software renderer take without shuffling.
struct Pixel {
    std::uint8_t blue = 0, green = 0, red = 0, alpha = 0;

    static constexpr Pixel opaque(Colour c) { return {c.blue, c.green, c.red, 255}; }
    constexpr Colour colour() const { return {red, green, blue}; }

    friend constexpr bool operator==(Pixel, Pixel) = default;
};

struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;  // row by row, from the top

    Image(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(std::size_t(width) * height, fill) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }

    // Copies another image in, its top-left corner at (x, y). What sticks out is cut off.
    void paste(const Image& other, int x, int y);
};

// These take the channels as they are, and throw if the file cannot be read or written.
Image load_png(const std::filesystem::path& file);
// The same, into memory that an earlier image has used.
void load_png(const std::filesystem::path& file, Image& image);
void save_png(const Image& image, const std::filesystem::path& file);

}  // namespace draskel
