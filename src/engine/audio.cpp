/*
 * Keeps the list of sounding voices and passes changes to it on as commands for a mixer. Starting,
 * stopping, pausing and seeking update voices_ and queue a command through tell(), and
 * take_commands() empties that queue. advance() moves the positions on and drops the voices that
 * have run out. Queries read voices_ alone, so a handle whose voice has ended simply isn't found
 * and reads as not playing, at position 0.
 */
#include "engine/audio.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/real.hpp"

namespace draskel {

namespace {

using Verb = SoundCommand::Verb;

// A position past the end comes round again: 23 seconds into a 10-second sound is 3. Negative
// positions give 0, and so does a sound of no length, which would otherwise make fmod return NaN.
double wrapped(double seconds, Sound sound) {
    return seconds > 0 && sound->seconds > 0 ? std::fmod(seconds, sound->seconds) : 0;
}

}  // namespace

template <class Test>
void Audio::stop_if(Test test) {
    // The commands go out before the erase, since tell() needs the entries that the erase removes.
    for (const Playing& playing : voices_) {
        if (test(playing)) tell(Verb::stop, playing);
    }
    std::erase_if(voices_, test);
}

Voice Audio::play(Sound sound, int priority) { return start(sound, priority, false); }

Voice Audio::loop(Sound sound, int priority) { return start(sound, priority, true); }

Voice Audio::start(Sound sound, int priority, bool loop) {
    if (!sound) return Voice::none;
    // The old track goes first, so the slot it held is free when room is sought for the new one.
    if (sound->music) stop_if([](const Playing& playing) { return playing.sound->music; });
    if (!make_room(priority)) return Voice::none;

    voices_.push_back({Voice{++started_}, sound, priority, loop});
    tell(Verb::play, voices_.back(), gain_of(sound));
    return voices_.back().voice;
}

bool Audio::make_room(int priority) {
    if (std::ssize(voices_) < max_voices) return true;
    // The minimum is the first of equals, and voices_ runs from oldest to newest, so the oldest of
    // the weakest is picked. With 32 voices at priority 1, a newcomer of priority 1 replaces the
    // oldest, while one of priority 0 is turned away.
    const Playing weakest = std::ranges::min(voices_, {}, &Playing::priority);
    if (weakest.priority > priority) return false;
    stop(weakest.voice);
    return true;
}

void Audio::stop(Voice voice) {
    stop_if([voice](const Playing& playing) { return playing.voice == voice; });
}

void Audio::stop(Sound sound) {
    stop_if([sound](const Playing& playing) { return playing.sound == sound; });
}

void Audio::stop_all() {
    stop_if([](const Playing&) { return true; });
}

void Audio::stop_paused() {
    stop_if([](const Playing& playing) { return playing.paused; });
}

void Audio::pause_all() {
    for (Playing& playing : voices_) set_paused(playing, true);
}

void Audio::resume(Sound sound) {
    for (Playing& playing : voices_) {
        if (playing.sound == sound) set_paused(playing, false);
    }
}

void Audio::resume_all() {
    for (Playing& playing : voices_) set_paused(playing, false);
}

void Audio::set_paused(Playing& playing, bool paused) {
    // A voice already in the wanted state sends no second command.
    if (playing.paused == paused) return;
    playing.paused = paused;
    tell(paused ? Verb::pause : Verb::resume, playing);
}

bool Audio::playing(Voice voice) const {
    return std::ranges::find(voices_, voice, &Playing::voice) != voices_.end();
}

bool Audio::playing(Sound sound) const {
    return std::ranges::find(voices_, sound, &Playing::sound) != voices_.end();
}

void Audio::set_gain(Voice voice, double gain) {
    const auto found = std::ranges::find(voices_, voice, &Playing::voice);
    // This gain isn't recorded: the next playing of the sound starts from gain_of() again.
    if (found != voices_.end()) tell(Verb::set_gain, *found, gain);
}

void Audio::set_gain(Sound sound, double gain) {
    // Dropping the old entry keeps one gain for each sound, which gain_of() relies on as it takes
    // the first match.
    std::erase_if(gains_, [sound](const SoundGain& old) { return old.sound == sound; });
    gains_.push_back({sound, gain});
    for (const Playing& playing : voices_) {
        if (playing.sound == sound) tell(Verb::set_gain, playing, gain);
    }
}

double Audio::gain_of(Sound sound) const {
    const auto found = std::ranges::find(gains_, sound, &SoundGain::sound);
    return found != gains_.end() ? found->gain : 1;
}

double Audio::position(Voice voice) const {
    const auto found = std::ranges::find(voices_, voice, &Playing::voice);
    return found != voices_.end() ? found->position : 0;
}

void Audio::seek(Voice voice, double seconds) {
    const auto found = std::ranges::find(voices_, voice, &Playing::voice);
    if (found == voices_.end()) return;
    found->position = wrapped(seconds, found->sound);
    tell(Verb::seek, *found, found->position);
}

void Audio::advance(double seconds) {
    for (Playing& playing : voices_) {
        if (playing.paused) continue;
        playing.position += seconds;
        if (playing.loop) playing.position = wrapped(playing.position, playing.sound);
    }
    // The mixer needs no telling: its copy runs out by itself.
    std::erase_if(voices_, [](const Playing& playing) {
        // Looping voices never end here, as their positions have just been wrapped.
        return !playing.loop && Real(playing.position) >= playing.sound->seconds;
    });
}

std::vector<SoundCommand> Audio::take_commands() { return std::exchange(commands_, {}); }

void Audio::tell(Verb verb, const Playing& playing, double value) {
    commands_.push_back({verb, playing.voice, playing.sound, playing.loop, value});
}

}  // namespace draskel
