/*
 * Adds one job for each score file, which mixes its sounds, writes each as an MP3 and prints how
 * they measure. A job makes its own Sampler and shares it among the file's sounds, so an
 * instrument set up for one is ready for the next. The figures are gathered along the way and
 * reported together at the end.
 */
#include "bake/families.h"
#include "bake/sound/loudness.h"
#include "bake/sound/mixdown.h"
#include "bake/sound/mp3.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

/// Past this, a sound is said to miss its level: the tolerance of broadcast loudness, and half of what the bake allows.
constexpr double missLu = 0.5;

struct Measures {
    std::string id;
    double loudness, level, peak, seconds;
};

/// One line for the file, so that a mix can be balanced by numbers; the table of every sound only when one misses.
std::string report(const Path& file, const std::vector<Measures>& sounds)
{
    const auto miss = [](const Measures& sound) { return std::abs(sound.loudness - sound.level); };
    // Needs at least one sound, which bakeScores makes sure of before it asks for a report.
    const auto [quietest, loudest] = std::ranges::minmax(sounds, {}, &Measures::loudness);
    const Measures& furthest = std::ranges::max(sounds, {}, miss);
    const std::string name = file.filename().string();
    const std::string what = sounds.size() == 1 ? sounds[0].id : fmt::format("{} sounds", sounds.size());
    const std::string low = fmt::format("{:.1f}", quietest.loudness), high = fmt::format("{:.1f}", loudest.loudness);
    // Compared as printed: -18.04 and -17.96 both read -18.0, so the figure is shown once and not
    // as a span.
    const std::string span = low == high ? low : low + " to " + high;
    std::string text = fmt::format("{}: {} at {} LUFS, within {:.1f} LU of the level, peaks up to {:.1f} dB\n", name,
                                   what, span, miss(furthest), std::ranges::max(sounds, {}, &Measures::peak).peak);
    if (miss(furthest) <= missLu)
        return text;
    // The first field pads an empty text to the width of the file's name, so the table stands
    // clear of it.
    text += fmt::format("{:{}}  {:<22} {:>7} {:>7} {:>6} {:>7}\n", "", name.size(), "sound", "LUFS", "level", "peak",
                        "seconds");
    for (const Measures& sound : sounds)
        text += fmt::format("{:{}}  {:<22} {:>7.1f} {:>7.1f} {:>6.1f} {:>7.2f}{}\n", "", name.size(), sound.id,
                            sound.loudness, sound.level, sound.peak, sound.seconds,
                            miss(sound) > missLu ? "  misses its level" : "");
    return text;
}

void bakeScores(const Path& file, const Output& out)
{
    sound::Sampler sampler;
    std::vector<Measures> measured;
    for (const sound::Score& score : sound::readScores(file)) {
        const sound::Wave wave = mixDown(score, sampler);
        // Taken from the wave before it is encoded. The length includes any silence put in front
        // by the score's wait.
        measured.push_back({score.id, integratedLoudness(wave), score.level, samplePeakDecibels(wave),
                            static_cast<double>(wave.frames.size()) / sound::sampleRate});
        writeFile(out.resource("sounds/" + score.id + ".mp3"), score.loops ? encodeMp3Loop(wave) : encodeMp3(wave));
    }
    if (measured.empty())
        throw std::runtime_error(file.filename().string() + " holds no sound");
    fmt::print("{}", report(file, measured));
}

} // namespace

void addSounds(Jobs& jobs, const Sources& sources)
{
    // The job's function copies the path, because the list that this loop walks is gone by the
    // time the job runs.
    for (const Path& file : filesBelow(sources.asset("sounds"), ".score"))
        jobs.push_back({"sounds/" + file.stem().string(), {file, sources.code("sound")}, [=](const Output& out) {
                            bakeScores(file, out);
                        }});
}

} // namespace bake
