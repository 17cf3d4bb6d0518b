/*
 * Writes text with cairo straight into an image's own pixels, with no copy in between.
 */
#include "dev/labels.hpp"

#include <cairo.h>

#include "platform/sdl.hpp"

namespace draskel::dev {

void write_labels(Image& image, const std::vector<Label>& labels) {
    constexpr Colour ink = Colour::hex(0x2a1b33);
    // The surface borrows the pixels, so they must not move while it lives. Rows follow each other
    // without padding.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
        image.height, image.width * int(sizeof(Pixel))));
    const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
    cairo_select_font_face(pen.get(), "League Spartan", CAIRO_FONT_SLANT_NORMAL,
                           CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(pen.get(), 15);
    cairo_set_source_rgb(pen.get(), ink.red / 255.0, ink.green / 255.0, ink.blue / 255.0);
    for (const Label& label : labels) {
        cairo_move_to(pen.get(), label.x, label.y);
        cairo_show_text(pen.get(), label.text.c_str());
    }
    // Cairo may hold drawing back, so it has to be flushed before others read the pixels.
    cairo_surface_flush(surface.get());
}

}  // namespace draskel::dev
