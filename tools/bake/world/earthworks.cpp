/*
 * Draws the cliffs, stairs and bridges that start near the view. For each ledge drawEarthworks()
 * paints the cliff and then the stairs over it, and it adds the bridges after all the ledges.
 * stretches() finds where stairs and bridges belong by cutting the road's route with a test on
 * each point. Every piece gets a brush seeded from its own place on the map, so it comes out the
 * same in each view that shows it.
 */
#include "bake/world/earthworks.h"

#include <algorithm>

namespace bake::world {
namespace {

// The height of the first lip point at or beyond x, found by binary search, so the lip must be
// sorted by x and not empty. The last point is kept out of the search, so an x past the end gets
// its height. Nothing is blended between points.
double lipAt(const Ledge& ledge, double x)
{
    return std::partition_point(ledge.lip.begin(), ledge.lip.end() - 1, [=](Vec point) { return point.x < x; })->y;
}

// Paints the whole face in the lit tone, then the part right of the ridge in the dark one. The
// edges reach 2 or 3 past the column, so neighbours overlap without gaps.
void drawColumn(Brush& b, const Ledge& ledge, double left, double right)
{
    const double ridge = std::lerp(left, right, b.random.between(0.35, 0.7)),
                 drop = ledge.drop * b.random.between(0.92, 1.06);
    // Measures down from the lip at each x, so the column's edges and seams follow the lip's
    // slope.
    const auto at = [&](double x, double down) { return Vec{x, lipAt(ledge, x) + down}; };
    const Color rock = b.varied(ledge.rock, 0.1);
    const Vec knee = at(ridge + b.random.spread(7), drop * 0.5), toe = at(ridge + b.random.spread(5), drop + 7);
    b.svg.fill(
        Shape::polygon({at(left - 2, 0), at(right + 2, 0), at(right + 3, drop - 4), toe, at(left - 3, drop - 4)}),
        b.svg.vertical(rock.lit(0.2), rock.shaded(0.25)));
    b.svg.fill(Shape::polygon({at(ridge, 0), at(right + 2, 0), at(right + 3, drop - 4), toe, knee}),
               b.svg.vertical(rock.shaded(0.3), rock.shaded(0.55)));
    for (double down = b.random.between(20, 44); down < drop - 12; down += b.random.between(20, 44)) {
        const auto seam = [&](double y) {
            return Shape::polyline({at(left + 1, y), at(ridge, y + 6), at(right, y - 1)});
        };
        b.svg.stroke(seam(down), rock.shaded(0.6).faded(0.6), 2);
        b.svg.stroke(seam(down + 2.5), rock.lit(0.5).faded(0.35), 2);
    }
}

void drawLedge(Brush& b, const Ledge& ledge, const Field& water)
{
    const double first = ledge.lip.front().x, last = ledge.lip.back().x;
    for (double x = first; x < last; x += 26)
        b.soft({x + 8, lipAt(ledge, x) + ledge.drop + 4}, 60, 34, plum.faded(0.3));
    // The width is chosen inside the call and then moves x on, so each column starts where the
    // last one ended. The last may run past the lip, where lipAt() keeps the end height.
    for (double x = first, width = 0; x < last; x += width)
        drawColumn(b, ledge, x, x + (width = b.random.between(26, 58)));
    for (double x = first; x < last; x += b.random.between(40, 110))
        b.rock({x, lipAt(ledge, x) + ledge.drop + 9}, b.random.between(26, 50), b.random.between(18, 44), ledge.rock,
               ledge.cover);
    // The tufts are gathered into one shape so that their see-through shadow is laid once and
    // doesn't darken where they overlap. Places within 8 of water are left bare, so the cover
    // doesn't cross a river.
    Shape cover;
    for (double x = first; x < last; x += 17)
        if (const Vec at{x, lipAt(ledge, x) + 1}; water.at(at) > 8)
            cover += b.scallop(at, 21, b.random.between(7, 14), 8);
    b.svg.placed({2, 7}, 0, {1, 1}, [&] { b.svg.fill(cover, plum.faded(0.4)); });
    b.svg.fill(cover, ledge.cover);
}

void drawStairs(Brush& b, const Course& flight, Color stone)
{
    // Sorting by height makes the result the same whether the road climbs or descends here.
    const auto [top, bottom] = std::ranges::minmax(flight, {}, &Vec::y);
    // Keeps the steps at most 13 apart: a height of 100 gives 8 steps of 12.5. There is at least
    // one, so the divisions below hold.
    const int steps = (bottom.y - top.y) / 13 + 1;
    // From the bottom up, so each step's front overlaps the back of the tread below it.
    for (int i = steps; i >= 0; --i) {
        const Vec at = mix(top, bottom, double(i) / steps);
        b.svg.fill(Shape::rect(at.x - 38, at.y, 90, 15, 3), plum.faded(0.3));
        b.svg.fill(Shape::rect(at.x - 36, at.y - 4, 72, 14, 2), stone.shaded(0.38));
        b.svg.fill(Shape::rect(at.x - 36, at.y - 4, 72, 8, 2), b.varied(stone.lit(0.25), 0.1));
    }
    // The side posts go from the top down instead, so that the nearer one stands in front of the
    // one above.
    for (int i = 0; i <= steps; ++i)
        for (const double side : {-45.0, 33.0}) {
            const Vec at = mix(top, bottom, double(i) / steps);
            b.solid(Shape::rect(at.x + side, at.y - 10, 12, 22, 2), stone.shaded(0.25));
            b.svg.fill(Shape::rect(at.x + side, at.y - 12, 12, 12, 2), stone.lit(0.4));
        }
}

void drawBridge(Brush& b, const Course& span, Color material)
{
    const Vec from = span.front(), to = span.back();
    // One plank for every 10 of length. The span must be at least that long, as the count is a
    // divisor below.
    const int planks = (to - from).length() / 10;
    // Turned so that it doesn't point upwards: a level bridge gets {0, 30.6} in either direction.
    // Offset 1 is then the near edge and -1 the far one.
    const Vec across = sideways({from, to}, 0), side = Vec{across.x, across.y * 0.85} * (across.y < 0 ? -36 : 36);
    // `i` counts planks along the span and `offset` goes from edge to edge. The deck arches by t *
    // (1 - t) * 60, which is 15 in the middle and nothing at the banks.
    const auto at = [&](int i, double offset, double lift) {
        const double t = double(i) / planks;
        return mix(from, to, t) + side * offset - Vec{0, t * (1 - t) * 60 + lift};
    };
    const auto edge = [&](double offset, double lift) {
        Course points;
        for (int i = 0; i <= planks; ++i)
            points.push_back(at(i, offset, lift));
        return Shape::polyline(points);
    };
    const auto railing = [&](double offset) {
        b.svg.stroke(edge(offset, -2), material.shaded(0.4), 7);
        for (int i = 0; i <= 5; ++i) {
            // Whole-number division puts the posts on plank ends: with 12 planks they stand at 0,
            // 2, 4, 7, 9 and 12.
            const Vec foot = at(i * planks / 5, offset, 0);
            b.solid(Shape::rect(foot.x - 4, foot.y - 22, 8, 25, 2), material.shaded(0.15));
        }
        b.svg.stroke(edge(offset, 15), material.shaded(0.3), 6);
        b.svg.stroke(edge(offset, 17), material.lit(0.35), 4.5);
        for (const int end : {0, planks})
            b.solid(Shape::circle(at(end, offset, 24), 6.5), material.lit(0.25));
    };
    const Vec down{9, 20};
    // Only the middle of the shadow is pushed down, so it meets the bridge where that rests on the
    // banks.
    b.svg.fill(Shape::polygon({from + side, mix(from, to, 0.5) + side * 1.1 + down, to + side, to - side, from - side}),
               plum.faded(0.35));
    for (int i = 0; i < planks; ++i)
        b.svg.outlined(Shape::polygon({at(i, -1, 0), at(i + 1, -1, 0), at(i + 1, 1, 0), at(i, 1, 0)}),
                       b.varied(material.lit(0.12), 0.12), 1.3, material.shaded(0.35));
    railing(-1);
    // The near railing comes last, in front of the deck and the far railing.
    railing(1);
}

Color buildingMaterial(Terrain terrain)
{
    switch (terrain) {
    case Terrain::meadow: return 0xbb8048;
    case Terrain::town: return 0xd5bfa8;
    case Terrain::forest: return 0xcfc8ec;
    default: return 0xa596ac;
    }
}

/// The stretches of the road on which `holds` does.
std::vector<Course> stretches(const Course& route, auto holds)
{
    // Begins with one empty stretch and opens another only after a filled one, so a run of misses
    // adds at most one.
    std::vector<Course> found(1);
    for (const Vec point : route)
        if (holds(point))
            found.back().push_back(point);
        else if (!found.back().empty())
            found.emplace_back();
    // Drops what is too short to build on, and the empty stretch that may be left at the end.
    // Callers can therefore take the first point without a check.
    std::erase_if(found, [](const Course& stretch) { return stretch.size() < 8; });
    return found;
}

} // namespace

bool onLedge(const Ledge& ledge, Vec point, double margin)
{
    // Positive below the lip. With a drop of 100 and a margin of 16, points from 16 above the lip
    // to 116 below it count.
    const double down = point.y - lipAt(ledge, point.x);
    return point.x > ledge.lip.front().x && point.x < ledge.lip.back().x && down > -margin &&
           down < ledge.drop + margin;
}

void drawEarthworks(Svg& svg, const Atlas& atlas, Box view)
{
    // Only the start is tested, so the 500 to spare must cover how far a piece can reach from
    // there into the view.
    const auto ifNear = [&](Vec start, auto draw) {
        if (start.y < view.y - 500 || start.y > view.y + view.height + 500)
            return;
        Brush brush(svg, Random(std::lround(std::abs(start.y))));
        draw(brush, buildingMaterial(atlas.landAt(start.y).terrain));
    };
    for (const Ledge& ledge : atlas.ledges) {
        ifNear(ledge.lip[0], [&](Brush& b, Color) { drawLedge(b, ledge, atlas.water); });
        for (const Course& flight : stretches(atlas.route, [&](Vec point) { return onLedge(ledge, point, 16); }))
            ifNear(flight[0], [&](Brush& b, Color) { drawStairs(b, flight, ledge.rock.lit(0.45)); });
    }
    // Less than 22 from the shore counts as wet, so a bridge begins and ends on dry ground.
    const auto wet = [&](Vec point) { return std::min(atlas.water.at(point), atlas.lava.at(point)) < 22; };
    for (const Course& span : stretches(atlas.route, wet))
        ifNear(span[0], [&](Brush& b, Color material) { drawBridge(b, span, material); });
}

} // namespace bake::world
