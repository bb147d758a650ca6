/// Sheet descriptions: where each frame lies in a sheet picture, and what it is called.
#pragma once

#include "shell/shell.h"

namespace art {

using namespace shell;

struct ArtSheet {
    SheetLayout sheet;
    /// Frame name to frame number, from 1.
    std::map<std::string, int> frameIndex;

    SheetLayout& getSheet() { return sheet; }
    std::optional<int> getFrameIndex(const std::string& name) const;
};

/// Each description is read once and kept for the run.
class SheetLibrary {
public:
    explicit SheetLibrary(const Files& files) : files_(files) {}

    /// "image.dragons.dragon_red" is image/dragons/dragon_red.json. Throws `FileError` when it is missing or damaged.
    ArtSheet& load(const std::string& dottedName);

private:
    const Files& files_;
    std::map<std::string, ArtSheet> loaded_;
};

} // namespace art
