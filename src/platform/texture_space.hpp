#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/geometry.hpp"

namespace draskel {

// The texture that all art shares: 48 MiB. Its width is a power of two, so that a texel's width in
// its coordinates is exact: the software renderer then copies a row of texels drawn one for a
// pixel as it is, where a width a little off would have it fetch them one by one.
inline constexpr int art_texture_width = 4096, art_texture_height = 3072;

// Lets out rectangles of one big texture. A newcomer gets the place that has gone unused for
// longest, and whoever lay there is forgotten.
class TextureSpace {
public:
    using Key = std::uint64_t;

    TextureSpace(int width, int height);

    // Where the key lies, if it still does. It then keeps its place until the next `release`.
    std::optional<Box> use(Key key);
    // Finds the key a place and uses it. There is none if all that are large enough are in use, or
    // were used fewer than `unused_for` releases ago.
    std::optional<Box> place(Key key, int width, int height, std::uint64_t unused_for = 0);
    // Everything used so far has been drawn.
    void release() { ++now_; }

private:
    static constexpr int cell = 32;

    struct Tenant {
        Box box;
        std::uint64_t last_used;
    };

    // For each cell, when any of the next `columns` cells to its right was last used.
    std::vector<std::uint64_t> last_uses(int columns) const;

    int columns_, rows_;
    std::unordered_map<Key, Tenant> tenants_;
    std::uint64_t now_ = 1;
};

}  // namespace draskel
