/// A job is the unit of baking: it turns some source files into some output files, and is redone only when one of
/// its inputs changes. Jobs run side by side and share nothing.
#pragma once

#include "bake/core/files.h"

#include <functional>

namespace bake {

/// Hands a job the paths to write to, and makes their folders.
class Output {
public:
    explicit Output(Path root) : root_(std::move(root)) {}

    /// A file that ships with the game.
    Path resource(const Path& name) const { return prepared(root_ / "resources" / name); }
    /// A file that the data host serves.
    Path hosted(const Path& name) const { return prepared(root_ / "host" / name); }
    /// An entry of a downloadable pack: `packed("part1", ...)` goes into "part1.zip".
    Path packed(const Path& pack, const Path& name) const { return prepared(root_ / "packs" / pack / name); }

private:
    static Path prepared(const Path& file)
    {
        create_directories(file.parent_path());
        return file;
    }

    Path root_;
};

struct Job {
    /// Unique; shown in progress lines and errors, and matched by `--only`.
    std::string name;
    /// Every file or folder that the result depends on, the code that draws it included.
    std::vector<Path> inputs;
    std::function<void(const Output&)> run;
};

using Jobs = std::vector<Job>;

/// Where the sources are.
struct Sources {
    Path root;

    Path asset(const Path& name) const { return root / "assets" / name; }
    Path code(const Path& name) const { return root / "tools/bake" / name; }
};

} // namespace bake
