/*
 * Checks how music text becomes a score, and how rendered sound is mastered into a track. Scores
 * are parsed behind a fixed header, which settles the bar length and the line numbers in the
 * faults. Mastering is fed plain sine waves instead of rendered music, so that length, seam and
 * level can be spoilt one at a time.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "bake/audio/track.hpp"

namespace draskel::bake {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// Bars last two seconds, and the music starts on line 6.
Score score_of(const std::string& music, const fs::path& file = "mu_x.abc") {
    // Notes count in eighths, so a full bar of 4/4 is 8 long.
    return parse_score("X:1\nM:4/4\nL:1/8\nQ:1/4=120\nK:C\n" + music, file);
}

Channels hum(double hertz, double seconds) {
    Samples samples(samples_in(seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(std::sin(2 * std::numbers::pi * hertz * i / sample_rate));
    }
    return {samples};
}

TEST(Score, CountsEveryKindOfNote) {
    // The first bar adds up to 8: 1.5 and 0.5, 2 for the triplet, nothing for the grace note, 2
    // for the chord, 0.25 twice, 0.5, and 1 for the tied note. The second is 4 and 4, and Z22
    // brings the tune to the bass's 24 bars.
    const Score score = score_of(R"(V:tune
"Am7/G"!f!^c'3/2_B,/ (3ABc {d}.[CEG]2 z//z//z/ (A-|A4) z4| % a remark
V:bass
Z24|
V:tune
Z22|])");
    EXPECT_EQ(score.bars, 24);
    EXPECT_DOUBLE_EQ(score.seconds(), 48);
}

TEST(Score, AFaultNamesItsLineAndCause) {
    // At two seconds a bar, Z22 is a loop of 44 s and Z4 a jingle of 8 s, both just outside their
    // limits.
    const std::pair<const char*, const char*> cases[] = {
        {"V:a\nZ30|\nC8|C4 D3|", "mu_x.abc:8: bar 32 of voice a is 7 long, not 8"},
        {"V:a\nZ29|\nV:b\nZ30|", "mu_x.abc:7: voice a ends after 29 of 30 bars"},
        {"Z30|C4", "mu_x.abc:6: the line ends within a bar"},
        {"Z30|C8:|", "mu_x.abc:6: cannot read ':|'"},
        {"Z30|\"Am C8|", "mu_x.abc:6: a closing \" is missing"},
        {"Z30|\nQ:1/4=90", "mu_x.abc:7: metre, note length and tempo cannot change"},
        {"Q:120\nZ30|", "mu_x.abc:7: M:, L: and Q:"},
        {"Z22|", "mu_x.abc:1: a loop lasts 45 s or more"},
        {"%%jingle\nZ4|", "mu_x.abc:1: a jingle lasts 2 to 6 s"},
    };
    for (const auto& [music, message] : cases) {
        EXPECT_THAT([text = music] { score_of(text); },
                    ThrowsMessage<SourceError>(StartsWith(message)));
    }
}

TEST(Score, SistersMustBeOfOneLength) {
    const auto check = [](const std::string& music) {
        check_sisters(std::vector{score_of("Z24|", "mu_elder.abc"), score_of(music)});
    };
    EXPECT_NO_THROW(check("%%sister mu_elder\nZ24|"));
    EXPECT_THROW(check("%%sister mu_elder\nZ25|"), SourceError);
    EXPECT_THROW(check("%%sister mu_nobody\nZ24|"), SourceError);
}

TEST(Track, MasteringLevelsALoopAndRefusesABadSeam) {
    const Score two_seconds{.bar_seconds = 2, .bars = 1};
    // Takes the sound by value, as mastering changes it in place.
    const auto mastered = [&](Channels sound) {
        master(sound, two_seconds);
        return sound;
    };
    // 100 Hz makes 200 whole cycles in two seconds, so the end meets the start without a jump.
    const Channels loop = mastered(hum(100, 2.5));
    EXPECT_EQ(loop.front().size(), samples_in(2));
    EXPECT_NEAR(loudness(loop, 2), track_loudness, 0.3);

    EXPECT_THAT([&] { mastered(hum(100, 1.5)); }, ThrowsMessage<SourceError>(HasSubstr("gap")));
    Channels abrupt = hum(100, 2.5);
    std::fill_n(abrupt.front().begin(), 100, 1);
    EXPECT_THAT([&] { mastered(abrupt); }, ThrowsMessage<SourceError>(HasSubstr("clicks")));
    // At 0 Hz each sample is zero, and silence has no level to raise.
    EXPECT_THAT([&] { mastered(hum(0, 2.5)); }, ThrowsMessage<SourceError>(HasSubstr("level")));

    // A jingle is played at full gain, so it is made as much quieter as a loop is turned down.
    Channels jingle = hum(100, 2.5);
    master(jingle, {.jingle = true, .bar_seconds = 2, .bars = 1});
    EXPECT_NEAR(loudness(jingle, 2) - track_loudness, 20 * std::log10(0.6), 0.3);
}

}  // namespace
}  // namespace draskel::bake
