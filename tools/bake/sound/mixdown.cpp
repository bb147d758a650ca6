#include "bake/sound/mixdown.h"

#include "bake/sound/loudness.h"
#include "bake/sound/reverb.h"
#include "bake/sound/synthesis.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace bake::sound {
namespace {

/// Ducking a peak by more than this would blunt a crack into a thud.
constexpr double deepestDuckDecibels = 6;
/// How far a sound may measure from its level.
constexpr double toleranceLu = 1;

/// Every track is brought to one loudness first, so that a score's gains say how the tracks compare.
Wave dryMix(const Score& score, Sampler& sampler)
{
    Random random(score.id);
    Wave mix;
    const auto place = [&](const Wave& track, const Placing& placing) {
        const double loudness = track.loudness();
        if (loudness < 1e-7)
            throw std::runtime_error(score.id + " has a silent voice or layer");
        mix.add(track, fromDecibels(placing.gain) / loudness, placing.pan, framesIn(placing.at));
    };
    for (const Voice& voice : score.voices)
        place(sampler.play(voice, random), voice.placing);
    for (const Layer& layer : score.layers)
        place(synthesise(layer, random), layer.placing);
    if (mix.frames.empty())
        throw std::runtime_error(score.id + " has no voice or layer");
    return mix;
}

void removeRumble(Wave& wave)
{
    Filter left(35), right(35);
    for (Frame& frame : wave.frames)
        frame = {static_cast<float>(left.pass(frame.left).high), static_cast<float>(right.pass(frame.right).high)};
}

/// What rings on past the end is heard over the beginning, as it would be if the players went round again.
void wrapRound(Wave& wave, std::size_t length)
{
    for (std::size_t i = length; i < wave.frames.size(); ++i) {
        wave.frames[i % length].left += wave.frames[i].left;
        wave.frames[i % length].right += wave.frames[i].right;
    }
    wave.frames.resize(length);
}

void trimSilence(Wave& wave)
{
    const auto above = [peak = wave.peak()](double decibels) {
        return [floor = peak * fromDecibels(decibels)](const Frame& frame) { return frame.peak() > floor; };
    };
    auto& frames = wave.frames;
    frames.erase(std::find_if(frames.rbegin(), frames.rend(), above(-54)).base(), frames.end());
    frames.erase(frames.begin(), std::ranges::find_if(frames, above(-46)));
}

void fadeOutBy(Wave& wave, std::size_t length)
{
    length = std::min(length, wave.frames.size());
    wave.frames.resize(length);
    const std::size_t fade = length / 3;
    for (std::size_t i = 0; i < fade; ++i)
        wave.frames[length - 1 - i].scale((1 - std::cos(pi * static_cast<double>(i) / static_cast<double>(fade))) / 2);
}

/// Dips the gain smoothly round whatever passes the ceiling, so that a sharp attack need not make a sound quiet.
void duckPeaks(Wave& wave, double ceiling)
{
    const double attack = std::exp(-1 / (0.002 * sampleRate)), release = std::exp(-1 / (0.015 * sampleRate));
    std::vector<double> dips(wave.frames.size() + 1);
    for (std::size_t i = wave.frames.size(); i-- > 0;)
        dips[i] = std::max(dips[i + 1] * attack, 1 - ceiling / std::max<double>(wave.frames[i].peak(), ceiling));
    double dip = 0;
    for (std::size_t i = 0; i < wave.frames.size(); ++i) {
        dip = std::max(dip * release, dips[i]);
        wave.frames[i].scale(1 - dip);
    }
}

/// Brings the finished mix to its level as measured, ducking its peaks on the way. Ducking takes a little loudness
/// away, so the gain is measured again until it settles.
void fitLevel(Wave& mix, const Score& score)
{
    const Wave finished = mix;
    const double mostGain = fromDecibels(score.peak + deepestDuckDecibels) / finished.peak();
    double loudness = integratedLoudness(finished), gain = 1;
    for (int round = 0; round == 0 || (round < 4 && std::abs(loudness - score.level) > 0.05); ++round) {
        gain = std::min(gain * fromDecibels(score.level - loudness), mostGain);
        mix = finished;
        mix.scale(gain);
        duckPeaks(mix, fromDecibels(score.peak));
        loudness = integratedLoudness(mix);
    }
    if (std::abs(loudness - score.level) > toleranceLu)
        throw std::runtime_error(fmt::format("{} measures {:.1f} LUFS against its level of {:g}{}", score.id, loudness,
                                             score.level, loudness < score.level ? "; its peaks allow no more" : ""));
}

} // namespace

Wave mixDown(const Score& score, Sampler& sampler)
{
    Wave mix = dryMix(score, sampler);
    const Wave room = reverberation(mix, score.decay);
    mix.add(room, fromDecibels(score.reverb) * mix.loudness() / room.loudness());
    removeRumble(mix);
    if (score.loops) {
        wrapRound(mix, framesIn(score.length));
    } else {
        trimSilence(mix);
        fadeOutBy(mix, framesIn(score.length));
    }
    fitLevel(mix, score);
    // Measured without it: the silence is not part of the sound.
    mix.frames.insert(mix.frames.begin(), framesIn(score.wait), Frame{});
    return mix;
}

} // namespace bake::sound
