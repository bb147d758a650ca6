/// The smooth lines that roads, rivers, ledges and branches follow, and how far each place on the map is from them.
#pragma once

#include "bake/core/geometry.h"

#include <vector>

namespace bake::world {

using Course = std::vector<Vec>;

/// A curve through the points, as points about `step` apart.
Course courseThrough(const std::vector<Vec>& points, double step);

/// The unit vector across the course at one of its points.
Vec sideways(const Course& course, int index);

/// The distance to the nearest edge of some areas: negative inside them, and never more than `reach`.
class Field {
public:
    static constexpr double reach = 72;

    Field(int width, int height);

    void addBand(const Course& course, double halfWidth);
    void addOval(Vec centre, Vec radii);

    double at(Vec point) const;

private:
    static constexpr int cell = 4;

    void lower(Vec centre, Vec extent, auto distance);

    int columns_, rows_;
    std::vector<float> distances_;
};

} // namespace bake::world
