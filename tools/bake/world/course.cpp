/*
 * Turns a few points into a dense smooth curve, and keeps a coarse grid of distances to the edges
 * of bands and ovals. A course feeds addBand(), which treats each of its points as a disc, so the
 * points must lie close together compared with the width. The grid starts at `reach` and lower()
 * only reduces it, so areas merge and can be added in any order. at() reads the grid back
 * smoothly.
 */
#include "bake/world/course.h"

#include <algorithm>

namespace bake::world {

// Joins each pair of points with a cubic curve. It needs at least one point, and a single one
// comes back alone.
Course courseThrough(const std::vector<Vec>& points, double step)
{
    const int last = std::ssize(points) - 1;
    // The mean of the directions into and out of a point. Both curves that meet there use it, so
    // the joint has no kink.
    const auto heading = [&](int i) {
        return unit(unit(points[std::min(i + 1, last)] - points[i]) + unit(points[i] - points[std::max(i - 1, 0)]));
    };
    Course course;
    for (int i = 0; i < last; ++i) {
        const Vec from = points[i], to = points[i + 1];
        const double length = (to - from).length();
        const Vec out = from + heading(i) * (length * 0.36), in = to - heading(i + 1) * (length * 0.36);
        // At least one step, even between equal points. A length of 50 with a step of 12 gives 4
        // steps. The segment's end is left out, as the next segment begins with it.
        const int steps = std::max(1.0, length / step);
        for (int k = 0; k < steps; ++k) {
            const double t = double(k) / steps;
            const Vec middle = mix(out, in, t);
            course.push_back(mix(mix(mix(from, out, t), middle, t), mix(middle, mix(in, to, t), t), t));
        }
    }
    course.push_back(points.back());
    return course;
}

// A quarter turn of the direction between the two neighbours: a course going right gives {0, 1},
// which is down.
Vec sideways(const Course& course, int index)
{
    const Vec along = course[std::min<int>(index + 1, std::ssize(course) - 1)] - course[std::max(index - 1, 0)];
    return unit({-along.y, along.x});
}

Field::Field(int width, int height)
    : columns_(width / cell + 2), rows_(height / cell + 2), distances_(columns_ * rows_, reach)
{
}

void Field::lower(Vec centre, Vec extent, auto distance)
{
    // Only cells near the area are visited, cut to the grid, so areas may hang over the map's
    // edge.
    const Vec from = (centre - extent) * (1.0 / cell), to = (centre + extent) * (1.0 / cell);
    for (int row = std::max(0.0, from.y); row < std::min<double>(rows_, to.y); ++row)
        for (int column = std::max(0.0, from.x); column < std::min<double>(columns_, to.x); ++column) {
            float& nearest = distances_[row * columns_ + column];
            nearest = std::min<float>(nearest, distance(Vec{double(column), double(row)} * cell - centre));
        }
}

void Field::addBand(const Course& course, double halfWidth)
{
    for (const Vec point : course)
        lower(point, {halfWidth + reach, halfWidth + reach},
              [=](Vec offset) { return std::sqrt(offset.x * offset.x + offset.y * offset.y) - halfWidth; });
}

void Field::addOval(Vec centre, Vec radii)
{
    lower(centre, radii + Vec{reach, reach}, [=](Vec offset) {
        // Dividing by the slope turns the oval's relative size into a distance. With radii 40 and
        // 20, the offset {60, 0} gives 0.5 * 1.5 / 0.0375 = 20. The tiny addend avoids dividing
        // zero by zero at the centre.
        const Vec round{offset.x / radii.x, offset.y / radii.y + 1e-6};
        const double slope = Vec{round.x / radii.x, round.y / radii.y}.length();
        return (round.length() - 1) * round.length() / slope;
    });
}

double Field::at(Vec point) const
{
    // Staying 1.001 below the count leaves a next column and row to blend with. Points off the map
    // get the value at its border.
    const double x = std::clamp(point.x / cell, 0.0, columns_ - 1.001);
    const double y = std::clamp(point.y / cell, 0.0, rows_ - 1.001);
    const int column = x, row = y;
    const float* above = &distances_[row * columns_ + column];
    const auto between = [&](const float* pair) { return pair[0] + (pair[1] - pair[0]) * (x - column); };
    return between(above) + (between(above + columns_) - between(above)) * (y - row);
}

} // namespace bake::world
