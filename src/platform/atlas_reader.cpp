/*
 * Loads a sprite's atlas from its PNG, checks that its frames fit and premultiplies it. The
 * constructor starts a thread that does so for each sprite in the first picture's world list;
 * read() collects those results, then hands them out or loads from disk.
 */
#include "platform/atlas_reader.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace draskel {
namespace {

// Room for any atlas of the game's. What is never written to costs no memory.
constexpr std::size_t reserved_pixels = 4'000'000;

// Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, where plain division would give
// 100.
void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.alpha == 255) continue;
        for (std::uint8_t* channel : {&pixel.red, &pixel.green, &pixel.blue}) {
            *channel = (*channel * pixel.alpha + 127) / 255;
        }
    }
}

void load_atlas(const std::filesystem::path& art_folder, Sprite sprite, Image& atlas) {
    const std::filesystem::path file = art_folder / (std::string(sprite.name()) + ".png");
    load_png(file, atlas);
    for (const FrameInfo& frame : sprite->frames) {
        const Box box = box_in_atlas(frame);
        // Frames must fit within one plane: with three planes, an atlas 300 high leaves them 100.
        if (box.right > atlas.width || box.bottom > atlas.height / planes_of(sprite)) {
            throw std::runtime_error(file.string() + " belongs to another version of the game");
        }
    }
    premultiply(atlas);
}

}  // namespace

AtlasReader::AtlasReader(const std::filesystem::path& data_folder, const DrawList& first_picture)
    : art_folder_(data_folder / "art") {
    // The folder and list are copied, so the thread doesn't depend on the caller's list.
    coming_ = std::async(std::launch::async, [folder = art_folder_, list = first_picture.world] {
        Atlases atlases;
        for (const DrawCommand& command : list) {
            const auto* drawn = std::get_if<DrawSprite>(&command);
            if (!drawn || !drawn->sprite) continue;
            const auto [entry, fresh] = atlases.try_emplace(drawn->sprite->index, 0, 0);
            if (fresh) load_atlas(folder, drawn->sprite, entry->second);
        }
        return atlases;
    });
}

const Image& AtlasReader::read(Sprite sprite) {
    // Waits for the thread and rethrows what it threw. get() leaves `coming_` invalid, so this
    // happens once.
    if (coming_.valid()) ready_ = coming_.get();
    // Taken out of the map, so a second read of the same sprite goes to disk.
    if (auto entry = ready_.extract(sprite->index)) {
        atlas_ = std::move(entry.mapped());
    } else {
        atlas_.pixels.reserve(reserved_pixels);
        load_atlas(art_folder_, sprite, atlas_);
    }
    return atlas_;
}

}  // namespace draskel
