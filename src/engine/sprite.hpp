// Sprites are constants: the baker writes a header for each folder of assets/art that names its
// sprites, and one table that describes them all. Their pixels are the platform's business.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/colour.hpp"
#include "engine/geometry.hpp"

namespace draskel {

// One frame, trimmed to its visible pixels.
struct FrameInfo {
    short atlas_x, atlas_y;  // where it lies in the sprite's atlas
    short width, height;
    short left, top;  // its top-left corner, measured from the sprite's origin
    short advance;    // in a font, how far this glyph moves the pen
};

// The colours that a palette swap replaces. Column 0 holds them as they were drawn.
inline constexpr int swatches_per_column = 6;
using PaletteColumn = std::array<Colour, swatches_per_column>;

struct SpriteInfo {
    std::string_view name;  // the atlas is data/art/<name>.png
    int index;              // its place in all_sprites()
    Box bounds;             // the drawing's canvas, measured from the origin
    Box mask;               // the collision box, measured from the origin
    double speed;           // frames per step, until the game sets another
    std::span<const FrameInfo> frames;

    std::string_view glyphs;                 // a font's characters, one for each frame
    std::span<const PaletteColumn> columns;  // a palette sprite's columns

    // The palette sprite that can recolour this one. If there is one, the atlas is three planes
    // high: the picture, then how much of swatches 0-2 and of swatches 3-5 each pixel holds, as
    // red, green and blue. A swap adds each share of (new colour - drawn colour) to the
    // premultiplied pixel, which leaves no fringe on smoothed edges.
    const SpriteInfo* palette;
};

// A sprite, or none.
class Sprite {
public:
    constexpr Sprite() = default;
    constexpr explicit Sprite(const SpriteInfo* info) : info_(info) {}

    constexpr explicit operator bool() const { return info_ != nullptr; }
    constexpr const SpriteInfo* operator->() const { return info_; }
    friend constexpr bool operator==(Sprite, Sprite) = default;

    std::string_view name() const { return info_ ? info_->name : "none"; }
    int frames() const { return info_ ? static_cast<int>(info_->frames.size()) : 1; }
    Box bounds() const { return info_ ? info_->bounds : Box{}; }
    Box mask() const { return info_ ? info_->mask : Box{}; }

    // The frame that an animation counter shows; it wraps both ways.
    int frame_at(Real counter) const { return (floor(counter) % frames() + frames()) % frames(); }

private:
    const SpriteInfo* info_ = nullptr;
};

// Sorted by name. Defined in the baked table.
std::span<const Sprite> all_sprites();

// The sprite of that name, or none.
Sprite find_sprite(std::string_view name);

}  // namespace draskel
