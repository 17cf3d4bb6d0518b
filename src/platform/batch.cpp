#include "platform/batch.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "platform/shaders.hpp"

namespace draskel {
namespace {

struct BrushRecipe {
    std::string_view features;
    std::string_view fragment;
    const char* setting = nullptr;
    std::string_view vertex = shaders::quad;
};

constexpr BrushRecipe recipes[] = {
    {"", shaders::texel, nullptr, shaders::texel_quad},
    {"#define TINTED", shaders::texel, nullptr, shaders::texel_quad},
    {"", shaders::texel, nullptr, shaders::texel_quad},
    {"#define TINTED", shaders::texel, nullptr, shaders::texel_quad},
    {"", shaders::texel, nullptr, shaders::texel_quad},
    {"", shaders::sprite},
    {"#define PALETTE", shaders::sprite},
    {"", shaders::shimmer, "heat"},
    {"", shaders::upscale, "zoom"},
};

// The cheapest brush that can draw the quads of both.
Brush join(Brush one, Brush other) {
    if (one > Brush::plain || other > Brush::plain) return std::max(one, other);
    // Of the first four, one bit says tinted and the other blended.
    return Brush(int(one) | int(other));
}

// Roughly what a pixel costs each brush without a graphics card, where the cost lies, and what a
// draw call costs, in the same measure: the processor's instructions.
constexpr float cost_a_pixel(Brush brush) {
    switch (brush) {
        case Brush::copy: return 2;
        case Brush::opaque:
        case Brush::white: return 5;
        case Brush::plain: return 8;
        case Brush::filtered: return 14;
        case Brush::smooth: return 40;
        case Brush::swapped: return 55;
        case Brush::shimmer: return 75;
        case Brush::upscale: return 30;
    }
    return 0;
}
constexpr float cost_a_call = 100'000;
// A flush draws at most this many runs, the cheapest to join joined, so that a frame takes few
// draw calls even in a brawl.
constexpr std::size_t most_runs_a_flush = 5;

void describe_attribute(GLuint location, GLint size, GLenum type, GLsizei stride,
                        std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, GL_FALSE, stride, std::bit_cast<void*>(offset));
}

std::vector<GLuint> quad_indices(std::size_t quads) {
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < 4 * quads; first += 4) {
        for (const GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
    return indices;
}

// What the shaders divide positions by: a power of two, at least as large as the target.
int span(int size) { return int(std::bit_ceil(unsigned(size))); }

// Trims an upright quad to the target, its texels with it, and says whether any of it is left.
// Mesa's software renderer draws an upright quad as a rectangle, many times faster than as two
// triangles; but a corner more than half a target beyond its edge sends the whole draw call
// through its clipper, which cuts every quad in it into triangles.
bool trim_to(Quad& quad, WindowSize size) {
    auto& [top_left, top_right, bottom_right, bottom_left] = quad.corners;
    const bool upright = top_left.y == top_right.y && bottom_left.y == bottom_right.y &&
                         top_left.x == bottom_left.x && top_right.x == bottom_right.x;
    if (!upright) return true;
    using Corner = Quad::Corner;
    // Along one axis, the two sides of the quad: each a pair of corners.
    const auto trim_axis = [](float Corner::*axis, float Corner::*texel, float limit,
                              std::array<Corner*, 2> one, std::array<Corner*, 2> other) {
        // Moves the side `near` to `to`, its texels a share of the way to those of `far`.
        const auto move = [&](std::array<Corner*, 2> near, std::array<Corner*, 2> far, float to) {
            const float from = near[0]->*axis;
            const float share = (to - from) / (far[0]->*axis - from);
            for (int corner = 0; corner < 2; ++corner) {
                near[corner]->*texel += share * (far[corner]->*texel - near[corner]->*texel);
                near[corner]->*axis = to;
            }
        };
        for (const auto& [near, far] : {std::pair{one, other}, std::pair{other, one}}) {
            if (near[0]->*axis < 0) move(near, far, 0);
            if (near[0]->*axis > limit) move(near, far, limit);
        }
        return one[0]->*axis != other[0]->*axis;
    };
    const auto [low_x, high_x] = std::minmax(top_left.x, top_right.x);
    const auto [low_y, high_y] = std::minmax(top_left.y, bottom_left.y);
    if (high_x <= 0 || low_x >= size.width || high_y <= 0 || low_y >= size.height) return false;
    return trim_axis(&Corner::x, &Corner::u, float(size.width), {&top_left, &bottom_left},
                     {&top_right, &bottom_right}) &&
           trim_axis(&Corner::y, &Corner::v, float(size.height), {&top_left, &top_right},
                     {&bottom_left, &bottom_right});
}

}  // namespace

Batch::Run Batch::joined(const Run& one, const Run& other) {
    return {join(one.brush, other.brush), one.quads + other.quads, one.area + other.area};
}

// What painting both with one brush costs more than painting each with its own.
float Batch::join_cost(const Run& one, const Run& other) {
    const float both = cost_a_pixel(join(one.brush, other.brush));
    return (both - cost_a_pixel(one.brush)) * one.area +
           (both - cost_a_pixel(other.brush)) * other.area;
}

Batch::Batch() {
    using Style = Quad::Style;
    constexpr GLsizei stride = sizeof(Vertex);
    constexpr std::size_t style = offsetof(Vertex, style);
    describe_attribute(0, 4, GL_FLOAT, stride, offsetof(Vertex, corner));
    describe_attribute(1, 4, GL_FLOAT, stride, style + offsetof(Style, tint));
    describe_attribute(2, 4, GL_SHORT, stride, style + offsetof(Style, frame));
    describe_attribute(3, 4, GL_SHORT, stride, style + offsetof(Style, feather));
    for (int swatch = 0; swatch < swatches_per_column; ++swatch) {
        describe_attribute(4 + swatch, 4, GL_SHORT, stride,
                           style + offsetof(Style, shifts) + swatch * sizeof(Style{}.shifts[0]));
    }
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void Batch::aim(const Target& target, bool fresh, bool unseen_left) {
    flush();
    target_ = target;
    fresh_ = fresh;
    unseen_left_ = unseen_left;
    reduced_ = target.framebuffer && target.framebuffer->texture().width() < target.size.width;
}

void Batch::clear(const Box& part) {
    flush();
    open_target(true);
    const int height =
        target_.framebuffer ? target_.framebuffer->texture().height() : target_.size.height;
    glEnable(GL_SCISSOR_TEST);
    glScissor(part.left, height - part.bottom, part.width(), part.height());
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void Batch::add(const Quad& given, const gl::Texture& texture) {
    Quad quad = given;
    if (!trim_to(quad, target_.size)) return;
    if (quad.style.tint == std::array{1.f, 1.f, 1.f, 1.f}) {
        if (quad.brush == Brush::opaque) quad.brush = Brush::copy;
        if (quad.brush == Brush::plain) quad.brush = Brush::white;
    }
    if (&texture != texture_) flush();
    texture_ = &texture;
    if (runs_.empty() || runs_.back().brush != quad.brush) {
        close_run();
        runs_.push_back({quad.brush, 0, 0});
    }
    ++runs_.back().quads;
    runs_.back().area += quad.area;
    for (const Quad::Corner& corner : quad.corners) vertices_.push_back({corner, quad.style});
}

void Batch::add_picture(const gl::Framebuffer& picture, const Box& where, Brush brush,
                        float brightness, std::array<float, 2> setting,
                        std::span<const Box> parts) {
    flush();
    const std::span<const Box> drawn = parts.empty() ? std::span(&where, 1) : parts;
    const float width = picture.texture().width(), height = picture.texture().height();
    // The texel under a point of the target, counted from the picture's bottom row up.
    const auto texel = [&](int x, int y) {
        return std::array{float(x - where.left) / where.width() * width,
                          float(where.bottom - y) / where.height() * height};
    };
    for (const Box& part : drawn) {
        add({.corners = corners_over(part, texel),
             .style = {.tint = {brightness, brightness, brightness, 1}},
             .brush = brush},
            picture.texture());
    }
    setting_ = setting;

    // Over nothing there is nothing to blend with, and what is covered needs no clearing.
    const bool over_nothing = fresh_;
    open_target(parts.empty() && where.left <= 0 && where.top <= 0 &&
                where.right >= target_.size.width && where.bottom >= target_.size.height);
    upload();
    over_nothing ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    draw(runs_.front(), 0);
    runs_.clear();
}

void Batch::flush() {
    if (runs_.empty()) return;
    close_run();
    open_target(false);
    upload();
    int first_quad = 0;
    while (runs_.size() > most_runs_a_flush) {
        std::size_t cheapest = 0;
        for (std::size_t run = 1; run + 1 < runs_.size(); ++run) {
            if (join_cost(runs_[run], runs_[run + 1]) <
                join_cost(runs_[cheapest], runs_[cheapest + 1])) {
                cheapest = run;
            }
        }
        runs_[cheapest] = joined(runs_[cheapest], runs_[cheapest + 1]);
        runs_.erase(runs_.begin() + std::ptrdiff_t(cheapest) + 1);
    }
    for (const Run& run : runs_) {
        run.brush <= Brush::opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        draw(run, first_quad);
        first_quad += run.quads;
    }
    runs_.clear();
}

void Batch::finish() {
    flush();
    if (fresh_) open_target(false);
}

int Batch::take_draw_calls() { return std::exchange(draw_calls_, 0); }

// Joins the newest run to the one before it, if that costs less than a draw call.
void Batch::close_run() {
    if (runs_.size() < 2) return;
    Run& before = runs_[runs_.size() - 2];
    if (join_cost(before, runs_.back()) > cost_a_call) return;
    before = joined(before, runs_.back());
    runs_.pop_back();
}

void Batch::draw(const Run& run, int first_quad) {
    // Into a smaller target, texel for pixel would leave every other one out: filtered, the same
    // brush takes in all of them, and stays on Mesa's short cut.
    const bool texel_for_pixel = !reduced_ && run.brush <= Brush::plain;
    const gl::Program& shader = program(run.brush);
    shader.use();
    shader.set("span", float(span(target_.size.width)), float(span(target_.size.height)));
    shader.set("target_size", target_.size.width, target_.size.height);
    shader.set("texture_size", texture_->width(), texture_->height());
    if (const char* name = recipes[int(run.brush)].setting) {
        shader.set(name, setting_[0], setting_[1]);
    }
    texture_->bind();
    texel_for_pixel ? nearest_.bind() : gl::Sampler::unbind();
    // Mesa's software renderer takes indices in batches of at most 1023, and only a batch of
    // whole quads can be drawn as rectangles.
    constexpr int quads_a_call = 170;
    for (int done = 0; done < run.quads; done += quads_a_call) {
        glDrawElements(GL_TRIANGLES, 6 * std::min(quads_a_call, run.quads - done), GL_UNSIGNED_INT,
                       std::bit_cast<void*>(6 * sizeof(GLuint) * (first_quad + done)));
    }
    ++draw_calls_;
}

void Batch::upload() {
    glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(),
                 GL_STREAM_DRAW);
    if (const std::size_t quads = vertices_.size() / 4; quads > indexed_quads_) {
        indexed_quads_ = std::bit_ceil(quads);
        const std::vector<GLuint> indices = quad_indices(indexed_quads_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(),
                     GL_STATIC_DRAW);
    }
    vertices_.clear();
}

void Batch::open_target(bool covered) {
    target_.framebuffer ? target_.framebuffer->bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const gl::Texture* picture = target_.framebuffer ? &target_.framebuffer->texture() : nullptr;
    const int width = picture ? picture->width() : target_.size.width;
    const int height = picture ? picture->height() : target_.size.height;
    // The span, in the target's own pixels, laid from its top-left corner.
    const int across = span(target_.size.width) * width / target_.size.width;
    const int down = span(target_.size.height) * height / target_.size.height;
    glViewport(0, height - down, across, down);
    if (std::exchange(fresh_, false) && !covered && !unseen_left_) glClear(GL_COLOR_BUFFER_BIT);
}

const gl::Program& Batch::program(Brush brush) {
    // Programs alike are compiled once.
    if (brush == Brush::white || brush == Brush::filtered) brush = Brush::copy;
    if (brush == Brush::opaque) brush = Brush::plain;
    std::optional<gl::Program>& program = programs_[int(brush)];
    const BrushRecipe& recipe = recipes[int(brush)];
    if (!program) program.emplace(recipe.features, recipe.vertex, recipe.fragment);
    return *program;
}

}  // namespace draskel
