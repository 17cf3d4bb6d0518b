/*
 * Wraps OpenGL objects in classes that create them when constructed and delete them when
 * destroyed, so the context must be current at both ends of their lives. Pixels go from an Image
 * or a Framebuffer into a Texture, and from a Framebuffer, which draws into a texture of its own,
 * back into an Image. Bindings are shared state: making or filling a texture, making or reading a
 * framebuffer and making a mesh all leave it bound.
 */
#include "platform/gl.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace draskel::gl {
namespace {

void attach_shader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on for as long as the program does
}

// Eight pixels at a time: a frame's worth is a fair share of a frame's time one at a time.
void make_opaque(std::vector<Pixel>& pixels) {
    using Words = std::uint32_t __attribute__((vector_size(32)));
    // Made from a Pixel, so the mask fits wherever alpha lies within the four bytes.
    constexpr std::uint32_t alpha = std::bit_cast<std::uint32_t>(Pixel{.alpha = 255});
    auto* bytes = reinterpret_cast<unsigned char*>(pixels.data());
    const std::size_t size = pixels.size() * sizeof(Pixel);
    std::size_t done = 0;
    for (; done + sizeof(Words) <= size; done += sizeof(Words)) {
        Words words;
        // Copied in and out, because the vector's storage need not be aligned for 32-byte words.
        std::memcpy(&words, bytes + done, sizeof words);
        words |= alpha;
        std::memcpy(bytes + done, &words, sizeof words);
    }
    // What doesn't fill a block of eight: of 19 pixels, 16 are done above and the last three here.
    for (std::size_t pixel = done / sizeof(Pixel); pixel < pixels.size(); ++pixel) {
        pixels[pixel].alpha = 255;
    }
}

}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    // The default filter expects smaller levels; with level 0 alone, the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::write(const Image& image, const Box& part, int x, int y) {
    bind();
    // Rows of the part lie a whole image width apart in memory, not the part's own width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, image.width);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.width(), part.height(), GL_BGRA, GL_UNSIGNED_BYTE,
                    &image.at(part.left, part.top));
}

void Texture::copy(const Framebuffer& from, const Box& part, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.id_);
    bind();
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, part.left, part.top, part.width(), part.height());
}

void Texture::bind() const { glBindTexture(GL_TEXTURE_2D, id_); }

Framebuffer::Framebuffer(WindowSize size) : texture_(size.width, size.height) {
    glGenFramebuffers(1, &id_);
    bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id_, 0);
}

Framebuffer::~Framebuffer() { glDeleteFramebuffers(1, &id_); }

void Framebuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, id_); }

void Framebuffer::read(Image& image) const {
    bind();
    // Mesa can hand the rows over top first, which spares turning the picture over afterwards.
    static const bool inverts = epoxy_has_gl_extension("GL_MESA_pack_invert");
    if (inverts) glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    // OpenGL writes straight into the vector, so the image must already have its full size.
    glReadPixels(0, 0, image.width, image.height, GL_BGRA, GL_UNSIGNED_BYTE, image.pixels.data());
    if (inverts) {
        // The setting is global and would turn over later reads as well.
        glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    } else {
        // Swapping half the rows is enough: with a height of 5, rows 0 and 4 and rows 1 and 3
        // change places, and row 2 stays.
        for (int y = 0; y < image.height / 2; ++y) {
            Pixel* row = &image.at(0, y);
            std::swap_ranges(row, row + image.width, &image.at(0, image.height - 1 - y));
        }
    }
    make_opaque(image.pixels);
}

// While bound, it overrides the filters of the texture on unit 0, so pixels stay sharp; unbind()
// brings back the texture's own linear filter.
Sampler::Sampler() {
    glGenSamplers(1, &id_);
    glSamplerParameteri(id_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(id_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(id_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(id_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Sampler::~Sampler() { glDeleteSamplers(1, &id_); }

void Sampler::bind() const { glBindSampler(0, id_); }

void Sampler::unbind() { glBindSampler(0, 0); }

Program::Program(std::string_view features, std::string_view vertex, std::string_view fragment)
    : id_(glCreateProgram()) {
    // GLSL wants the version before all other code, so the features come after it.
    const std::string prologue = "#version 330 core\n" + std::string(features) + "\n";
    attach_shader(id_, GL_VERTEX_SHADER, prologue + std::string(vertex));
    attach_shader(id_, GL_FRAGMENT_SHADER, prologue + std::string(fragment));
    glLinkProgram(id_);

    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    // A shader that didn't compile makes the link fail too, so one check serves for both stages.
    if (linked) return;
    char log[256] = "";
    glGetProgramInfoLog(id_, sizeof log, nullptr, log);
    // No destructor runs for an object whose constructor throws.
    glDeleteProgram(id_);
    throw std::runtime_error(std::string("OpenGL refused a shader: ") + log);
}

Program::~Program() { glDeleteProgram(id_); }

void Program::use() const { glUseProgram(id_); }

// Acts on the program in use, so use() must come first. A name that the program lacks gives
// location -1, which OpenGL ignores.
void Program::set(const char* name, float x, float y) const {
    glUniform2f(glGetUniformLocation(id_, name), x, y);
}

Mesh::Mesh() {
    glGenVertexArrays(1, &array_);
    glBindVertexArray(array_);
    glGenBuffers(2, buffers_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    // The vertex array remembers this binding, so it must be bound before the index buffer is.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
}

Mesh::~Mesh() {
    glDeleteBuffers(2, buffers_);
    glDeleteVertexArrays(1, &array_);
}

}  // namespace draskel::gl
