/// The ways in which a material covers its box.
#pragma once

#include "bake/houses/workshop/canvas.h"

namespace bake::houses {

/// Fills the box and a margin, which a roof or a tower may bend into view.
void wash(Canvas& canvas, Bounds box, const Ink& ink);

/// A place in rows that are staggered as bricks are.
struct Spot {
    Vec at;
    /// Half steps from the middle, to either side.
    int column;
    /// Counts upward, and is never negative.
    int row;
};

/// The spots that cover the box and a little more, from the top down.
std::vector<Spot> lattice(Bounds box, Vec pitch);

} // namespace bake::houses
