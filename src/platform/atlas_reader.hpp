#pragma once

#include <filesystem>
#include <future>
#include <unordered_map>
#include <vector>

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
    // Decodes these on threads, a few at once, for `read` to find. A frame that shows several
    // atlases for the first time then waits for the slowest of them and not for all.
    void prefetch(const std::vector<Sprite>& sprites);
    // Lets go of what was prefetched and not read; the first picture's are kept until they are.
    void forget_prefetched();

private:
    using Atlases = std::unordered_map<int, Image>;  // by sprite index

    Image spare();

    std::filesystem::path art_folder_;
    std::future<Atlases> coming_;
    Atlases ready_;
    Image atlas_{0, 0};  // used again and again, since fresh memory costs more than decoding does
    std::vector<Image> spares_;  // for decoding on threads
    std::vector<int> prefetched_;
};

}  // namespace draskel
