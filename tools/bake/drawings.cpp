/// The hand-drawn pictures: each SVG file in assets/pictures becomes the picture of the same name. They all share the
/// paints and motifs defined in assets/library.
#include "bake/core/picture.h"
#include "bake/families.h"

#include <fmt/format.h>

#include <stdexcept>

namespace bake {
namespace {

std::string definitionsIn(const Path& file)
{
    constexpr std::string_view opening = "<defs>", closing = "</defs>";
    const std::string document = readFile(file);
    const auto begin = document.find(opening);
    const auto end = document.rfind(closing);
    if (begin == std::string::npos || end == std::string::npos)
        throw std::runtime_error(fmt::format("{}: a library file needs a <defs> element", file.string()));
    return document.substr(begin, end + closing.size() - begin);
}

/// The renderer would silently leave out whatever refers to a misspelt name.
void checkReferences(std::string_view document, const Path& file)
{
    for (const std::string_view lead : {"href=\"#", "url(#"}) {
        for (auto at = document.find(lead); at != std::string_view::npos; at = document.find(lead, at)) {
            at += lead.size();
            const std::string_view id = document.substr(at, document.find_first_of("\")", at) - at);
            if (document.find(fmt::format(" id=\"{}\"", id)) == std::string_view::npos)
                throw std::runtime_error(fmt::format("{}: nothing is called \"{}\"", file.string(), id));
        }
    }
}

std::string withLibrary(const Path& file, const std::vector<Path>& library)
{
    std::string document = readFile(file);
    // The library goes last, so that the line numbers in a parse error are the drawing's own.
    const auto end = document.rfind("</svg>");
    if (end == std::string::npos)
        throw std::runtime_error(fmt::format("{}: not an SVG document", file.string()));
    for (const Path& shared : library)
        document.insert(end, definitionsIn(shared));
    checkReferences(document, file);
    return document;
}

} // namespace

void addDrawings(Jobs& jobs, const Sources& sources)
{
    const Path folder = sources.asset("pictures");
    const std::vector<Path> library = filesBelow(sources.asset("library"), ".svg");
    for (const Path& file : filesBelow(folder, ".svg")) {
        // "sky.jpg.svg" asks for a JPEG.
        Path name = file.lexically_relative(folder).replace_extension();
        if (!name.has_extension())
            name += ".png";
        jobs.push_back(
            {name.string(), {file, sources.asset("library"), sources.code("drawings.cpp")}, [=](const Output& out) {
                 Picture::fromSvg(withLibrary(file, library), file).save(out.resource(name));
             }});
    }
}

} // namespace bake
