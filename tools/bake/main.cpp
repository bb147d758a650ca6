/// Turns assets/ into the resources that ship with the game and the files that its content host serves.

#include "bake/contact_sheet.h"
#include "bake/core/oven.h"
#include "bake/families.h"
#include "bake/houses/preview.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

/// The slow families come first, so that the quick ones fill the gaps at the end.
bake::Jobs allJobs(const bake::Sources& sources)
{
    bake::Jobs jobs;
    addWorld(jobs, sources);
    addHouses(jobs, sources);
    addSounds(jobs, sources);
    addDragons(jobs, sources);
    addEffects(jobs, sources);
    addDrawings(jobs, sources);
    addCopies(jobs, sources);
    return jobs;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Bakes Skarvel's assets.");
    // Exactly one subcommand must be given. The last branch below relies on this: when neither
    // "all" nor "houses" was chosen, it can only be "sheet".
    app.require_subcommand(1);

    // CLI11 keeps references to the variables bound to options and writes to them while parsing,
    // so they must outlive the parse. What is set here stands as the default.
    bake::OvenSettings oven{.sources = {"."}, .out = "build"};
    auto* all = app.add_subcommand("all", "Bake what has changed");
    all->add_option("--source", oven.sources.root, "The project's folder")->check(CLI::ExistingDirectory);
    all->add_option("--out", oven.out, "The build folder");
    // The command line wins over the environment variable. With neither, the path stays empty, and
    // the default is filled in after parsing because it depends on --out.
    all->add_option("--cache", oven.cache, "Where results are kept (default: bake-cache in the build folder)")
        ->envname("SKARVEL_BAKE_CACHE");
    all->add_option("--only", oven.only, "Bake only the jobs whose names contain this text");

    // Shared by "sheet" and "houses", which cannot both be chosen in one run.
    bake::Path sheetFile;
    std::vector<bake::Path> pictures;
    bake::ContactLayout layout;
    // Held as text while parsing, starting from the layout's own colour, and turned back into a
    // colour only when a sheet is drawn. A bad colour is therefore reported by the catch below and
    // not by CLI11.
    std::string ground = layout.ground.css();
    auto* sheet = app.add_subcommand("sheet", "Lay baked pictures out on a contact sheet");
    sheet->add_option("sheet", sheetFile, "The PNG to write")->required();
    sheet->add_option("pictures", pictures, "The pictures to show")->required()->check(CLI::ExistingFile);
    sheet->add_option("--columns", layout.columns, "Pictures in a row")->check(CLI::Range(1, 100));
    sheet->add_option("--cell", layout.cell, "Pixels for each picture")->check(CLI::Range(16, 4096));
    sheet->add_option("--ground", ground, "The colour behind them, as #rrggbb");
    sheet->add_flag("--trim", layout.trim, "Cut clear borders away");

    std::vector<bake::Path> descriptions;
    bake::houses::PreviewLayout preview;
    auto* houses = app.add_subcommand("houses", "Preview house descriptions");
    houses->add_option("sheet", sheetFile, "The PNG to write")->required();
    houses->add_option("descriptions", descriptions, "The houses to show")->required()->check(CLI::ExistingFile);
    houses->add_option("--columns", preview.columns, "Pictures in a row")->check(CLI::Range(1, 20));
    houses->add_option("--scale", preview.scale, "Their size (default: as in the game)")->check(CLI::Range(0.1, 2.0));
    houses->add_flag("--parts", preview.parts, "Also show each house taken apart");

    // Returns from main by itself on a mistake in the arguments, and also for --help, so nothing
    // below runs then.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*all) {
            if (oven.cache.empty())
                oven.cache = oven.out / "bake-cache";
            bakeAll(allJobs(oven.sources), oven);
        } else if (*houses) {
            bake::houses::preview(descriptions, preview).save(sheetFile);
        } else {
            layout.ground = bake::Color::parse(ground);
            contactSheet(pictures, layout).save(sheetFile);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "bake: {}\n", error.what());
        return 1;
    }
}
