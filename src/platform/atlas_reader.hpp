#pragma once

#include <filesystem>
#include <future>
#include <unordered_map>

#include "engine/draw_list.hpp"
#include "platform/image.hpp"

namespace draskel {

// How many pictures lie below each other in the sprite's atlas.
inline int planes_of(Sprite sprite) { return sprite->palette ? 3 : 1; }

inline Box box_in_atlas(const FrameInfo& frame) {
    return Box{0, 0, frame.width, frame.height}.moved(frame.atlas_x, frame.atlas_y);
}

// Reads atlases from disk, premultiplied. It needs no OpenGL, so it can decode those of the first
// picture on a thread while the window is still opening.
class AtlasReader {
public:
    AtlasReader(const std::filesystem::path& data_folder, const DrawList& first_picture);

    // Good until the next one is read. Throws if the file is missing or doesn't fit the sprite.
    const Image& read(Sprite sprite);

private:
    using Atlases = std::unordered_map<int, Image>;  // by sprite index

    std::filesystem::path art_folder_;
    std::future<Atlases> coming_;
    Atlases ready_;
    Image atlas_{0, 0};  // used again and again, since fresh memory costs more than decoding does
};

}  // namespace draskel
