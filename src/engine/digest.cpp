/*
 * Folds one step's output into a running FNV-1a value, so the result depends on the steps added so
 * far and on their order. Commands are broken down into numbers and names, which all end in one
 * byte loop that writes straight to the digest's value through a reference.
 */
#include "engine/digest.hpp"

#include <array>
#include <bit>
#include <type_traits>

namespace draskel {

namespace {

// FNV-1a. Fields go in one by one and assets by name, since padding and addresses differ between
// runs.
struct Hasher {
    std::uint64_t& hash;

    void mix(const auto&... values) { ((*this)(values), ...); }

    template <class Number>
    requires std::is_arithmetic_v<Number> || std::is_enum_v<Number>
    void operator()(Number number) {
        // The bytes go in as they lie in memory, so 0.0f and -0.0f count as different, and values
        // compare only between builds with the same byte order and type sizes.
        for (const auto byte : std::bit_cast<std::array<std::uint8_t, sizeof number>>(number)) {
            hash = (hash ^ byte) * 0x100000001b3;
        }
    }
    void operator()(std::string_view name) {
        for (const char character : name) mix(character);
    }
    void operator()(Colour colour) { mix(colour.packed()); }
    void operator()(Sprite sprite) { mix(sprite.name()); }

    void operator()(const DrawSprite& s) {
        mix(s.sprite, s.frame, s.x, s.y, s.xscale, s.yscale, s.angle, s.blend, s.alpha,
            s.cut_at_row);
    }
    void operator()(const DrawRectangle& r) {
        mix(r.box.left, r.box.top, r.box.right, r.box.bottom, r.colour, r.alpha);
    }
    void operator()(const DrawTiles& tiles) { mix(tiles.x, tiles.y); }
    void operator()(SetTarget target) { mix(target.surface); }
    void operator()(DrawSurface draw) { mix(draw.surface); }
    void operator()(const SetShader& s) { mix(s.shader, s.palette, s.column, s.panic, s.time); }

    void operator()(const std::vector<DrawCommand>& pass) {
        // Commands vary in size, so the length marks where the pass ends.
        mix(pass.size());
        for (const DrawCommand& command : pass) {
            // The index tells apart commands with equal fields: SetTarget and DrawSurface both mix
            // a lone surface.
            mix(command.index());
            std::visit(*this, command);
        }
    }
};

}  // namespace

void Digest::add(const Output& output) {
    Hasher hasher{value_};
    const DrawList& picture = output.picture;
    hasher.mix(picture.world, picture.presentation.opacity, picture.gui, output.hit_pause_ms);
    for (const SoundCommand& command : output.sounds) {
        hasher.mix(command.verb, command.sound->name, command.value);
    }
}

}  // namespace draskel
