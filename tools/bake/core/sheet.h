/// Packs drawings into one sheet picture and writes the description that the game cuts it by.
#pragma once

#include "bake/core/job.h"
#include "bake/core/picture.h"

#include <optional>

namespace bake {

struct SheetDrawing {
    std::string name;
    Picture picture;
    /// The part to store, which makes the frame a trimmed one. Without it the whole drawing is stored.
    std::optional<Box> stored;
};

/// A drawing whose clear border is cut away.
SheetDrawing trimmed(std::string name, Picture picture);

struct Sheet {
    Picture picture;
    /// JSON with the members `sheet` and `frameIndex`; frames are numbered from 1 in the order given.
    std::string description;

    /// As "<name>.png" and "<name>.json" among the resources.
    void ship(const Output& output, const std::string& name) const;
};

/// Drawings that recur are stored once. Throws when they do not fit.
Sheet packSheet(const std::vector<SheetDrawing>& drawings, int width, int height);

/// The same, into a sheet no larger than it has to be.
Sheet packSheet(const std::vector<SheetDrawing>& drawings);

} // namespace bake
