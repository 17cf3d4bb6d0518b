// Gathers quads and draws them in as few calls as is worth while.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/sprite.hpp"
#include "platform/gl.hpp"

namespace draskel {

// The ways of drawing a quad, at a higher cost for every pixel as they go. From `plain` to
// `swapped`, each can do all that those before it can; of the first four, `plain` can do what any
// of the others can, and `copy` what none of the others can't.
enum class Brush : std::uint8_t {
    copy,      // texel for pixel, untinted, hiding what is behind
    opaque,    // texel for pixel, hiding what is behind
    white,     // texel for pixel, untinted
    plain,     // texel for pixel
    filtered,  // a picture scaled up smoothly, untinted
    smooth,    // scaled, turned or flashing
    swapped,   // recoloured
    shimmer,
    upscale,
};

struct Quad {
    struct Corner {
        float x, y, u, v;

        auto operator<=>(const Corner&) const = default;
    };
    struct Style {
        std::array<float, 4> tint{1, 1, 1, 1};  // premultiplied
        std::array<std::int16_t, 4> frame{};    // the texels that may be sampled
        std::int16_t feather = 0;               // 1 fades out what lies beyond them
        std::int16_t flash = 0;
        std::int16_t plane_height = 0, unused = 0;
        std::array<std::array<std::int16_t, 4>, swatches_per_column> shifts{};
    };

    std::array<Corner, 4> corners;  // top left, top right, bottom right, bottom left
    Style style;
    Brush brush = Brush::plain;
    float area = 0;  // pixels of the target that it covers, at most
};

// The corners of a box, from its top left round, each with the texel that `texel(x, y)` gives.
template <class Texel>
std::array<Quad::Corner, 4> corners_over(const Box& box, Texel texel) {
    std::array<Quad::Corner, 4> corners;
    int corner = 0;
    for (const auto& [x, y] : {std::pair{box.left, box.top},
                               {box.right, box.top},
                               {box.right, box.bottom},
                               {box.left, box.bottom}}) {
        const auto [u, v] = texel(x, y);
        corners[corner++] = {float(x), float(y), u, v};
    }
    return corners;
}

// Something to draw into: a framebuffer, or else the window.
struct Target {
    const gl::Framebuffer* framebuffer = nullptr;
    WindowSize size;
};

class Batch {
public:
    Batch();

    // Quads go to this target from now on. A fresh one starts out transparent, unless whatever
    // nothing will be drawn over is never seen.
    void aim(const Target& target, bool fresh, bool unseen_left = false);

    // Makes a part of the target transparent, before whatever is added after.
    void clear(const Box& part);

    void add(const Quad& quad, const gl::Texture& texture);
    // Covers a part of the target with a whole framebuffer. `setting` is the brush's own uniform.
    // With `parts`, only those parts of `where` are drawn.
    void add_picture(const gl::Framebuffer& picture, const Box& where, Brush brush,
                     float brightness = 1, std::array<float, 2> setting = {},
                     std::span<const Box> parts = {});
    void flush();
    // Flushes, and clears the target if nothing was drawn to it.
    void finish();

    // Whether the target still waits for its first pixel.
    bool fresh() const { return fresh_ && runs_.empty(); }

    // Since the last time this was asked.
    int take_draw_calls();

private:
    struct Vertex {
        Quad::Corner corner;
        Quad::Style style;
    };
    // Quads in a row that share a draw call.
    struct Run {
        Brush brush;
        int quads;
        float area;
    };

    static Run joined(const Run& one, const Run& other);
    static float join_cost(const Run& one, const Run& other);
    void close_run();
    void draw(const Run& run, int first_quad);
    void upload();
    void open_target(bool covered);
    const gl::Program& program(Brush brush);

    gl::Mesh mesh_;
    gl::Sampler nearest_;                                 // for texel for pixel
    std::array<std::optional<gl::Program>, 9> programs_;  // by brush, compiled at first use
    std::size_t indexed_quads_ = 0;

    Target target_;
    bool fresh_ = false;
    bool unseen_left_ = false;
    bool reduced_ = false;  // the target holds fewer pixels than it stands for
    const gl::Texture* texture_ = nullptr;
    std::array<float, 2> setting_{};
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    int draw_calls_ = 0;
};

}  // namespace draskel
