/*
 * Carries out sound commands through SDL_mixer, with one piece of music at a time and effects on a
 * fixed set of channels. Playing a sound records its voice, by which later commands find the music
 * or the channel to steer. Volumes are set to a fraction of full level, and a limiter run on the
 * finished mix brings them back up.
 */
#include "platform/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace draskel {
namespace {

using Verb = SoundCommand::Verb;

// The rate that everything is baked at, so that a loop's seam passes through no resampler.
constexpr int sample_rate = 44100;
// At 44100 frames a second, about 23 ms of sound.
constexpr int buffer_frames = 1024;

// With a MIX_MAX_VOLUME of 128 and a headroom of 4, a gain of 1 gives 32 and one of 0.5 gives 16.
// Below 1/64 it rounds to silence.
int volume_of(double gain) {
    return int(std::lround(std::clamp(gain, 0.0, 1.0) * MIX_MAX_VOLUME / Limiter::headroom));
}

// Called on the audio thread. Left and right samples alternate in the mix and share one gain, so
// ducking does not shift the balance.
void limit(int /*channel*/, void* mix, int bytes, void* limiter) {
    static_cast<Limiter*>(limiter)->restore(
        {static_cast<std::int16_t*>(mix), bytes / sizeof(std::int16_t)});
}

int repeats_of(const SoundCommand& command) { return command.loop ? -1 : 0; }

}  // namespace

Mixer::Mixer(const std::filesystem::path& data_folder) : audio_folder_(data_folder / "audio") {
    const Hush hush;
    // The final 0 allows no change of format, so SDL converts for the device and limit can count
    // on 16-bit samples.
    open_ = subsystem_ &&
            Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_frames, nullptr, 0) == 0;
    if (!open_) return;
    Mix_AllocateChannels(channels);
    Mix_RegisterEffect(MIX_CHANNEL_POST, limit, nullptr, &limiter_);
}

// Members are destroyed after this body, which would be too late for the music and effects: they
// must be freed before the mixer closes. Closing it also ends the calls to limit before limiter_
// goes.
Mixer::~Mixer() {
    if (!open_) return;
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::obey(const SoundCommand& command) {
    // music_voice_ starts as none, so a command for no voice would otherwise steer the music.
    if (!open_ || command.voice == Voice::none) return;
    if (command.verb == Verb::play) {
        command.sound->music ? play_music(command) : play_effect(command);
    } else if (command.voice == music_voice_) {
        steer_music(command);
    } else if (const auto found = std::ranges::find(voices_, command.voice);
               found != voices_.end()) {
        steer_effect(int(found - voices_.begin()), command);
    }
}

void Mixer::play_music(const SoundCommand& command) {
    const std::filesystem::path file = file_of(command.sound);
    // Freeing the previous piece stops it.
    music_.reset(Mix_LoadMUS(file.c_str()));
    if (!music_) throw_sdl_error("cannot read " + file.string());
    music_voice_ = command.voice;
    Mix_VolumeMusic(volume_of(command.value));
    Mix_PlayMusic(music_.get(), repeats_of(command));
}

void Mixer::play_effect(const SoundCommand& command) {
    auto& effect = effects_[command.sound->index];
    if (!effect) effect.reset(Mix_LoadWAV(file_of(command.sound).c_str()));
    if (!effect) throw_sdl_error("cannot read " + file_of(command.sound).string());

    // A paused channel still counts as playing, so it keeps its place. If all are taken, the
    // effect is dropped.
    for (int channel = 0; channel < channels; ++channel) {
        if (Mix_Playing(channel)) continue;
        voices_[channel] = command.voice;
        Mix_Volume(channel, volume_of(command.value));
        Mix_PlayChannel(channel, effect.get(), repeats_of(command));
        return;
    }
}

void Mixer::steer_music(const SoundCommand& command) {
    switch (command.verb) {
        case Verb::stop: Mix_HaltMusic(); break;
        case Verb::pause: Mix_PauseMusic(); break;
        case Verb::resume: Mix_ResumeMusic(); break;
        case Verb::set_gain: Mix_VolumeMusic(volume_of(command.value)); break;
        // Here the value is a position in seconds, not a gain.
        case Verb::seek: Mix_SetMusicPosition(command.value); break;
        case Verb::play: break;
    }
}

void Mixer::steer_effect(int channel, const SoundCommand& command) {
    switch (command.verb) {
        case Verb::stop: Mix_HaltChannel(channel); break;
        case Verb::pause: Mix_Pause(channel); break;
        case Verb::resume: Mix_Resume(channel); break;
        case Verb::set_gain: Mix_Volume(channel, volume_of(command.value)); break;
        case Verb::seek:
        case Verb::play: break;
    }
}

std::filesystem::path Mixer::file_of(Sound sound) const {
    return audio_folder_ / (std::string(sound->name) + (sound->music ? ".ogg" : ".wav"));
}

}  // namespace draskel
