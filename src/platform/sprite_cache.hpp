// All the art in sight, in one texture, so that no change of sprite costs a draw call. An atlas is
// read from disk when it is first drawn, and stays until its place is needed.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/sprite.hpp"
#include "platform/atlas_reader.hpp"
#include "platform/gl.hpp"
#include "platform/texture_space.hpp"

namespace draskel {

// What a large frame holds in each square of its grid: nothing, something, or all opaque. Such a
// frame is drawn a stretch of squares at a time, which spares its empty parts and lets its opaque
// parts hide what lies behind them.
struct Cells {
    static constexpr int size = 32;
    enum Kind : std::uint8_t { empty, partial, opaque };

    int columns = 0, rows = 0;
    std::vector<Kind> kinds;  // row by row

    Kind at(int column, int row) const { return kinds[row * columns + column]; }
};

// Where a frame lies in the cache's texture.
struct Texels {
    Box box;
    int plane_height = 0;  // how far below it lies its next palette plane
    bool opaque = false;
};

class SpriteCache {
public:
    static constexpr int width = art_texture_width, height = art_texture_height;

    explicit SpriteCache(AtlasReader atlases);

    // Both give nothing while the texture is full of what has been asked for since `release`.
    std::optional<Texels> frame(Sprite sprite, int frame);
    std::optional<Texels> white();

    // Takes in what a picture is about to show, the largest atlas first. In the order of drawing,
    // small ones would leave no gap for a large one, and they would drive each other out for ever.
    void gather(std::vector<std::pair<Sprite, int>> frames);

    void release() { space_.release(); }

    // Room for a picture drawn into the texture rather than read from an atlas, under a key of its
    // own, and where it lies for as long as it stays.
    // Such a picture can be drawn again, where an atlas would be read again: it only takes the
    // place of what has gone unused for some seconds.
    std::optional<Box> make_room(TextureSpace::Key key, int width, int height) {
        constexpr std::uint64_t a_while = 3 * 60;  // frames
        return space_.place(key, width, height, a_while);
    }
    std::optional<Box> drawn(TextureSpace::Key key) { return space_.use(key); }
    // The keys that are free for such pictures: no frame of an atlas takes one.
    static constexpr TextureSpace::Key first_drawn_key = TextureSpace::Key{1} << 62;
    void copy_in(const gl::Framebuffer& from, const Box& rows, int x, int y) {
        texture_.copy(from, rows, x, y);
    }

    // Whether the frame is known to hide all that lies behind it, from an atlas already read.
    bool known_opaque(Sprite sprite, int frame) const;
    // The squares of a large frame of an atlas already read; none for a small one.
    const Cells* known_cells(Sprite sprite, int frame) const;

    const gl::Texture& texture() const { return texture_; }

private:
    // What is known of an atlas once it has been read.
    struct Survey {
        Box plane;
        std::vector<bool> opaque;  // by frame
        std::vector<Cells> cells;  // by frame, empty for small frames
        bool huge;                 // it is taken in a frame at a time
    };

    static Survey survey(Sprite sprite, const Image& atlas);

    AtlasReader atlases_;
    gl::Texture texture_{width, height};
    TextureSpace space_{width, height};
    std::unordered_map<int, Survey> surveys_;  // by sprite index
};

}  // namespace draskel
