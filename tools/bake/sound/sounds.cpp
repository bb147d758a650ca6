#include "bake/families.h"
#include "bake/sound/mixdown.h"
#include "bake/sound/mp3.h"

namespace bake {

void addSounds(Jobs& jobs, const Sources& sources)
{
    for (const Path& file : filesBelow(sources.asset("sounds"), ".score")) {
        jobs.push_back({"sounds/" + file.stem().string(), {file, sources.code("sound")}, [=](const Output& out) {
                            sound::Sampler sampler;
                            for (const sound::Score& score : sound::readScores(file))
                                writeFile(out.resource("sounds/" + score.id + ".mp3"),
                                          encodeMp3(mixDown(score, sampler)));
                        }});
    }
}

} // namespace bake
