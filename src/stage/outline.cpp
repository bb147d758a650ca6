/*
 * Traces the longest edge between opaque and clear pixels and thins it to the corners that matter.
 * Tracer collects the edge as a closed path of unit steps, and simplify then splits that path at
 * its farthest point until each piece lies within the tolerance. The first point comes again as
 * the last, in the path and in the result.
 */
#include "stage/outline.h"

#include <span>
#include <utility>

namespace stage {
namespace {

class Tracer {
public:
    explicit Tracer(const Bitmap& bitmap) : bitmap_(bitmap), walked_(bitmap.pixels.size() / 4) {}

    /// Every region's edge is walked once; the longest wins.
    std::vector<Vec> longestEdge()
    {
        std::vector<Vec> longest;
        // An edge is entered at an opaque pixel with a clear one above, so the rims of holes are
        // walked too. On a tie the first edge found stays.
        for (int y = 0; y < bitmap_.height; ++y)
            for (int x = 0; x < bitmap_.width; ++x)
                if (opaque(x, y) && !opaque(x, y - 1) && !walked_[y * bitmap_.width + x])
                    if (auto edge = walk(x, y); edge.size() > longest.size())
                        longest = std::move(edge);
        return longest;
    }

private:
    bool opaque(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < bitmap_.width && y < bitmap_.height && bitmap_.at(x, y)[3] >= 128;
    }

    /// Walks from pixel corner to pixel corner, starting along the top of a pixel, with the opaque side on the right.
    std::vector<Vec> walk(int startX, int startY)
    {
        std::vector<Vec> edge{{static_cast<double>(startX), static_cast<double>(startY)}};
        int x = startX, y = startY, dx = 1, dy = 0;
        do {
            // Heading right, the pixel below the step is the one whose top edge is used up.
            if (dx == 1)
                walked_[y * bitmap_.width + x] = true;
            x += dx;
            y += dy;
            edge.push_back({static_cast<double>(x), static_cast<double>(y)});
            // The numerators are 0 or -2, so the halves are exact: heading right from a corner,
            // these are the pixels at y - 1 and y.
            const bool aheadLeft = opaque(x + (dx + dy - 1) / 2, y + (dy - dx - 1) / 2);
            const bool aheadRight = opaque(x + (dx - dy - 1) / 2, y + (dy + dx - 1) / 2);
            // Testing the right side first keeps pixels that touch only at a corner apart.
            if (!aheadRight)
                dx = -std::exchange(dy, dx);
            else if (aheadLeft)
                dx = std::exchange(dy, -dx);
        } while (x != startX || y != startY || dx != 1);
        return edge;
    }

    const Bitmap& bitmap_;
    std::vector<bool> walked_;
};

double distanceToLine(Vec point, Vec from, Vec to)
{
    const Vec line = to - from, offset = point - from;
    // A closed path has equal ends and so no line; the distance to that point is used instead.
    return from == to ? offset.length() : std::abs(line.x * offset.y - line.y * offset.x) / line.length();
}

/// Appends the points of the path that matter, its first excepted.
void simplify(std::span<const Vec> path, double tolerance, std::vector<Vec>& kept)
{
    const auto straying = [&](Vec point) { return distanceToLine(point, path.front(), path.back()); };
    const auto farthest = std::ranges::max_element(path, {}, straying);
    if (straying(*farthest) <= tolerance) {
        kept.push_back(path.back());
        return;
    }
    // Both halves share the farthest point, but the second does not append it again. With a
    // tolerance of 0 or more it is never an end point, so both halves are shorter.
    simplify({path.begin(), farthest + 1}, tolerance, kept);
    simplify({farthest, path.end()}, tolerance, kept);
}

} // namespace

std::vector<Vec> traceOutline(const Bitmap& bitmap, double coarseness)
{
    const std::vector<Vec> edge = Tracer(bitmap).longestEdge();
    if (edge.empty())
        return {};
    std::vector<Vec> kept{edge.front()};
    simplify(edge, coarseness, kept);
    return kept;
}

} // namespace stage
