#include "bake/families.h"
#include "bake/sound/mixdown.h"
#include "bake/sound/mp3.h"

namespace bake {
namespace {

void bakeScores(const Path& file, const Output& out)
{
    sound::Sampler sampler;
    for (const sound::Score& score : sound::readScores(file)) {
        const sound::Wave wave = mixDown(score, sampler);
        writeFile(out.resource("sounds/" + score.id + ".mp3"), score.loops ? encodeMp3Loop(wave) : encodeMp3(wave));
    }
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
