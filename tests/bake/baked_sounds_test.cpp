/// The baked sounds, decoded as the game decodes them, against what a player would hear wrong.

#include "bake/sound/loudness.h"
#include "headless/host.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <bit>
#include <complex>
#include <numbers>
#include <set>

namespace {

using namespace bake::sound;

struct BakedSounds : testing::Test {
    static void SetUpTestSuite()
    {
        setenv("SDL_AUDIODRIVER", "dummy", true);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
        ASSERT_EQ(Mix_OpenAudio(sampleRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
    }

    static void TearDownTestSuite()
    {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::filesystem::path folder() { return headless::buildFolder() / "resources" / "sounds"; }

    static Wave decoded(const std::string& id)
    {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV((folder() / (id + ".mp3")).c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk)
            throw std::runtime_error(id + " does not decode");
        Wave wave{std::vector<Frame>(chunk->alen / sizeof(Frame))};
        std::memcpy(wave.frames.data(), chunk->abuf, wave.frames.size() * sizeof(Frame));
        return wave;
    }
};

double seconds(const Wave& wave)
{
    return static_cast<double>(wave.frames.size()) / sampleRate;
}

/// The level of each 10 ms, in dB.
std::vector<double> envelope(const Wave& wave)
{
    const std::size_t step = framesIn(0.01);
    std::vector<double> levels;
    for (std::size_t start = 0; start + step <= wave.frames.size(); start += step) {
        double power = 1e-12;
        for (std::size_t i = start; i < start + step; ++i)
            power += (wave.frames[i].left * wave.frames[i].left + wave.frames[i].right * wave.frames[i].right) / 2;
        levels.push_back(10 * std::log10(power / static_cast<double>(step)));
    }
    return levels;
}

/// The share of the power above 2 kHz.
double brightness(const Wave& wave)
{
    Filter filter(2000);
    double high = 0, all = 0;
    for (const Frame& frame : wave.frames) {
        const double sample = (frame.left + frame.right) / 2, above = filter.pass(sample).high;
        high += above * above;
        all += sample * sample;
    }
    return high / all;
}

/// The power-weighted mean frequency of the opening, in hertz: where a note's brightness is first heard.
double centroid(const Wave& wave, double seconds)
{
    // A radix-2 transform, of the opening padded to a power of two and taken in bit-reversed order.
    const std::size_t frames = std::min(wave.frames.size(), framesIn(seconds)), size = std::bit_ceil(frames);
    std::vector<std::complex<double>> bins(size);
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t reversed = 0;
        for (std::size_t bit = 1, mirror = size / 2; bit < size; bit *= 2, mirror /= 2)
            reversed |= i & bit ? mirror : 0;
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / frames);
        bins[reversed] = hann * (wave.frames[i].left + wave.frames[i].right) / 2;
    }
    for (std::size_t half = 1; half < size; half *= 2) {
        const std::complex<double> turn = std::polar(1.0, -std::numbers::pi / static_cast<double>(half));
        for (std::size_t start = 0; start < size; start += 2 * half) {
            std::complex<double> twiddle = 1;
            for (std::size_t k = start; k < start + half; ++k, twiddle *= turn) {
                const std::complex<double> even = bins[k], odd = bins[k + half] * twiddle;
                bins[k] = even + odd;
                bins[k + half] = even - odd;
            }
        }
    }
    double weighted = 0, power = 0;
    for (std::size_t k = 1; k < size / 2; ++k) {
        weighted += std::norm(bins[k]) * static_cast<double>(k);
        power += std::norm(bins[k]);
    }
    return weighted / power * sampleRate / static_cast<double>(size);
}

/// How much quieter it comes out of a small speaker, which gives nothing below 500 Hz.
double smallSpeakerLoss(const Wave& wave)
{
    Wave heard = wave;
    Filter left(500), right(500);
    for (Frame& frame : heard.frames)
        frame = {static_cast<float>(left.pass(frame.left).high), static_cast<float>(right.pass(frame.right).high)};
    return integratedLoudness(wave) - integratedLoudness(heard);
}

TEST_F(BakedSounds, ChainNotesAreEvenInLevelAndLength)
{
    std::vector<double> loudness, sustains;
    for (int note = 1; note <= 10; ++note) {
        const std::string id = "tap_chip_" + std::to_string(note);
        SCOPED_TRACE(id);
        const std::vector<double> levels = envelope(decoded(id));
        const auto top = std::ranges::max_element(levels);
        // Once struck, a note only dies away: a swell after a dip is two of its parts cancelling.
        double lowest = *top, swell = 0;
        for (auto level = top; level != levels.end() && *level > *top - 40; ++level) {
            lowest = std::min(lowest, *level);
            swell = std::max(swell, *level - lowest);
        }
        EXPECT_LT(swell, 3);
        const auto heard = [&](double level) { return level > *top - 20; };
        sustains.push_back(0.01 * static_cast<double>(std::find_if(levels.rbegin(), levels.rend(), heard).base() -
                                                      std::ranges::find_if(levels, heard)));
        loudness.push_back(integratedLoudness(decoded(id)));
    }
    EXPECT_LT(std::ranges::max(loudness) - std::ranges::min(loudness), 1);
    EXPECT_LT(std::ranges::max(sustains) - std::ranges::min(sustains), 0.1);
    EXPECT_THAT(sustains, testing::Each(testing::AllOf(testing::Gt(0.25), testing::Lt(0.45))));
}

/// The harp and the celesta blend by degrees, so the chain climbs as one instrument: no note is much brighter than the
/// one before it. And every note keeps enough of itself above 500 Hz to be heard from a small speaker.
TEST_F(BakedSounds, ChainNotesBrightenByEvenStepsAndCarryOnASmallSpeaker)
{
    std::vector<double> centroids;
    for (int note = 1; note <= 10; ++note) {
        const std::string id = "tap_chip_" + std::to_string(note);
        const Wave wave = decoded(id);
        centroids.push_back(centroid(wave, 0.4));
        EXPECT_LE(smallSpeakerLoss(wave), 3) << id;
    }
    for (std::size_t step = 1; step < centroids.size(); ++step)
        EXPECT_THAT(centroids[step] / centroids[step - 1], testing::AllOf(testing::Gt(1), testing::Le(1.35)))
            << "from tap_chip_" << step << " to tap_chip_" << step + 1;
    // As do the sounds that carry most of their weight low.
    for (const char* id :
         {"no_moves", "level_locked", "close_window", "logo_dragons", "magnet_works", "garbage_on_field"})
        EXPECT_LE(smallSpeakerLoss(decoded(id)), 3) << id;
}

/// A stretch of a music, going round its loop.
Wave stretchOf(const Wave& music, double from, double length)
{
    Wave stretch;
    for (std::size_t i = framesIn(from); i < framesIn(from + length); ++i)
        stretch.frames.push_back(music.frames[i % music.frames.size()]);
    return stretch;
}

/// How loud the music is over the 400 ms after each tenth of a second of its loop: what a short sound is heard
/// against when it plays then.
std::vector<double> momentsOf(const Wave& music)
{
    std::vector<double> moments;
    for (double from = 0; from < seconds(music); from += 0.1)
        moments.push_back(integratedLoudness(stretchOf(music, from, 0.4)));
    return moments;
}

double median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + std::ssize(values) / 2);
    return values[values.size() / 2];
}

/// A "score" for each move left over, a tenth of a second apart.
Wave countUp(int moves)
{
    const Wave score = BakedSounds::decoded("score");
    Wave ticks;
    for (int move = 0; move < moves; ++move)
        ticks.add(score, 1, 0, framesIn(0.1 * move));
    return ticks;
}

/// The music sits close under the effects heard most.
TEST_F(BakedSounds, MusicSitsCloseUnderTheChainNotes)
{
    const double chain = integratedLoudness(decoded("tap_chip_5"));
    for (const char* music : {"game_music", "map_music"}) {
        SCOPED_TRACE(music);
        EXPECT_THAT(chain - integratedLoudness(decoded(music)), testing::AllOf(testing::Gt(1), testing::Le(3.5)));
    }
}

/// A sound is heard against the music as it is when the sound plays, not as it is on the whole: a march is louder
/// where the trumpet leads than where the flute does. Each stands about 2 LU over the music there.
TEST_F(BakedSounds, EffectsStandOverTheMusicWhereTheyPlay)
{
    const auto over = testing::AllOf(testing::Gt(1), testing::Lt(3));
    const Wave win = decoded("level_win");
    // The score's tick comes after any chain, at any moment of the board music, and "next" at any moment of the win's.
    EXPECT_THAT(integratedLoudness(decoded("score")) - median(momentsOf(decoded("game_music"))), over) << "score";
    EXPECT_THAT(integratedLoudness(decoded("button_click")) - median(momentsOf(win)), over) << "button_click";

    // The win's music starts with the finale, and 0.4 s after it ends the first move left over is counted.
    const struct {
        const char* location;
        double finale;
    } finales[] = {{"village", 3.5}, {"city", 2}, {"dwarves", 3}, {"elves", 6.5}};
    const Wave ticks = countUp(10);
    for (const auto& [location, finale] : finales)
        EXPECT_THAT(integratedLoudness(ticks) - integratedLoudness(stretchOf(win, finale + 0.4, seconds(ticks))), over)
            << location;
}

/// However loud the music is at the moment, some third of an octave of each of these stands clear of it.
TEST_F(BakedSounds, NoEffectIsHiddenUnderTheMusicAtAnyMoment)
{
    // The power in each third of an octave from 100 Hz to 10 kHz, summed up to each frame.
    const auto bands = [](const Wave& wave) {
        std::vector<std::vector<double>> sums;
        for (int third = -10; third <= 10; ++third) {
            Filter filter(1000 * std::exp2(third / 3.0), 4.32);
            std::vector<double>& sum = sums.emplace_back(1, 0.0);
            for (const Frame& frame : wave.frames) {
                const double band = filter.pass((frame.left + frame.right) / 2).band;
                sum.push_back(sum.back() + band * band);
            }
        }
        return sums;
    };
    const struct {
        const char *effect, *music;
    } pairs[] = {{"score", "game_music"}, {"button_click", "level_win"}, {"open_window", "level_win"}};
    for (const auto& [effect, music] : pairs) {
        SCOPED_TRACE(std::string(effect) + " over " + music);
        const auto heard = bands(decoded(effect)), under = bands(decoded(music));
        const std::size_t length = heard[0].size() - 1, loop = under[0].size() - 1;
        double leastClear = 100;
        for (std::size_t start = 0; start + length <= loop; start += framesIn(0.05)) {
            double clearest = -100;
            for (std::size_t band = 0; band < heard.size(); ++band)
                clearest = std::max(clearest, 10 * std::log10(heard[band][length] /
                                                              (under[band][start + length] - under[band][start])));
            leastClear = std::min(leastClear, clearest);
        }
        EXPECT_GT(leastClear, 3);
    }
}

TEST_F(BakedSounds, FrequentEffectsAreShortAndTheMatchesAlike)
{
    const struct {
        const char* id;
        double shortest, longest, loudest;
    } effects[] = {
        {"dragon_catch", 0.1, 0.3, -22},
        // Of which a tenth of a second is the wait for the chain's burst.
        {"score", 0.2, 0.35, -21},
        {"angry_black_dragon", 1, 1.2, -18},
        {"angry_black_dragon2", 1, 1.2, -17},
    };
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.id);
        const Wave wave = decoded(effect.id);
        EXPECT_THAT(seconds(wave), testing::AllOf(testing::Ge(effect.shortest), testing::Le(effect.longest)));
        EXPECT_LT(integratedLoudness(wave), effect.loudest);
    }

    std::vector<double> loudness, brightnesses;
    for (const char* id : {"fire_match", "green_match", "sun_match", "water_match"}) {
        loudness.push_back(integratedLoudness(decoded(id)));
        brightnesses.push_back(brightness(decoded(id)));
    }
    const Wave crystal = decoded("crystal_match");
    EXPECT_THAT(integratedLoudness(crystal), testing::AllOf(testing::Ge(std::ranges::min(loudness) - 0.5),
                                                            testing::Le(std::ranges::max(loudness) + 0.5)));
    EXPECT_LT(brightness(crystal), std::ranges::max(brightnesses) * 1.5);
}

TEST_F(BakedSounds, BoardMusicIsWideAndJoinsItsLoopWithoutATick)
{
    const Wave music = decoded("game_music");
    double both = 0, left = 0, right = 0;
    std::vector<double> steps;
    for (std::size_t i = 0; i < music.frames.size(); ++i) {
        const Frame& frame = music.frames[i];
        both += frame.left * frame.right;
        left += frame.left * frame.left;
        right += frame.right * frame.right;
        const Frame& before = music.frames[(i + music.frames.size() - 1) % music.frames.size()];
        steps.push_back(std::max(std::abs(frame.left - before.left), std::abs(frame.right - before.right)));
    }
    EXPECT_LT(both / std::sqrt(left * right), 0.85);
    EXPECT_GT(seconds(music), 90);
    // The first step is the one from the loop's end round to its start.
    const double joint = steps[0];
    std::ranges::sort(steps);
    EXPECT_LT(joint, steps[steps.size() * 999 / 1000]);
}

TEST_F(BakedSounds, EveryFileIsDistinctAudibleAndUnclipped)
{
    std::set<std::vector<float>> openings;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        const std::string id = entry.path().stem();
        SCOPED_TRACE(id);
        const Wave wave = decoded(id);
        EXPECT_THAT(samplePeakDecibels(wave), testing::AllOf(testing::Gt(-20), testing::Lt(-1)));
        EXPECT_GT(integratedLoudness(wave), -35);
        std::vector<float> opening;
        for (std::size_t i = 0; i < std::min<std::size_t>(wave.frames.size(), 4410); ++i)
            opening.push_back(wave.frames[i].left + wave.frames[i].right);
        EXPECT_TRUE(openings.insert(opening).second) << "sounds like another";
    }
}

} // namespace
