#pragma once

#include <cstdint>

namespace draskel {

struct Colour {
    std::uint8_t red = 255, green = 255, blue = 255;

    // As written in a drawing: 0xRRGGBB.
    static constexpr Colour hex(std::uint32_t rgb) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    // As stored in files: red in the lowest byte.
    static constexpr Colour unpack(std::uint32_t bgr) {
        return {std::uint8_t(bgr), std::uint8_t(bgr >> 8), std::uint8_t(bgr >> 16)};
    }
    constexpr std::uint32_t packed() const { return red | green << 8 | blue << 16; }

    friend constexpr bool operator==(Colour, Colour) = default;
};

namespace colours {
inline constexpr Colour white = Colour::hex(0xffffff);
inline constexpr Colour black = Colour::hex(0x000000);
inline constexpr Colour red = Colour::hex(0xff0000);
inline constexpr Colour green = Colour::hex(0x00ff00);
}  // namespace colours

}  // namespace draskel
