/*
 * Fills a box with its ground colour and lays out the staggered spots where a pattern's pieces go.
 */
#include "bake/houses/kit/patterns.h"

namespace bake::houses {

void wash(Canvas& canvas, Bounds box, const Ink& ink)
{
    canvas.fill(rect(box.left - 60, box.bottom - 60, box.width() + 120, box.height() + 120), ink);
}

std::vector<Spot> lattice(Bounds box, Vec pitch)
{
    std::vector<Spot> spots;
    // Even, so that even rows have a spot at column 0, while `row & 1` shifts odd rows by half a
    // pitch.
    const int reach = int(box.right / pitch.x) * 2 + 4;
    for (int row = int(box.height() / pitch.y) + 2; row >= -1; --row)
        for (int column = -reach + (row & 1); column <= reach; column += 2)
            spots.push_back({{column * pitch.x / 2, box.bottom + row * pitch.y}, std::abs(column), row + 2});
    return spots;
}

} // namespace bake::houses
