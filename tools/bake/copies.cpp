/*
 * Lists jobs that copy tables, particle files and fonts unchanged; the fonts are looked up while
 * the list is made, so a missing one throws before these jobs can run.
 */
#include "bake/families.h"

namespace bake {
namespace {

Path systemFont(std::string_view name)
{
    for (const Path& file : filesBelow("/usr/share/fonts"))
        if (file.stem() == name)
            return file;
    throw std::runtime_error("the font " + std::string(name) + " is not installed; see packages.txt");
}

void addCopy(Jobs& jobs, const Path& file, const Path& name)
{
    // Captures by value, because the job runs after the caller's loop variables are gone.
    jobs.push_back({name.string(), {file}, [=](const Output& out) { copy_file(file, out.resource(name)); }});
}

} // namespace

void addCopies(Jobs& jobs, const Sources& sources)
{
    for (const Path& table : filesBelow(sources.asset("data"), ".tsv")) {
        // Subfolders are dropped, so file names must differ across them, or `collect` refuses the
        // second.
        const Path name = table.filename();
        addCopy(jobs, table, "data" / name);
        jobs.push_back(
            {"host/" + name.string(), {table}, [=](const Output& out) { copy_file(table, out.hosted(name)); }});
    }
    for (const Path& file : filesBelow(sources.asset("particles")))
        addCopy(jobs, file, file.filename());

    addCopy(jobs, systemFont("YanoneKaffeesatz-Bold"), "fonts/cartonsix.otf");
    addCopy(jobs, systemFont("DejaVuSans"), "fonts/system.ttf");
    addCopy(jobs, systemFont("DejaVuSans-Bold"), "fonts/system_bold.ttf");
}

} // namespace bake
