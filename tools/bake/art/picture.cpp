/*
 * Draws SVG through librsvg and cairo into pixels, measures and crops them, and writes them
 * through libpng. Coordinates stay those of the drawing throughout: a picture carries its box, and
 * offset() turns a position into an index without checking it. Areas and boxes passed in must
 * therefore lie within the picture.
 */
#include "bake/art/picture.hpp"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "bake/art/value.hpp"

namespace draskel::bake::art {

namespace {

// A unique_ptr skips its deleter when null, so a failed call's result can be wrapped first and
// tested afterwards.
template <typename T, typename Release>
auto owned(T* pointer, Release release) {
    return std::unique_ptr<T, Release>(pointer, release);
}

// The guard frees the error during unwinding, after its message has been copied into the Fault.
[[noreturn]] void refuse(GError* error) {
    const auto guard = owned(error, g_error_free);
    throw Fault(fmt::format("bad SVG: {}", error->message));
}

}  // namespace

Picture render(std::string_view svg, Box box) {
    // Size and viewBox agree, so one SVG unit is one pixel and the box's corner lands on the
    // first: {-8, -16, 8, 0} gives the viewBox "-8 -16 16 16".
    const std::string document =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" )"
                    R"(viewBox="{0} {1} {2} {3}">{4}</svg>)",
                    box.left, box.top, box.width(), box.height(), svg);
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    const auto handle =
        owned(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    if (!handle) refuse(error);

    // Cairo draws straight into these pixels, which start out transparent. The picture is declared
    // before the surface so that it outlives it.
    Picture picture(box);
    const auto surface =
        owned(cairo_image_surface_create_for_data(
                  reinterpret_cast<unsigned char*>(picture.pixels.data()), CAIRO_FORMAT_ARGB32,
                  box.width(), box.height(), box.width() * int(sizeof(Pixel))),
              cairo_surface_destroy);
    const auto cairo = owned(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(box.width()), double(box.height())};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) refuse(error);
    // Cairo may hold drawing back, so it must be flushed before the pixels are touched directly.
    cairo_surface_flush(surface.get());

    static_assert(std::endian::native == std::endian::little, "cairo's bytes are then BGRA");
    for (Pixel& pixel : picture.pixels) std::swap(pixel.red, pixel.blue);
    return picture;
}

Box visible_box(const Picture& picture, Box area, int least_alpha) {
    // Starts inside out, so the first hit sets every edge and no hit leaves it empty. Right and
    // bottom are exclusive: a lone pixel at (3, 5) gives {3, 5, 4, 6}.
    Box found{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (picture.at(x, y).alpha < least_alpha) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x + 1),
                     y + 1};
        }
    }
    return found.empty() ? Box{} : found;
}

Picture cropped(const Picture& picture, Box box) {
    Picture part(box);
    for (int y = box.top; y < box.bottom; ++y) {
        std::copy_n(&picture.pixels[picture.offset(box.left, y)], box.width(),
                    &part.at(box.left, y));
    }
    return part;
}

Box enclosing(Box a, Box b) {
    // An empty box must not count: one at the origin would stretch {3, 5, 4, 6} to {0, 0, 4, 6}.
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

void write_png(const Picture& picture, const fs::path& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.box.width();
    image.height = picture.box.height();
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // The row stride of 0 tells libpng that the rows are packed without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
    }
}

}  // namespace draskel::bake::art
