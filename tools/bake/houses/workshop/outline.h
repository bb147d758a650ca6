/// Outlines as runs of points, which can be measured, bent and offset. In the house workshop y points up.
#pragma once

#include "bake/core/geometry.h"

#include <vector>

namespace bake::houses {

using Outline = std::vector<Vec>;

struct Bounds {
    double left, bottom, right, top;

    double width() const { return right - left; }
    double height() const { return top - bottom; }
    /// In fractions of the box: {0, 0} is its bottom left.
    Vec at(double x, double y) const { return {left + width() * x, bottom + height() * y}; }
};

/// A corner of a path, or with `pulls` a point that the path curves toward without touching it.
struct Knot {
    double x, y;
    bool pulls = false;
};
inline constexpr bool pull = true;

/// The first and the last knot are always corners.
Outline path(const std::vector<Knot>& knots);
/// From text such as "0,0 ~40,90 100,100", where "~" marks a knot that pulls.
Outline path(std::string_view text);

Outline rect(double left, double bottom, double width, double height, double radius = 0);
/// A rectangle that stands on `foot` with the middle of its lower side.
Outline slab(Vec foot, double width, double height, double radius = 0);
/// Angles run against the clock from the right.
Outline arc(Vec centre, double rx, double ry, double from, double to);
Outline oval(Vec centre, double rx, double ry);
Outline circle(Vec centre, double radius);
Outline star(Vec centre, double outer, double inner, int points);
/// The polygon with every corner rounded, by at most `radius`.
Outline rounded(const Outline& corners, double radius);
/// The band along a line, whose width runs from `first` to `last`.
Outline ribbon(const Outline& line, double first, double last);

Outline moved(Outline outline, Vec by);
Outline scaled(Outline outline, double x, double y);
Outline reversed(Outline outline);
Outline joined(Outline first, const Outline& second);
/// A right half, followed by its mirror image.
Outline symmetric(const Outline& half);
/// The line moved sideways, to the right of its direction.
Outline offset(const Outline& line, double distance);
/// Evenly spaced points along a line, about `step` apart, both ends included.
Outline spaced(const Outline& line, double step);

Bounds boundsOf(const Outline& outline);

struct Span {
    double left, right;

    double middle() const { return (left + right) / 2; }
    double half() const { return (right - left) / 2; }
};
/// How far the outline reaches to either side at a height; heights beyond it count as its top or bottom.
Span spanAt(const Outline& outline, double y);

} // namespace bake::houses
