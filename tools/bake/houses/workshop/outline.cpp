/*
 * Builds outlines as plain lists of points and measures them. Curves are broken into short
 * straight steps at once, so the other functions need to handle only points. Closed shapes do not
 * repeat their first point; the edge from last to first is implied. Work along a line rests on two
 * helpers, one for the sideways direction at a point and one for the distance covered so far.
 */
#include "bake/houses/workshop/outline.h"

#include "bake/core/text.h"

#include <algorithm>
#include <stdexcept>

namespace bake::houses {
namespace {

// Appends a quadratic curve without its starting point, which the callers have already added or do
// not want twice. The start is taken by value because callers pass line.back(), which would dangle
// once the vector grows.
void addCurve(Outline& line, Vec from, Vec control, Vec to)
{
    // About one step for six units along the control lines: 60 units give 10 steps.
    const int steps = std::clamp(int(((control - from).length() + (to - control).length()) / 6), 4, 24);
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        line.push_back(mix(mix(from, control, t), mix(control, to, t), t));
    }
}

/// The step of one unit to the right of the line at a point; longer at corners, so that they stay sharp.
Vec sideways(const Outline& line, std::size_t i)
{
    // An end of the line has one neighbour, so the missing direction stays zero and the other one
    // decides.
    const Vec in = i > 0 ? unit(line[i] - line[i - 1]) : Vec{};
    const Vec out = i + 1 < line.size() ? unit(line[i + 1] - line[i]) : Vec{};
    const Vec along = unit(in + out);
    const Vec side = out.length() > 0.5 ? out : in;
    // The length is 1 / cos of half the turn: about 1.41 at a right angle. The floor of 0.55 caps
    // it at about 1.82, so that very sharp corners do not shoot out in long spikes.
    return Vec{along.y, -along.x} * (1 / std::max(0.55, along.x * side.x + along.y * side.y));
}

std::vector<double> distancesAlong(const Outline& line)
{
    std::vector<double> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + (line[i] - line[i - 1]).length());
    return distances;
}

} // namespace

Outline path(const std::vector<Knot>& knots)
{
    const auto point = [&](std::size_t i) { return Vec{knots[i].x, knots[i].y}; };
    // The test for the first knot and the last also guarantees that a knot that pulls has a
    // neighbour on both sides.
    const auto pulls = [&](std::size_t i) { return knots[i].pulls && i > 0 && i + 1 < knots.size(); };
    Outline line;
    for (std::size_t i = 0; i < knots.size(); ++i) {
        // Between two knots that pull, the curve ends halfway, where the next one starts in the
        // same direction: ~0,100 ~100,100 meet at 50,100. A corner after a curve is already its
        // end point, so it is not added again.
        if (pulls(i))
            addCurve(line, line.back(), point(i), pulls(i + 1) ? mix(point(i), point(i + 1), 0.5) : point(i + 1));
        else if (i == 0 || !pulls(i - 1))
            line.push_back(point(i));
    }
    return line;
}

Outline path(std::string_view text)
{
    std::vector<Knot> knots;
    for (const std::string& word : wordsOf(text)) {
        const bool pulls = word[0] == '~';
        const Vec point = parsePoint(word.substr(pulls ? 1 : 0));
        knots.push_back({point.x, point.y, pulls});
    }
    if (knots.size() < 2)
        throw std::runtime_error("a path needs two points or more");
    return path(knots);
}

Outline rect(double left, double bottom, double width, double height, double radius)
{
    const Outline corners{
        {left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}};
    return radius > 0 ? rounded(corners, radius) : corners;
}

Outline slab(Vec foot, double width, double height, double radius)
{
    return rect(foot.x - width / 2, foot.y, width, height, radius);
}

Outline arc(Vec centre, double rx, double ry, double from, double to)
{
    // A full circle of radius 30 gets 60 steps and a quarter of it 15. Large shapes stop at 72 for
    // a full turn, and no arc has fewer than 4.
    const int steps = std::max(4, int(std::abs(to - from) / 360 * std::clamp(rx + ry, 14.0, 72.0)));
    Outline line;
    for (int i = 0; i <= steps; ++i)
        line.push_back(centre + polar(1, std::lerp(from, to, double(i) / steps)).stretched(rx, ry));
    return line;
}

Outline oval(Vec centre, double rx, double ry)
{
    Outline ring = arc(centre, rx, ry, 0, 360);
    // The point at 360 degrees repeats the one at 0.
    ring.pop_back();
    return ring;
}

Outline circle(Vec centre, double radius)
{
    return oval(centre, radius, radius);
}

Outline star(Vec centre, double outer, double inner, int points)
{
    return moved(starCorners(points, outer, inner, 90), centre);
}

Outline rounded(const Outline& corners, double radius)
{
    Outline result;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const auto toward = [&](Vec other) {
            // Staying just short of half an edge keeps the curves of neighbouring corners from
            // crossing. With radius 20, a 100 x 10 rectangle is cut back by 20 on its long sides
            // but by 4.99 on its short ones.
            return corners[i] + unit(other - corners[i]) * std::min(radius, (other - corners[i]).length() * 0.499);
        };
        result.push_back(toward(corners[(i + count - 1) % count]));
        addCurve(result, result.back(), corners[i], toward(corners[(i + 1) % count]));
    }
    return result;
}

Outline ribbon(const Outline& line, double first, double last)
{
    const auto distances = distancesAlong(line);
    Outline right, left;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The width follows the distance and not the point's index, so uneven points do not
        // matter: from 10 to 2 it is 6 halfway along. The tiny minimum avoids dividing by zero on
        // a line without length.
        const double width = std::lerp(first, last, distances[i] / std::max(distances.back(), 1e-9));
        right.push_back(line[i] + sideways(line, i) * (width / 2));
        left.push_back(line[i] - sideways(line, i) * (width / 2));
    }
    // Down one side and back up the other gives a closed band. If it narrows to 0, both sides end
    // in the same point, which joined() keeps once.
    return joined(right, reversed(left));
}

Outline moved(Outline outline, Vec by)
{
    for (Vec& point : outline)
        point = point + by;
    return outline;
}

Outline scaled(Outline outline, double x, double y)
{
    for (Vec& point : outline)
        point = point.stretched(x, y);
    return outline;
}

Outline reversed(Outline outline)
{
    std::ranges::reverse(outline);
    return outline;
}

Outline joined(Outline first, const Outline& second)
{
    const bool meet = !first.empty() && !second.empty() && (first.back() - second.front()).length() < 1e-6;
    first.insert(first.end(), second.begin() + meet, second.end());
    return first;
}

Outline symmetric(const Outline& half)
{
    // Reversing the mirrored half lets it carry on where the first one ends. 50,0 50,80 0,100
    // continues with -50,80 -50,0, and the shared point on the axis appears once.
    return joined(half, reversed(scaled(half, -1, 1)));
}

// The line counts as open: its first and last points move square to their own single segment.
Outline offset(const Outline& line, double distance)
{
    Outline result;
    for (std::size_t i = 0; i < line.size(); ++i)
        result.push_back(line[i] + sideways(line, i) * distance);
    return result;
}

Outline spaced(const Outline& line, double step)
{
    const auto distances = distancesAlong(line);
    // The step is adjusted to fit a whole number of gaps: a length of 100 with a step of 30 gives
    // 3 gaps of 33.3, hence 4 points. The line needs at least two points.
    const long count = std::max(1L, std::lround(distances.back() / std::max(step, 1.0)));
    Outline points;
    std::size_t next = 1;
    for (long i = 0; i <= count; ++i) {
        const double wanted = distances.back() * i / count;
        // The wanted distance only grows, so the search goes on from the last segment found.
        while (next + 1 < line.size() && distances[next] < wanted)
            ++next;
        const double length = std::max(distances[next] - distances[next - 1], 1e-9);
        points.push_back(mix(line[next - 1], line[next], (wanted - distances[next - 1]) / length));
    }
    return points;
}

Bounds boundsOf(const Outline& outline)
{
    // The box starts inside out, so the first point sets all four sides. An empty outline leaves
    // it that way.
    Bounds box{1e9, 1e9, -1e9, -1e9};
    for (const Vec point : outline)
        box = {std::min(box.left, point.x), std::min(box.bottom, point.y), std::max(box.right, point.x),
               std::max(box.top, point.y)};
    return box;
}

Span spanAt(const Outline& outline, double y)
{
    const Bounds box = boundsOf(outline);
    // Exactly at the bottom no edge would count as crossing, so the height is kept slightly
    // inside. Unlike std::clamp, this order of min and max is also defined for an outline flatter
    // than 0.02.
    y = std::min(std::max(y, box.bottom + 0.01), box.top - 0.01);
    Span span{box.right, box.left};
    Vec from = outline.back();
    for (const Vec to : outline) {
        // Level edges never pass this test, so the division below cannot be by zero. The outermost
        // crossings win and gaps between them are ignored: the triangle 0,0 100,0 50,100 spans 25
        // to 75 at height 50.
        if ((from.y < y) != (to.y < y)) {
            const double x = std::lerp(from.x, to.x, (y - from.y) / (to.y - from.y));
            span = {std::min(span.left, x), std::max(span.right, x)};
        }
        from = to;
    }
    return span;
}

} // namespace bake::houses
