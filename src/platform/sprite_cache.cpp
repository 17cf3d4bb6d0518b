#include "platform/sprite_cache.hpp"

#include <algorithm>
#include <utility>

namespace draskel {
namespace {

constexpr TextureSpace::Key white_key = ~TextureSpace::Key{};

int area_of_atlas(Sprite sprite) {
    int width = 0, height = 0;
    for (const FrameInfo& frame : sprite->frames) {
        const Box box = box_in_atlas(frame);
        width = std::max(width, box.right);
        height = std::max(height, box.bottom);
    }
    return width * height * planes_of(sprite);
}

bool all_opaque(const Image& image, const Box& box) {
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            if (image.at(x, y).alpha != 255) return false;
        }
    }
    return true;
}

Cells::Kind kind_of(const Image& image, const Box& box) {
    bool clear = false, ink = false;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const int alpha = image.at(x, y).alpha;
            clear = clear || alpha != 255;
            ink = ink || alpha != 0;
        }
        if (clear && ink) return Cells::partial;
    }
    return ink ? Cells::opaque : Cells::empty;
}

// Below this, a frame would cost more in quads than its squares spare.
constexpr int smallest_in_cells = 128 * 128;

Cells cells_of(const Image& image, const Box& frame) {
    if (frame.width() * frame.height() < smallest_in_cells) return {};
    Cells cells{.columns = (frame.width() + Cells::size - 1) / Cells::size,
                .rows = (frame.height() + Cells::size - 1) / Cells::size};
    for (int top = frame.top; top < frame.bottom; top += Cells::size) {
        for (int left = frame.left; left < frame.right; left += Cells::size) {
            cells.kinds.push_back(
                kind_of(image, {left, top, std::min(left + Cells::size, frame.right),
                                std::min(top + Cells::size, frame.bottom)}));
        }
    }
    return cells;
}

}  // namespace

SpriteCache::SpriteCache(AtlasReader atlases) : atlases_(std::move(atlases)) {}

void SpriteCache::gather(std::vector<std::pair<Sprite, int>> frames) {
    const auto sprite_index = [](const auto& each) { return each.first->index; };
    std::ranges::sort(frames, {}, sprite_index);
    frames.erase(std::ranges::unique(frames, {}, sprite_index).begin(), frames.end());
    std::ranges::stable_sort(frames, {},
                             [](const auto& each) { return -area_of_atlas(each.first); });
    for (const auto& [sprite, index] : frames) {
        if (!frame(sprite, index)) return;
    }
}

std::optional<Texels> SpriteCache::frame(Sprite sprite, int frame) {
    const Image* atlas = nullptr;
    auto surveyed = surveys_.find(sprite->index);
    if (surveyed == surveys_.end()) {
        atlas = &atlases_.read(sprite);
        surveyed = surveys_.emplace(sprite->index, survey(sprite, *atlas)).first;
    }
    const Survey& known = surveyed->second;
    const Box wanted = box_in_atlas(sprite->frames[frame]);
    // A frame alone takes the edge that the atlas repeats around it, for filtering.
    const Box& plane = known.plane;
    const Box around = wanted.grown(1);
    const Box part =
        known.huge ? Box{std::max(around.left, plane.left), std::max(around.top, plane.top),
                         std::min(around.right, plane.right), std::min(around.bottom, plane.bottom)}
                   : plane;
    const TextureSpace::Key key = TextureSpace::Key(sprite->index) << 32 | (known.huge ? frame : 0);

    std::optional<Box> place = space_.use(key);
    if (!place) {
        place = space_.place(key, part.width(), part.height() * planes_of(sprite));
        if (!place) return std::nullopt;
        if (!atlas) atlas = &atlases_.read(sprite);
        for (int plane = 0; plane < planes_of(sprite); ++plane) {
            texture_.write(*atlas, part.moved(0, plane * known.plane.height()), place->left,
                           place->top + plane * part.height());
        }
    }
    return Texels{wanted.moved(place->left - part.left, place->top - part.top), part.height(),
                  known.opaque[frame]};
}

bool SpriteCache::known_opaque(Sprite sprite, int frame) const {
    const auto surveyed = surveys_.find(sprite->index);
    return surveyed != surveys_.end() && surveyed->second.opaque[frame];
}

const Cells* SpriteCache::known_cells(Sprite sprite, int frame) const {
    const auto surveyed = surveys_.find(sprite->index);
    if (surveyed == surveys_.end()) return nullptr;
    const Cells& cells = surveyed->second.cells[frame];
    return cells.kinds.empty() ? nullptr : &cells;
}

std::optional<Texels> SpriteCache::white() {
    constexpr Box texel{0, 0, 1, 1};
    std::optional<Box> place = space_.use(white_key);
    if (!place) {
        place = space_.place(white_key, 1, 1);
        if (!place) return std::nullopt;
        texture_.write(Image(1, 1, Pixel::opaque(colours::white)), texel, place->left, place->top);
    }
    return Texels{.box = *place, .opaque = true};
}

SpriteCache::Survey SpriteCache::survey(Sprite sprite, const Image& atlas) {
    Survey survey{
        .plane = {0, 0, atlas.width, atlas.height / planes_of(sprite)},
        .huge = atlas.width > width || atlas.height > height ||
                atlas.width * atlas.height > width * height / 2,
    };
    for (const FrameInfo& frame : sprite->frames) {
        survey.opaque.push_back(all_opaque(atlas, box_in_atlas(frame)));
        survey.cells.push_back(cells_of(atlas, box_in_atlas(frame)));
    }
    return survey;
}

}  // namespace draskel
