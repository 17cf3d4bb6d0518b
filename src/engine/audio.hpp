// What is playing, worked out from the baked lengths alone. The platform's mixer follows the
// commands, so the game plays the same with no audio device.
#pragma once

#include <vector>

#include "engine/sound.hpp"

namespace draskel {

// One playing of a sound. Handles are never reused.
enum class Voice : unsigned { none = 0 };

struct SoundCommand {
    enum class Verb { play, stop, pause, resume, set_gain, seek };

    Verb verb;
    Voice voice;
    Sound sound;
    bool loop = false;  // for play
    double value = 0;   // the gain for play and set_gain, seconds into the sound for seek
};

class Audio {
public:
    // Beyond this many, a new sound takes the place of the oldest of the lowest priority, unless
    // all outrank it. Music has a single stream: a new track or jingle ends the one before.
    static constexpr int max_voices = 32;

    Voice play(Sound sound, int priority = 1);
    Voice loop(Sound sound, int priority = 1);

    void stop(Voice voice);
    void stop(Sound sound);
    void stop_all();

    void pause_all();
    void resume(Sound sound);
    void resume_all();
    void stop_paused();

    // A paused voice counts as playing.
    bool playing(Voice voice) const;
    bool playing(Sound sound) const;

    void set_gain(Voice voice, double gain);
    // Holds for the sound's voices now and from now on.
    void set_gain(Sound sound, double gain);

    // Seconds into the sound; 0 for a voice that has ended. A seek past the end wraps.
    double position(Voice voice) const;
    void seek(Voice voice, double seconds);

    // For the stage: lets time pass, and hands over the commands given since the last call.
    void advance(double seconds);
    std::vector<SoundCommand> take_commands();

private:
    struct Playing {
        Voice voice;
        Sound sound;
        int priority;
        bool loop;
        bool paused = false;
        double position = 0;
    };
    struct SoundGain {
        Sound sound;
        double gain;
    };

    Voice start(Sound sound, int priority, bool loop);
    bool make_room(int priority);
    double gain_of(Sound sound) const;
    void set_paused(Playing& playing, bool paused);
    void tell(SoundCommand::Verb verb, const Playing& playing, double value = 0);
    template <class Test>
    void stop_if(Test test);

    std::vector<Playing> voices_;  // oldest first
    std::vector<SoundGain> gains_;
    std::vector<SoundCommand> commands_;
    unsigned started_ = 0;
};

}  // namespace draskel
