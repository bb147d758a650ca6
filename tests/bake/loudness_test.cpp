/// The bake's loudness meter, on the reference signals that broadcast meters are checked with.

#include "bake/sound/loudness.h"

#include <gmock/gmock.h>

#include <numbers>

namespace {

using namespace bake::sound;

// One stretch of a sine wave. `decibels` sets the peak of the sine against full scale, not its
// loudness, and the defaults let {20, -23} mean 20 s at 1000 Hz on both sides.
struct Tone {
    double seconds, decibels, hertz = 1000;
    bool bothSides = true;
};

Wave toneOf(const std::vector<Tone>& parts)
{
    Wave wave;
    for (const Tone& tone : parts) {
        const double amplitude = fromDecibels(tone.decibels);
        // The phase starts at zero again for each part, and the parts join without a gap.
        for (std::size_t i = 0; i < framesIn(tone.seconds); ++i) {
            const auto sample = static_cast<float>(
                amplitude * std::sin(2 * std::numbers::pi * tone.hertz * static_cast<double>(i) / sampleRate));
            wave.frames.push_back({sample, tone.bothSides ? sample : 0});
        }
    }
    return wave;
}

TEST(Loudness, MeasuresTheReferenceTonesAndGatesQuietStretches)
{
    // One side alone carries half the power of two, 10 * log10(2) = 3 dB less, so -20 reads as
    // -23. Averaged without a gate, the fourth case would come to about -25.8. The 0.1 s blip
    // fills a quarter of its block, so it reads 6 dB below -23, near -29.
    const struct {
        const char* what;
        std::vector<Tone> tones;
        double lufs;
    } cases[] = {
        {"1 kHz at -23 dBFS", {{20, -23}}, -23},
        {"1 kHz at -33 dBFS", {{20, -33}}, -33},
        {"one side only", {{20, -20, 1000, false}}, -23},
        {"quiet stretches fall below the relative gate", {{10, -36}, {20, -23}, {10, -36}}, -23},
        {"and near-silence below the absolute one", {{5, -72}, {5, -36}, {20, -23}, {5, -36}, {5, -72}}, -23},
        {"a blip shorter than a block, heard in silence", {{0.1, -23}}, -23 - 10 * std::log10(4.0)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_NEAR(integratedLoudness(toneOf(test.tones)), test.lufs, 0.1);
    }
    EXPECT_EQ(integratedLoudness(Wave{}), silentLoudness);
    EXPECT_EQ(integratedLoudness(toneOf({{3, -90}})), silentLoudness);
}

TEST(Loudness, WeighsPresenceUpAndDeepBassDown)
{
    // Comparing with the same meter's 1000 Hz reading leaves only the effect of frequency.
    const double reference = integratedLoudness(toneOf({{5, -23}}));
    EXPECT_NEAR(integratedLoudness(toneOf({{5, -23, 5000}})) - reference, 3.3, 0.2);
    EXPECT_NEAR(integratedLoudness(toneOf({{5, -23, 2000}})) - reference, 2.4, 0.2);
    EXPECT_NEAR(integratedLoudness(toneOf({{5, -23, 30}})) - reference, -9, 0.3);
}

TEST(Loudness, PeakIsTheLargestSampleOfEitherSide)
{
    Wave wave = toneOf({{1, -12}});
    // A single negative sample on the right must win over the tone's 0.25: 20 * log10(0.5) =
    // -6.02.
    wave.frames[300].right = -0.5;
    EXPECT_NEAR(samplePeakDecibels(wave), -6.02, 0.01);
    EXPECT_NEAR(samplePeakDecibels(toneOf({{1, -12}})), -12, 0.01);
}

} // namespace
