/// A score's level, as the bake meets it or refuses it.

#include "bake/sound/loudness.h"
#include "bake/sound/mixdown.h"
#include "support/scratch_folder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace bake::sound;

// Writes the score to a scratch file, reads it back and mixes its first sound. The stream is a
// temporary, so the text is flushed and the file closed before readScores opens it. Errors of
// reading and mixing pass through to the caller, which the refusal tests rely on.
Wave baked(const std::string& score)
{
    const support::ScratchFolder folder;
    std::ofstream(folder.path / "test.score") << score;
    Sampler sampler;
    return mixDown(readScores(folder.path / "test.score").at(0), sampler);
}

TEST(MixDown, MeetsItsLevelAsMeasuredWithThePeaksHeld)
{
    // The last case asks for the same -20 as the second under a ceiling 7 dB lower, so holding the
    // peaks must not cost loudness.
    const struct {
        double level, peak;
    } cases[] = {{-30, -5}, {-20, -5}, {-14, -5}, {-20, -12}};
    for (const auto& [level, peak] : cases) {
        const Wave wave = baked(fmt::format("sound a level={} peak={}\n"
                                            "  voice marimba\n"
                                            "    C5:.2 E5 G5\n"
                                            "  noise length=.3 pitch=2000 gain=-6\n",
                                            level, peak));
        EXPECT_NEAR(integratedLoudness(wave), level, 0.1) << level << " " << peak;
        EXPECT_LE(samplePeakDecibels(wave), peak + 0.01) << level << " " << peak;
    }
}

TEST(MixDown, WaitsInSilenceBeforeASoundButNotBeforeALoop)
{
    const Wave wave = baked("sound a level=-20 wait=.1\n  voice marimba\n    C5:.2\n"),
               heard = baked("sound a level=-20\n  voice marimba\n    C5:.2\n");
    // An assertion, since the frames indexed below exist only if the wait has added its length.
    // They pin the edge exactly: the last waiting frame is silent and the next one sounds.
    ASSERT_EQ(wave.frames.size(), heard.frames.size() + framesIn(0.1));
    EXPECT_EQ(wave.frames[framesIn(0.1) - 1].peak(), 0);
    EXPECT_GT(wave.frames[framesIn(0.1)].peak(), 0);
    EXPECT_THAT([] { baked("sound a loop=1 wait=.1\n  voice marimba\n    C5:4\n"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a loop cannot wait")));
}

// The message must name the sound, here `click`.
TEST(MixDown, RefusesALevelThatThePeaksForbid)
{
    // A lone click can only be made so loud before it would have to be flattened.
    EXPECT_THAT([] { baked("sound click level=-8\n  noise length=.01 rise=.0005 fall=3 pitch=3000\n"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("click measures")));
}

} // namespace
