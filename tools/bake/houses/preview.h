/// Shows house descriptions while they are being written, whether or not they are fit to bake.
#pragma once

#include "bake/core/picture.h"

namespace bake::houses {

struct PreviewLayout {
    /// The size at which a player with a 720 pixel screen sees a house.
    double scale = 0.46;
    int columns = 4;
    /// Beside each house, its parts drawn apart.
    bool parts = false;
};

/// Prints what the bake would refuse.
Picture preview(const std::vector<Path>& descriptions, const PreviewLayout& layout);

} // namespace bake::houses
