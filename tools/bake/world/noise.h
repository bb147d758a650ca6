/// Patterns that depend on nothing but the place, so that they run on from one tile into the next.
#pragma once

#include "bake/core/geometry.h"

#include <algorithm>

namespace bake::world {

/// Rises smoothly from 0 at `from` to 1 at `to`, whichever is the greater.
inline double ramp(double value, double from, double to)
{
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

/// In [0, 1).
inline double speck(int x, int y)
{
    std::uint32_t bits = x * 0x9e3779b1U ^ y * 0x85ebca77U;
    bits = (bits ^ bits >> 15) * 0x2c1b3c6dU;
    bits = (bits ^ bits >> 12) * 0x297a2d39U;
    return (bits ^ bits >> 15) * 0x1p-32;
}

/// Soft blotches of about the given size, in [-1, 1].
inline double blotch(Vec point, double width, double height)
{
    // The shifts keep patterns of different sizes from lining up.
    const double x = point.x / width + height + 500, y = point.y / height + width + 500;
    const int column = x, row = y;
    const double right = ramp(x - column, 0, 1), down = ramp(y - row, 0, 1);
    const auto line = [&](int at) { return speck(column, at) * (1 - right) + speck(column + 1, at) * right; };
    return (line(row) * (1 - down) + line(row + 1) * down) * 2 - 1;
}

/// Blotches with finer ones on top, flattened as the ground is seen.
inline double mottle(Vec point, double size)
{
    const Vec skewed{point.x + point.y * 0.3, point.y - point.x * 0.12};
    return blotch(skewed, size, size * 0.6) * 0.62 + blotch(point, size * 0.43, size * 0.26) * 0.27 +
           blotch(skewed, size * 0.17, size * 0.11) * 0.11;
}

/// One stone of an irregular paving.
struct Slab {
    /// The distance to the nearest joint, in stones.
    double inset;
    /// From -1 where the stone's nearest edge faces away from the light to 1 where it faces it.
    double facing;
    /// The same all over the stone, in [0, 1).
    double tone;
};

inline Slab slabAt(Vec point, double size)
{
    struct Seed {
        Vec offset;
        double distance = 99, tone = 0;
    } first, second;
    const Vec at{point.x / size + 500, point.y / (size * 0.68) + 500};
    for (int row = int(at.y) - 1; row <= int(at.y) + 1; ++row)
        for (int column = int(at.x) - 1; column <= int(at.x) + 1; ++column) {
            const double tone = speck(column, row + 7919);
            const Vec offset = Vec{column + 0.1 + 0.8 * speck(column, row), row + 0.2 + 0.6 * speck(row, column)} - at;
            const Seed seed{offset, std::sqrt(offset.x * offset.x + offset.y * offset.y), tone};
            if (seed.distance < first.distance)
                second = first, first = seed;
            else if (seed.distance < second.distance)
                second = seed;
        }
    const Vec outward = second.offset - first.offset;
    return {second.distance - first.distance, -(outward.x * 0.45 + outward.y * 0.9) / outward.length(), first.tone};
}

} // namespace bake::world
