#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <unordered_map>

#include "engine/audio.hpp"
#include "platform/limiter.hpp"
#include "platform/sdl.hpp"

namespace draskel {

// Makes heard what the game's sound model has decided. With no audio device it does nothing.
class Mixer : Pinned {
public:
    explicit Mixer(const std::filesystem::path& data_folder);
    ~Mixer();

    // Throws if a sound's file cannot be read. Only music can seek.
    void obey(const SoundCommand& command);

private:
    // The device runs a little behind the model, so it needs spare channels for the tails.
    static constexpr int channels = 2 * Audio::max_voices;

    void play_music(const SoundCommand& command);
    void play_effect(const SoundCommand& command);
    void steer_music(const SoundCommand& command);
    static void steer_effect(int channel, const SoundCommand& command);
    std::filesystem::path file_of(Sound sound) const;

    std::filesystem::path audio_folder_;
    Subsystem subsystem_{SDL_INIT_AUDIO};
    bool open_ = false;
    Limiter limiter_;  // used by the audio thread alone

    std::unordered_map<int, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;  // by sound index
    std::array<Voice, channels> voices_{};
    Owned<Mix_Music, Mix_FreeMusic> music_;
    Voice music_voice_ = Voice::none;
};

}  // namespace draskel
