/*
 * Cuts one picture into another, and reads and writes PNG files through libpng's simplified
 * interface. Loading and saving each hold a Png, whose destructor releases libpng's state even
 * when fail throws. The format asked for is Pixel's own byte order, so libpng works straight on
 * the vector's memory.
 */
#include "platform/image.hpp"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace draskel {
namespace {

struct Png : png_image {
    Png() : png_image{.version = PNG_IMAGE_VERSION} {}
    ~Png() { png_image_free(this); }

    [[noreturn]] void fail(const char* verb, const std::filesystem::path& file) const {
        throw std::runtime_error(std::string("cannot ") + verb + " " + file.string() + ": " +
                                 message);
    }
};

}  // namespace

void Image::paste(const Image& other, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + other.width, width);
    // At x = 12 in a width of 10, left is 12 and right 10: there is nothing to copy, and at(left,
    // row) would lie outside the row.
    if (right <= left) return;
    for (int row = std::max(y, 0); row < std::min(y + other.height, height); ++row) {
        // At x = -3, left is 0, so the copy starts from the other image's column 3.
        std::copy_n(&other.at(left - x, row - y), right - left, &at(left, row));
    }
}

Image load_png(const std::filesystem::path& file) {
    Image image(0, 0);
    load_png(file, image);
    return image;
}

void load_png(const std::filesystem::path& file, Image& image) {
    Png png;
    if (!png_image_begin_read_from_file(&png, file.c_str())) png.fail("read", file);
    // Set only now, since reading the header fills in the file's own format; finish_read converts
    // to this one.
    png.format = PNG_FORMAT_BGRA;
    image.width = int(png.width);
    image.height = int(png.height);
    image.pixels.resize(std::size_t{png.width} * png.height);
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png.fail("read", file);
    }
}

void save_png(const Image& image, const std::filesystem::path& file) {
    Png png;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_BGRA;
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        png.fail("write", file);
    }
}

}  // namespace draskel
