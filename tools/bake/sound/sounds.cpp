#include "bake/families.h"
#include "bake/sound/loudness.h"
#include "bake/sound/mixdown.h"
#include "bake/sound/mp3.h"

#include <fmt/core.h>

namespace bake {
namespace {

/// Prints what each sound measures, so that a mix can be balanced by numbers.
void bakeScores(const Path& file, const Output& out)
{
    sound::Sampler sampler;
    std::string table = fmt::format("{}: {:<22} {:>7} {:>7} {:>6} {:>7}\n", file.filename().string(), "sound", "LUFS",
                                    "level", "peak", "seconds");
    for (const sound::Score& score : sound::readScores(file)) {
        const sound::Wave wave = mixDown(score, sampler);
        table += fmt::format("{:{}}  {:<22} {:>7.1f} {:>7.1f} {:>6.1f} {:>7.2f}\n", "", file.filename().string().size(),
                             score.id, integratedLoudness(wave), score.level, samplePeakDecibels(wave),
                             static_cast<double>(wave.frames.size()) / sound::sampleRate);
        writeFile(out.resource("sounds/" + score.id + ".mp3"), score.loops ? encodeMp3Loop(wave) : encodeMp3(wave));
    }
    fmt::print("{}", table);
}

} // namespace

void addSounds(Jobs& jobs, const Sources& sources)
{
    for (const Path& file : filesBelow(sources.asset("sounds"), ".score"))
        jobs.push_back({"sounds/" + file.stem().string(), {file, sources.code("sound")}, [=](const Output& out) {
                            bakeScores(file, out);
                        }});
}

} // namespace bake
