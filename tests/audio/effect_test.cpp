/*
 * Renders sound recipes of one layer from text to samples, and judges the result by length,
 * loudness, peak and zero crossings. The text goes through the real recipe parser, so the same
 * helper also provokes the parser's faults. Spans are cut out in seconds, to look at one stroke or
 * at the silence between two.
 */
#include "bake/audio/effect.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace draskel::bake {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

Samples render(const std::string& layer, const std::string& keys = "") {
    const std::string text = "[sfx_x]\nseconds = 0.5\n" + keys + "layers = [\n{" + layer + "},\n]";
    return render_effect(parse_recipes(text, "x.toml").at(0));
}

Samples part(const Samples& samples, double from, double to) {
    return {samples.begin() + samples_in(from), samples.begin() + samples_in(to)};
}

int rises_through_zero(const Samples& samples) {
    int rises = 0;
    // Counts one rise a cycle, so 500 Hz over 0.1 s gives 50.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises;
}

TEST(Effect, EverySourceComesOutLevelledQuietAtTheEndsAndTheSameEachTime) {
    for (const std::string source :
         {"sine", "triangle", "saw", "square", "reed", "fm", "noise", "crackle", "pluck", "throat",
          "bell", "pot", "wood", "glass"}) {
        SCOPED_TRACE(source);
        const std::string layer = "source = '" + source + "', pitch = [300, 900], gain = 12";
        const Samples samples = render(layer, "level = -2\n");
        EXPECT_EQ(samples.size(), 22050U);
        // The level shifts the target loudness by -2, and the layer's own gain of 12 must not show
        // in it.
        EXPECT_NEAR(loudness({samples}, effect_moment), effect_loudness - 2, 0.5);
        EXPECT_LT(peak(samples), 0.81);
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 1e-4);
        EXPECT_EQ(samples, render(layer, "level = -2\n"));
    }
}

TEST(Effect, ASpikeIsDuckedAndTheLevelStillReached) {
    const Samples samples = render("source = 'wood', decay = 0.15", "level = 1\n");
    EXPECT_NEAR(peak(samples), 0.8, 0.001);
    EXPECT_NEAR(loudness({samples}, effect_moment), effect_loudness + 1, 1);
}

TEST(Effect, StrokesFallAtTheirTimesAndPitches) {
    const Samples samples =
        render("source = 'sine', pitch = 500, length = 0.1, every = 0.2, steps = [0, 12]");
    // The second stroke is 12 semitones up, which doubles 500 Hz to 1000 Hz and so gives 100
    // rises.
    EXPECT_NEAR(rises_through_zero(part(samples, 0, 0.1)), 50, 1);
    EXPECT_LT(peak(part(samples, 0.13, 0.19)), 0.001);
    EXPECT_NEAR(rises_through_zero(part(samples, 0.2, 0.3)), 100, 1);
}

TEST(Effect, ALoopHearsItsOwnEndAtItsStart) {
    // The stroke runs from 0.4 to 0.6 s in an effect of 0.5 s, so its last 0.1 s wraps round to
    // the start.
    const std::string layer = "source = 'sine', start = 0.4, length = 0.2";
    EXPECT_GT(peak(part(render(layer, "loop = true\n"), 0, 0.1)), 0.1);
    EXPECT_EQ(peak(part(render(layer), 0, 0.1)), 0);
}

TEST(Effect, AFaultNamesItsLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"source = 'kazoo'", "x.toml:4: unknown source 'kazoo'"},
        {"pitch = 200", "x.toml:4: 'source' is missing"},
        {"source = 'saw', pich = 200", "x.toml:4: unknown key 'pich'"},
        {"source = 'saw', pitch = [200, 0]", "x.toml:4: expected a number from 10"},
        {"source = 'saw', pitch = []", "x.toml:4: expected a number"},
        {"source = 'throat', vowels = 'ox'", "x.toml:4: expected some of the letters"},
        {"source = ", "x.toml:4: "},
        {"source = 'saw', swell = 0", "x.toml:1: sfx_x stays"},
    };
    for (const auto& [layer, message] : cases) {
        EXPECT_THAT([text = layer] { render(text); },
                    ThrowsMessage<SourceError>(StartsWith(message)));
    }
}

}  // namespace
}  // namespace draskel::bake
