#include "bake/core/picture.h"
#include "bake/families.h"

namespace bake {

void addDrawings(Jobs& jobs, const Sources& sources)
{
    const Path folder = sources.asset("pictures");
    for (const Path& file : filesBelow(folder, ".svg")) {
        // "sky.jpg.svg" asks for a JPEG.
        Path name = file.lexically_relative(folder).replace_extension();
        if (!name.has_extension())
            name += ".png";
        jobs.push_back({name.string(), {file, sources.code("drawings.cpp")}, [=](const Output& out) {
                            Picture::fromSvg(readFile(file), file).save(out.resource(name));
                        }});
    }
}

} // namespace bake
