// Owners for OpenGL's objects. All need a current context for as long as they live.
#pragma once

#include <string_view>

#include "engine/output.hpp"
#include "platform/image.hpp"
#include "platform/sdl.hpp"

namespace draskel::gl {

class Framebuffer;

class Texture : Pinned {
public:
    Texture(int width, int height);
    ~Texture();

    // Copies a part of an image in, its top-left corner to (x, y).
    void write(const Image& image, const Box& part, int x, int y);
    // Copies rows of a framebuffer in as they lie there, the bottom one first, to (x, y).
    void copy(const Framebuffer& from, const Box& part, int x, int y);
    void bind() const;

    int width() const { return width_; }
    int height() const { return height_; }

private:
    friend class Framebuffer;

    unsigned id_ = 0;
    int width_, height_;
};

// A texture that can be drawn into. As everywhere in OpenGL, its first row is the bottom one.
class Framebuffer : Pinned {
public:
    explicit Framebuffer(WindowSize size = {});
    ~Framebuffer();

    void bind() const;
    // What it holds, as an opaque picture, into one of its size.
    void read(Image& into) const;

    const Texture& texture() const { return texture_; }

private:
    friend class Texture;

    Texture texture_;
    unsigned id_ = 0;
};

// Takes the nearest texel, in place of a texture's own filter.
class Sampler : Pinned {
public:
    Sampler();
    ~Sampler();

    void bind() const;
    // Textures filter as they are set to.
    static void unbind();

private:
    unsigned id_ = 0;
};

class Program : Pinned {
public:
    // `features` is put before both sources, for their #if lines to test.
    Program(std::string_view features, std::string_view vertex, std::string_view fragment);
    ~Program();

    void use() const;
    // Sets a vec2 of the program in use, if it has one of that name.
    void set(const char* name, float x, float y) const;

private:
    unsigned id_;
};

// A vertex array with its vertex and index buffers, all three left bound.
class Mesh : Pinned {
public:
    Mesh();
    ~Mesh();

private:
    unsigned array_ = 0;
    unsigned buffers_[2]{};
};

}  // namespace draskel::gl
