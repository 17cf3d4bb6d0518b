// Sounds are constants, like sprites: the baker names them in sounds.hpp and music.hpp.
#pragma once

#include <span>
#include <string_view>

namespace draskel {

struct SoundInfo {
    std::string_view name;  // the file is data/audio/<name>.ogg for music, else <name>.wav
    int index;              // its place in all_sounds()
    double seconds;
    bool music;  // a track or jingle from assets/music, streamed rather than held in memory
};

// A sound, or none.
class Sound {
public:
    constexpr Sound() = default;
    constexpr explicit Sound(const SoundInfo* info) : info_(info) {}

    constexpr explicit operator bool() const { return info_ != nullptr; }
    constexpr const SoundInfo* operator->() const { return info_; }
    friend constexpr bool operator==(Sound, Sound) = default;

private:
    const SoundInfo* info_ = nullptr;
};

// Sorted by name. Defined in the baked table.
std::span<const Sound> all_sounds();

}  // namespace draskel
