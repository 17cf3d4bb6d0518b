// Sprites made up on the spot, and a renderer that can draw them.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/offscreen.hpp"
#include "platform/scratch_folder.hpp"

namespace draskel {

// Makes sprites for tests and owns all that they point to: the entries, the scratch folder with
// their PNG files, and the offscreen renderer that reads from it. A sprite must not outlive its
// easel. Each picture is saved under its sprite's name, so a test can delete the file to find out
// whether it is read again.
class Easel {
public:
    Easel() { std::filesystem::create_directory(folder_.path() / "art"); }

    // With no frames given, the whole picture is the only one, its origin at the top left.
    Sprite sprite(const Image& atlas, std::vector<FrameInfo> frames = {}, Sprite palette = {}) {
        if (frames.empty()) {
            // An atlas with a palette is three pictures high, so its frame is a third of the
            // height.
            frames.push_back({0, 0, short(atlas.width), short(atlas.height / (palette ? 3 : 1))});
        }
        Entry& entry = add();
        entry.frames = std::move(frames);
        entry.info.frames = entry.frames;
        entry.info.palette = palette.operator->();
        save_png(atlas, file_of(Sprite(&entry.info)));
        return Sprite(&entry.info);
    }

    Sprite block(int width, int height, Colour colour) {
        return sprite(Image(width, height, Pixel::opaque(colour)));
    }

    Sprite palette(std::vector<PaletteColumn> columns) {
        Entry& entry = add();
        entry.columns = std::move(columns);
        entry.info.columns = entry.columns;
        return Sprite(&entry.info);
    }

    std::filesystem::path file_of(Sprite sprite) const {
        return folder_.path() / "art" / (std::string(sprite.name()) + ".png");
    }

    Offscreen* operator->() { return &offscreen_; }

private:
    struct Entry {
        std::string name;
        std::vector<FrameInfo> frames;
        std::vector<PaletteColumn> columns;
        SpriteInfo info{};
    };

    Entry& add() {
        Entry& entry = entries_.emplace_back();
        // Counted after the entry is added, so the first is spr_1 with index 1.
        entry.name = "spr_" + std::to_string(entries_.size());
        entry.info = {.name = entry.name, .index = int(entries_.size())};
        return entry;
    }

    ScratchFolder folder_;
    // A deque, because sprites point into the entries and adding to a vector could move them.
    std::deque<Entry> entries_;
    Offscreen offscreen_{folder_.path()};
};

}  // namespace draskel
