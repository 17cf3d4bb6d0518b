/*
 * Steps an Audio by hand with advance and checks both what it reports through playing and position
 * and what it queues as commands. Taking the commands empties the queue, so each test takes them
 * at the point from which it wants to count. A Voice names one playing of a sound, while a Sound
 * stands for whichever voices play it.
 */
#include "engine/audio.hpp"

#include <gmock/gmock.h>

namespace draskel {
namespace {

using Verb = SoundCommand::Verb;
using testing::ElementsAre;

constexpr SoundInfo infos[] = {
    {"pop", 0, 0.5, false}, {"polka", 1, 10, true}, {"waltz", 2, 20, true}};
constexpr Sound pop(&infos[0]), polka(&infos[1]), waltz(&infos[2]);

std::vector<Verb> verbs(Audio& audio) {
    std::vector<Verb> all;
    for (const SoundCommand& command : audio.take_commands()) all.push_back(command.verb);
    return all;
}

TEST(Audio, ASoundEndsOnTimeAndALoopWraps) {
    Audio audio;
    const Voice music = audio.loop(polka);
    audio.seek(music, 29.75);
    audio.play(pop);
    // Thirty steps of 1/60 make the half second that pop lasts, so it still plays before the last
    // one. The loop of 10 seconds goes from 29.75 to 30.25, which wraps to 0.25.
    for (int step = 0; step < 30; ++step) {
        EXPECT_TRUE(audio.playing(pop));
        audio.advance(1.0 / 60);
    }
    EXPECT_FALSE(audio.playing(pop));
    EXPECT_NEAR(audio.position(music), 0.25, 1e-9);
}

TEST(Audio, OnlyWhatIsResumedMovesOnAfterAPause) {
    Audio audio;
    const Voice music = audio.loop(polka);
    const Voice old = audio.play(pop);
    audio.take_commands();

    audio.pause_all();
    const Voice cursor = audio.play(pop);
    // This ends the new pop, which adds no stop command, while the two paused voices stand still.
    audio.advance(1);
    EXPECT_FALSE(audio.playing(cursor));
    audio.resume(polka);
    audio.advance(2);
    EXPECT_EQ(audio.position(music), 2);
    EXPECT_TRUE(audio.playing(old));

    audio.stop_paused();
    EXPECT_FALSE(audio.playing(old));
    EXPECT_THAT(verbs(audio),
                ElementsAre(Verb::pause, Verb::pause, Verb::play, Verb::resume, Verb::stop));
}

TEST(Audio, NewMusicEndsTheOldAndTakesItsSoundsGain) {
    Audio audio;
    audio.set_gain(waltz, 0.6);
    const Voice first = audio.loop(polka);
    audio.loop(waltz);
    EXPECT_FALSE(audio.playing(first));
    EXPECT_EQ(audio.take_commands().back().value, 0.6);

    audio.stop(first);
    audio.seek(first, 1);
    EXPECT_THAT(verbs(audio), ElementsAre()) << "a stale voice is just gone";
}

TEST(Audio, ACrowdLosesItsOldestLowestVoice) {
    Audio audio;
    const Voice music = audio.loop(polka, 10);
    const Voice oldest = audio.play(pop);
    const Voice second = audio.play(pop);
    // With the three voices above, this makes max_voices + 1, one too many.
    for (int i = 3; i <= Audio::max_voices; ++i) audio.play(pop);

    EXPECT_EQ(audio.play(pop, 0), Voice::none);
    EXPECT_TRUE(audio.playing(music));
    EXPECT_FALSE(audio.playing(oldest));
    EXPECT_TRUE(audio.playing(second));
}

}  // namespace
}  // namespace draskel
