/*
 * Draws pictures into a framebuffer and reads them back as images. The framebuffer and the image
 * are kept from one picture to the next and replaced only when the size changes. Mosaics are
 * pasted together from single world passes.
 */
#include "platform/offscreen.hpp"

namespace draskel {

Offscreen::Offscreen(const std::filesystem::path& data_folder, const DrawList& first_picture)
    : Offscreen(AtlasReader(data_folder, first_picture)) {}

Offscreen::Offscreen(AtlasReader atlases) : renderer_(std::move(atlases)) {}

const Image& Offscreen::render(const DrawList& list, WindowSize size) {
    if (!film_ || WindowSize{film_->texture().width(), film_->texture().height()} != size) {
        film_.emplace(size);
        picture_ = Image(film_->texture().width(), film_->texture().height());
    }
    renderer_.render(list, {&*film_, size});
    film_->read(picture_);
    return picture_;
}

// Returns a copy, which the next picture does not overwrite.
Image Offscreen::render_world(const DrawList& list) { return render({.world = list.world}); }

Image Offscreen::render_mosaic(int width, int height,
                               const std::function<DrawList(int x, int y)>& screen_at) {
    Image mosaic(width, height);
    for (int y = 0; y < height; y += screen_height) {
        for (int x = 0; x < width; x += screen_width) {
            // Screens that reach past the right or bottom edge are cut off by paste, so the size
            // need not be a multiple of the screen's.
            mosaic.paste(render_world(screen_at(x, y)), x, y);
        }
    }
    return mosaic;
}

}  // namespace draskel
