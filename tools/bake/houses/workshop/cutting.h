/// Cuts a painted house into the parts that the player carries.
#pragma once

#include "bake/houses/workshop/canvas.h"

namespace bake::houses {

struct Cutout {
    /// Where it lies in the painting.
    Box box;
    Picture picture;
};

/// Hands the hairlines and crumbs of a part that peep out from behind another to that other.
void sweepUp(Painting& painting);

/// What is visible of each part. Along a seam it also takes a thin rim of its neighbour's opaque pixels: these are the
/// same in both, so the order of placing does not matter, and no gap opens when the game scales the parts.
std::vector<Cutout> cutUp(const Painting& painting, int partCount);

/// The lines around and between the parts.
Picture seams(const Painting& painting);

/// The picture's shape in one colour.
Picture silhouette(Picture picture, Color color);

} // namespace bake::houses
