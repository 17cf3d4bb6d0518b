/*
 * Plays synthesised sounds through a real Mixer on SDL's dummy audio driver and measures what it
 * mixes. overhear() gets each finished buffer on the audio thread and collects its samples under
 * the mutex; listen() drops what came before and waits for new ones. A test sends commands with
 * obey() and compares the level with the gains that it asked for.
 */
#include "platform/mixer.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "platform/scratch_folder.hpp"
#include "platform/waiting.hpp"

namespace draskel {
namespace {

using Verb = SoundCommand::Verb;

constexpr SoundInfo hum_info{"hum", 0, 0.05, false}, tune_info{"tune", 1, 0.2, true};
constexpr SoundInfo march_info{"march", 2, 40, true};
constexpr Sound hum(&hum_info), tune(&tune_info), march(&march_info);
constexpr Voice first{1}, second{2};

class Mixing : public testing::Test {
protected:
    Mixing() {
        // SDL reads the variable when the device is opened, so it is set before the mixer is made.
        // The hook comes after, as it needs an open device.
        setenv("SDL_AUDIODRIVER", "dummy", true);
        std::filesystem::create_directory(folder.path() / "audio");
        mixer.emplace(folder.path());
        Mix_SetPostMix(overhear, this);
    }

    void synthesise(const std::string& file, const std::string& recipe) {
        const std::string path = folder.path() / "audio" / file;
        // Without dither (-D), so that silence is exactly 0 and a steady tone stays steady.
        const std::string command = "sox -V1 -D -r 44100 -n -c 1 '" + path + "' " + recipe;
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // The next samples to be mixed, from 0 to 1.
    std::vector<double> listen(std::size_t count = 2048) {
        // The first buffer may have been mixed before the last command.
        constexpr std::size_t stale = 1024;
        std::unique_lock lock(mutex);
        heard.clear();
        // The audio thread needs the mutex to add samples, so it must be free during the wait.
        lock.unlock();
        EXPECT_TRUE(eventually([&] {
            const std::lock_guard guard(mutex);
            return heard.size() >= stale + count;
        }));
        lock.lock();
        return {heard.begin() + stale, heard.end()};
    }
    double level() { return std::ranges::max(listen()); }

    static void overhear(void* self, Uint8* bytes, int size) {
        Mixing& test = *static_cast<Mixing*>(self);
        const std::lock_guard guard(test.mutex);
        const auto* samples = reinterpret_cast<const Sint16*>(bytes);
        // Samples are 16-bit and stereo, left and right in turn; the left one is enough.
        for (int left = 0; left < size / 2; left += 2)
            test.heard.push_back(samples[left] / 32768.0);
    }

    ScratchFolder folder;
    std::mutex mutex;
    std::vector<double> heard;
    // Declared last and so destroyed first, while the mutex and the list that overhear() uses
    // still exist.
    std::optional<Mixer> mixer;
};

TEST_F(Mixing, EachVoiceOfAnEffectIsSteeredOnItsOwn) {
    // A constant 0.4 rather than a wave, so levels add up exactly: 0.4 + 0.2 = 0.6, and 0.2 with
    // the first paused.
    synthesise("hum.wav", "trim 0 0.05 dcshift 0.4");
    mixer->obey({Verb::play, first, hum, true, 1});
    mixer->obey({Verb::play, second, hum, true, 0.5});
    EXPECT_NEAR(level(), 0.6, 0.01);
    mixer->obey({Verb::pause, first});
    EXPECT_NEAR(level(), 0.2, 0.01);

    // The paused voice must keep its channel.
    mixer->obey({Verb::play, Voice{3}, hum, false, 1});
    mixer->obey({Verb::stop, second});
    // Voice 3 doesn't loop, so it is soon over. The first is then resumed with the gain that it
    // was given while paused: 0.4 * 0.25 = 0.1.
    EXPECT_TRUE(eventually([&] { return level() == 0; }));
    mixer->obey({Verb::set_gain, first, hum, false, 0.25});
    mixer->obey({Verb::resume, first});
    EXPECT_NEAR(level(), 0.1, 0.01);
}

TEST_F(Mixing, APileUpIsTurnedDownRatherThanClipped) {
    synthesise("hum.wav", "synth 0.05 sine 100 vol 0.8");
    for (unsigned voice = 1; voice <= 4; ++voice)
        mixer->obey({Verb::play, Voice{voice}, hum, true, 1});
    // The four add up to a peak of 3.2. Clipped, such a wave would be above 0.9 for about two
    // fifths of the time, twice what is allowed.
    const std::vector<double> samples = listen(4410);
    EXPECT_LT(std::ranges::max(samples), 0.98);
    // A clipped wave would spend most of its time at the top.
    EXPECT_LT(std::ranges::count_if(samples, [](double s) { return s > 0.9; }),
              std::ssize(samples) / 5);
}

TEST_F(Mixing, MusicLoopsWithoutAGap) {
    synthesise("tune.ogg", "synth 0.2 sine 100 vol 0.5");
    mixer->obey({Verb::play, first, tune, true, 1});
    const std::vector<double> samples = listen(30'000);
    // 100 Hz at 44100 samples a second. The tune is 20 whole periods long, so each sample should
    // equal the one a period earlier, also where the loop joins; a gap would differ by up to 0.5.
    // The 30,000 samples cover three joins.
    constexpr std::size_t period = 441;
    double worst = 0;
    for (std::size_t at = period; at < samples.size(); ++at) {
        worst = std::max(worst, std::abs(samples[at] - samples[at - period]));
    }
    EXPECT_NEAR(std::ranges::max(samples), 0.5, 0.05);
    EXPECT_LT(worst, 0.1);
}

TEST_F(Mixing, MusicSeeksPausesAndMakesWayForTheNextTrack) {
    synthesise("tune.ogg", "synth 0.2 sine 100 vol 0.5");
    // Twenty seconds of silence and then the tone, so the march is heard only if the seek works.
    synthesise("march.ogg", "synth 20 sine 100 vol 0.8 pad 20");
    mixer->obey({Verb::play, first, tune, true, 0.5});
    EXPECT_NEAR(level(), 0.25, 0.03);
    mixer->obey({Verb::pause, first});
    EXPECT_EQ(level(), 0);

    mixer->obey({Verb::play, second, march, false, 1});
    // Stopping the old track after the new one has started must not stop the new one.
    mixer->obey({Verb::stop, first});
    EXPECT_LT(level(), 0.01);
    mixer->obey({Verb::seek, second, march, false, 20});
    EXPECT_NEAR(level(), 0.8, 0.1);
    mixer->obey({Verb::stop, second});
    EXPECT_EQ(level(), 0);
}

TEST_F(Mixing, AMissingFileMattersOnlyIfThereIsADevice) {
    const auto play = [&] { mixer->obey({Verb::play, first, hum, false, 1}); };
    EXPECT_THAT(play, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("hum.wav")));
    mixer.reset();
    // There is no such driver, so this mixer has no device, and the same command must pass without
    // reading the file.
    setenv("SDL_AUDIODRIVER", "none", true);
    mixer.emplace(folder.path());
    EXPECT_NO_THROW(play());
}

}  // namespace
}  // namespace draskel
