/*
 * Works on the map that tells which part owns each pixel. `sweepUp` rewrites that map, giving
 * slivers and small islands to a neighbouring part, while `cutUp` and `seams` only read it, to
 * make one picture per part and a drawing of the borders. Nearly all of it rests on two visitors:
 * one finds the pixels where a value changes, the other walks the square around a pixel.
 */
#include "bake/houses/workshop/cutting.h"

#include <algorithm>

namespace bake::houses {
namespace {

// How many pixels a part is widened beyond its border with others, so that neighbouring pieces
// overlap instead of meeting edge to edge.
constexpr int rim = 3;

/// Visits the pixels around a point, each with its distance.
void around(int x, int y, int radius, auto visit)
{
    // The square is cut off at the canvas edge. Its corners lie farther away than `radius`, so a
    // caller that wants a disc must test the distance.
    for (int v = std::max(0, y - radius); v <= std::min(Canvas::height - 1, y + radius); ++v)
        for (int u = std::max(0, x - radius); u <= std::min(Canvas::width - 1, x + radius); ++u)
            visit(u, v, std::sqrt((u - x) * (u - x) + (v - y) * (v - y)));
}

/// Visits the pixels whose `kind` differs from that of a neighbour.
void alongBorders(auto kind, auto visit)
{
    // Leaves out the outermost pixels, so that all four neighbours exist. Both sides of a border
    // are visited.
    for (int y = 1; y + 1 < Canvas::height; ++y)
        for (int x = 1; x + 1 < Canvas::width; ++x)
            if (const auto own = kind(x, y);
                own != kind(x - 1, y) || own != kind(x + 1, y) || own != kind(x, y - 1) || own != kind(x, y + 1))
                visit(x, y);
}

Cutout cutOut(const Painting& painting, int part)
{
    const Picture& house = painting.picture;
    const auto owned = [&](int x, int y) { return painting.owner(x, y) == part; };
    Picture cut(house.width(), house.height());
    for (int y = 0; y < house.height(); ++y)
        for (int x = 0; x < house.width(); ++x)
            if (owned(x, y))
                cut.at(x, y) = house.at(x, y);
    alongBorders(owned, [&](int x, int y) {
        // Only solid pixels of the part itself spread, and only solid ones are taken over, so the
        // soft outer edge of the house is not copied into a neighbouring part.
        if (!owned(x, y) || house.alpha(x, y) < 255)
            return;
        around(x, y, rim, [&](int u, int v, double distance) {
            // Trims the square to a disc: an offset of 2 and 2 is 2.83 away and counts, 3 and 1 is
            // 3.16 and does not.
            if (distance <= rim && house.alpha(u, v) == 255)
                cut.at(u, v) = house.at(u, v);
        });
    });
    const Box box = cut.inkBox();
    return {box, cut.cropped(box)};
}

/// Whether a square of three by three pixels of the same part covers the pixel.
bool isSturdy(const Painting& painting, int x, int y)
{
    bool sturdy = false;
    // Tries as centre the pixel and its eight neighbours, which are the squares that contain it.
    // Once one is whole, the rest are skipped.
    around(x, y, 1, [&](int centreX, int centreY, double) {
        bool whole = !sturdy;
        if (whole)
            around(centreX, centreY, 1,
                   [&](int u, int v, double) { whole = whole && painting.owner(u, v) == painting.owner(x, y); });
        sturdy = sturdy || whole;
    });
    return sturdy;
}

void sweepHairlines(Painting& painting)
{
    // Changes go to a copy, so that each decision rests on the owners as they were and not on the
    // order of the visit.
    auto swept = painting.owners;
    alongBorders([&](int x, int y) { return painting.owner(x, y); },
                 [&](int x, int y) {
                     const int own = painting.owner(x, y);
                     if (own == 0 || isSturdy(painting, x, y))
                         return;
                     around(x, y, 2, [&](int u, int v, double) {
                         // If several other parts are near, the one visited last wins, which is
                         // the lowest and then the rightmost. With none within the square, the
                         // pixel keeps its owner.
                         if (const int other = painting.owner(u, v); other != 0 && other != own)
                             swept[y * Canvas::width + x] = other;
                     });
                 });
    painting.owners = std::move(swept);
}

void sweepCrumbs(std::vector<std::uint8_t>& owners)
{
    constexpr std::size_t largestCrumb = 500;
    std::vector<bool> seen(owners.size());
    for (int start = 0; start < std::ssize(owners); ++start) {
        if (seen[start] || owners[start] == 0)
            continue;
        seen[start] = true;
        std::vector<int> island{start};
        int neighbour = 0;
        // The island grows while it is walked, so the loop goes by index: adding to the vector may
        // move its elements.
        for (std::size_t i = 0; i < island.size(); ++i)
            for (const int step : {-1, 1, -Canvas::width, Canvas::width}) {
                const int next = island[i] + step;
                if (next < 0 || next >= std::ssize(owners) || owners[next] == 0)
                    continue;
                if (owners[next] != owners[start]) {
                    // Of all the parts that touch the island, the one with the highest number is
                    // kept.
                    neighbour = std::max<int>(neighbour, owners[next]);
                } else if (!seen[next]) {
                    seen[next] = true;
                    island.push_back(next);
                }
            }
        // An island of up to 500 pixels goes to the neighbour found. One that touches no other
        // part stays, however small, as nothing could take it over.
        if (island.size() <= largestCrumb && neighbour != 0)
            for (const int pixel : island)
                owners[pixel] = neighbour;
    }
}

} // namespace

void sweepUp(Painting& painting)
{
    // Hairlines go first, because removing a thin neck can cut loose an island that the second
    // sweep then picks up.
    sweepHairlines(painting);
    sweepCrumbs(painting.owners);
}

std::vector<Cutout> cutUp(const Painting& painting, int partCount)
{
    std::vector<Cutout> parts;
    // Part numbers start at 1, as 0 means no part, so part 1 comes first in the result.
    for (int part = 1; part <= partCount; ++part)
        parts.push_back(cutOut(painting, part));
    return parts;
}

Picture seams(const Painting& painting)
{
    constexpr int reach = 5;
    // Starts at `reach`, which stands for no border nearby; such pixels stay empty below.
    std::vector<double> nearest(painting.owners.size(), reach);
    // Pixels with an alpha below 200 count as no part, so the outer contour of the house gets a
    // line as well.
    alongBorders([&](int x, int y) { return painting.picture.alpha(x, y) >= 200 ? painting.owner(x, y) : 0; },
                 [&](int x, int y) {
                     around(x, y, reach, [&](int u, int v, double distance) {
                         double& known = nearest[v * Canvas::width + u];
                         known = std::min(known, distance);
                     });
                 });

    // A cream line with a faint plum border reads on the sky as well as on the grey house.
    Picture lines(Canvas::width, Canvas::height);
    for (int y = 0; y < Canvas::height; ++y)
        for (int x = 0; x < Canvas::width; ++x) {
            const double distance = nearest[y * Canvas::width + x];
            if (distance >= reach)
                continue;
            // Cream up to a distance of 1, then turning to plum until 3. From there the next line
            // fades it out: a distance of 4 is half as strong, and 5 is gone.
            const Color color = mix(Color(0xfffbea, 0.95), plum.faded(0.45), std::clamp((distance - 1) / 2, 0.0, 1.0));
            lines.at(x, y) = color.faded(std::min(1.0, (reach - distance) / 2)).pixel();
        }
    return lines;
}

// Takes its own copy of the picture and returns it. The edge becomes hard: from half alpha upward
// a pixel gets the full colour, below that nothing.
Picture silhouette(Picture picture, Color color)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = picture.alpha(x, y) >= 128 ? color.pixel() : 0;
    return picture;
}

} // namespace bake::houses
