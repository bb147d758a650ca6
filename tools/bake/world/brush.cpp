/*
 * Paints the pieces the world is made of, from leaves and stones to flames and flags. Some methods
 * only return an outline; the others fill or stroke into the shared `svg`, where later paint
 * covers earlier, so the order of calls is part of the picture. Solid things are lit from the
 * left, with shade on the right. The shared `random` is drawn from along the way, so one draw more
 * or less alters whatever is painted afterwards.
 */
#include "bake/world/brush.h"

#include "bake/world/course.h"

#include <algorithm>
#include <array>

namespace bake::world {

Color Brush::varied(Color color, double reach)
{
    return color.relit(random.spread(reach));
}

Vec Brush::within(Vec centre, double rx, double ry)
{
    // The root spreads points evenly over the area; a plain random radius would crowd the middle.
    const double radius = std::sqrt(random.unit());
    const Vec offset = polar(radius, random.between(0, 360));
    return centre + offset.stretched(rx, ry);
}

Shape Brush::scallop(Vec centre, double rx, double ry, int lobes)
{
    const double start = random.between(0, 360);
    // Each call draws a new distance from the centre. That is why `first` is kept and reused as
    // the last point: asking for lobe 0 again would leave the outline with a gap to close.
    const auto rim = [&](double lobe) {
        const Vec offset = polar(random.between(0.84, 0.96), start + lobe * 360 / lobes);
        return centre + offset.stretched(rx, ry);
    };
    const Vec first = rim(0);
    Shape shape = Shape().move(first);
    Vec from = first;
    for (int i = 1; i <= lobes; ++i) {
        const Vec to = i == lobes ? first : rim(i + random.spread(0.22));
        // An arc needs a radius of at least half its chord; 0.6 makes each lobe slightly flatter
        // than a half circle.
        const double radius = (to - from).length() * 0.6;
        shape.arc(radius, radius, true, to);
        from = to;
    }
    return shape.close();
}

Shape Brush::limb(const std::vector<Vec>& spine, double fromWidth, double toWidth)
{
    // The step follows the distance between the spine's ends, so these must lie apart.
    const Course course = courseThrough(spine, (spine.back() - spine.front()).length() / 18);
    const int count = std::ssize(course);
    std::vector<Vec> rim(2 * count);
    for (int i = 0; i < count; ++i) {
        // `count - 1.0` keeps the division out of whole numbers, which would leave the width at
        // its start until the last point. The course needs two points or more.
        const Vec side = sideways(course, i) * (std::lerp(fromWidth, toWidth, i / (count - 1.0)) / 2);
        rim[i] = course[i] + side;
        // The second side is stored backwards, so that the polygon runs up one side and down the
        // other without crossing itself. With three points, point 0 fills places 0 and 5.
        rim[2 * count - 1 - i] = course[i] - side;
    }
    return Shape::polygon(rim);
}

Shape Brush::leaf(Vec from, Vec to, double width)
{
    // `side` is square to the leaf and `width` long. A quadratic curve bulges only half as far as
    // its control point, so the two sides together come to about `width`. The ends must differ, or
    // this divides by zero.
    const Vec along = to - from, side = Vec{-along.y, along.x} * (width / along.length()), belly = mix(from, to, 0.45);
    return Shape().move(from).quad(belly + side, to).quad(belly - side, from).close();
}

Shape Brush::arch(Vec foot, double width, double height)
{
    // Where the straight sides end, as an offset that is negative upwards. A width of 40 and
    // height of 70 give -50, and the half circle adds the other 20. The height must be at least
    // half the width, or the sides would run below the foot.
    const double r = width / 2, spring = r - height;
    Shape shape = Shape::polyline({foot + Vec{r, spring}, foot + Vec{r, 0}, foot + Vec{-r, 0}, foot + Vec{-r, spring}});
    return shape.arc(r, r, true, foot + Vec{r, spring}).close();
}

void Brush::solid(const Shape& shape, Color color)
{
    svg.fill(shape, svg.linear({0, 0.3}, {1, 0.6}, {{0, color.lit(0.25)}, {0.45, color}, {1, color.shaded(0.42)}}));
}

void Brush::line(const std::vector<Vec>& points, Color color, double width)
{
    svg.stroke(Shape::curve(points), color, width);
}

void Brush::soft(Vec centre, double rx, double ry, Color color)
{
    // Opacity drops quickly and then tails off to nothing, so the ellipse shows no rim.
    svg.fill(Shape::ellipse(centre, rx, ry),
             svg.radial({0.5, 0.5}, 0.5,
                        {{0, color}, {0.4, color.faded(0.62)}, {0.75, color.faded(0.16)}, {1, color.faded(0)}}));
}

void Brush::clump(Vec centre, double radius, Color top, Color bottom)
{
    svg.fill(scallop(centre, radius * 1.12, radius * 0.9, 9),
             svg.linear({0.3, 0}, {0.62, 1}, {{0.1, top}, {0.9, bottom}}));
    // Gathered into one shape and filled once, so that overlapping dabs do not add up their
    // opacity.
    Shape dabs;
    for (int i = 0; i < 6; ++i) {
        const Vec at = within(centre - Vec{radius * 0.15, radius * 0.25}, radius * 0.75, radius * 0.5);
        dabs += leaf(at, at + polar(radius * 0.36, random.between(95, 160)), radius * 0.17);
    }
    svg.fill(dabs, top.lit(0.2).faded(0.8));
}

void Brush::foliage(Vec centre, double rx, double ry, const Leaves& leaves)
{
    // Maps -1 to the dark leaf color, 0 to the middle one and 1 to the light one.
    const auto tone = [&](double light) {
        light = std::clamp(light, -1.0, 1.0);
        return light > 0 ? mix(leaves.mid, leaves.light, light) : mix(leaves.mid, leaves.dark, -light);
    };
    // A dark backing, which shows wherever the clumps leave gaps.
    svg.fill(scallop(centre + Vec{rx * 0.05, ry * 0.12}, rx * 0.94, ry * 0.92, 15), leaves.dark);
    // Clumps grow more slowly than the foliage, and a closer zoom makes them finer: radii of 100
    // give clumps of 27, or 13.5 at zoom 4.
    const double radius =
        std::min({rx * 0.5, ry * 0.5, 13 + std::sqrt(rx * ry) * 0.14}) / std::sqrt(std::max(zoom_, 1.0));
    // Enough clumps to cover the ellipse's area, plus a few for tiny ones: 18 for radii of 100 and
    // clumps of 27.
    const int count = 1.15 * rx * ry / (radius * radius) + 3;
    const double turn = random.between(0, 360);
    std::vector<Vec> places;
    for (int i = 0; i < count; ++i)
        places.push_back(seedSpot(i, (i + 0.5) / count, turn));
    // Paints from the lower right to the upper left, so the lit clumps overlap the shaded ones.
    std::ranges::sort(places, std::greater{}, [](Vec place) { return place.y + place.x * 0.3; });
    for (const Vec place : places) {
        // Apart from the random part, a place at (-0.5, -0.5) gets 0.81 and one at (0.5, 0.5) gets
        // -0.21.
        const double light = 0.3 - place.x * 0.4 - place.y * 0.62 + random.spread(0.12);
        clump(centre + place.stretched(rx - radius * 0.7, ry - radius * 0.6), radius * random.between(0.9, 1.12),
              tone(light + 0.25), tone(light - 0.4));
    }
}

void Brush::dots(Vec centre, double rx, double ry, int count, double radius, Color color)
{
    // Three layers for the whole group: painted dot by dot, the shadow of one would fall across
    // the face of another.
    Shape under, body, shine;
    for (int i = 0; i < count; ++i) {
        const Vec at = within(centre, rx, ry);
        const double r = radius * random.between(0.7, 1.15);
        under += Shape::circle(at + Vec{r * 0.25, r * 0.4}, r);
        body += Shape::circle(at, r);
        shine += Shape::circle(at - Vec{r * 0.3, r * 0.3}, r * 0.4);
    }
    svg.fill(under, plum.faded(0.3));
    svg.fill(body, color);
    svg.fill(shine, color.lit(0.55));
}

void Brush::roundOff(const Shape& shape)
{
    // A translucent wash over what is already there, so it has to follow the surface's own paint.
    svg.fill(shape, svg.linear({0, 0}, {1, 0}, {{0, {0xfff8e0, 0.22}}, {0.4, plum.faded(0)}, {1, plum.faded(0.36)}}));
}

void Brush::masonry(const Shape& shape, Box bounds, Color color, double course)
{
    // The dark ground is the mortar, seen through the joints between the stones.
    svg.fill(shape, color.shaded(0.3));
    std::array<Shape, 4> stones;
    Shape edges;
    // Courses are laid from the bottom, so that a cut one ends up at the top. For a height of 50
    // and a course of 20 they start at 30, 10 and -10.
    for (double y = bounds.y + bounds.height - course; y > bounds.y - course; y -= course)
        for (double x = bounds.x - random.between(0, course); x < bounds.x + bounds.width;) {
            const double width = course * random.between(1.3, 2.3), joint = course * 0.11;
            // Stones are sorted at random into one shape per tone, so a wall of any size takes
            // four fills.
            stones[random.below(4)] += Shape::rect(x, y, width - joint, course - joint, course * 0.22);
            edges += Shape::rect(x + joint, y + joint * 0.4, width - joint * 4, joint);
            x += width;
        }
    // Stones overrun the bounds on purpose; the clip trims them to the shape.
    svg.clipped(shape, [&] {
        const std::array tones{color, color.lit(0.13), color.shaded(0.1), color.lit(0.05)};
        for (int i = 0; i < 4; ++i)
            svg.fill(stones[i], tones[i]);
        svg.fill(edges, color.lit(0.35));
    });
}

void Brush::shingles(const Shape& shape, Box bounds, Color color, double size)
{
    svg.fill(shape, color);
    Shape laps, pale;
    int row = 0;
    for (double y = bounds.y; y < bounds.y + bounds.height; y += size * 0.75, ++row)
        for (double x = bounds.x - row % 2 * size / 2; x < bounds.x + bounds.width; x += size) {
            const Shape lap = Shape().move({x, y}).quad({x + size / 2, y + size}, {x + size, y});
            laps += lap;
            if (random.chance(0.35))
                pale += lap;
        }
    svg.clipped(shape, [&] {
        // The pale shingles come before the strokes, which would otherwise lose part of their
        // width under them.
        svg.fill(pale, color.lit(0.22));
        svg.stroke(laps, color.shaded(0.3), size * 0.13);
    });
    roundOff(shape);
}

void Brush::rock(Vec foot, double width, double height, Color color, Color cap)
{
    // Takes fractions of the rock's size, with `y` upwards from the foot. The vertical wobble
    // grows with `y`, so the base stays almost level.
    const auto at = [&](double x, double y) {
        return foot + Vec{(x + random.spread(0.05)) * width, -(y + random.spread(0.09) * y) * height};
    };
    // Each corner is drawn once and shared, so neighbouring facets meet exactly; a second call
    // with the same numbers would give another point.
    const Vec left = at(-0.5, 0.04), hip = at(-0.43, 0.5), brow = at(-0.24, 0.9), top = at(0.04, 1),
              back = at(0.28, 0.85), flank = at(0.43, 0.42), right = at(0.5, 0.03), nose = at(0.05, 0.7),
              cheek = at(-0.2, 0.64), knee = at(0.17, 0.3), toe = foot + Vec{width * 0.08, width * 0.11},
              heel = foot + Vec{-width * 0.26, width * 0.08};
    const auto facet = [&](const std::vector<Vec>& corners, Color upper, Color lower) {
        svg.fill(Shape::polygon(corners), svg.vertical(upper, lower));
    };
    // The whole outline goes first, so no gap can show between the facets. Then come the lit left,
    // the dark right and the brightest face, the top.
    facet({left, hip, brow, top, back, flank, right, toe, heel}, color.lit(0.08), color.shaded(0.25));
    facet({left, hip, brow, cheek, heel}, color.lit(0.3), color.shaded(0.08));
    facet({nose, back, flank, right, toe, knee}, color.shaded(0.33), color.shaded(0.55));
    facet({brow, top, back, nose, cheek}, color.lit(0.5), color.lit(0.3));
    const double fine = std::min(2.0, width * 0.025);
    svg.stroke(Shape::polyline({mix(cheek, heel, 0.4), at(-0.07, 0.36), at(-0.02, 0.2)}), color.shaded(0.35), fine);
    svg.stroke(Shape::polyline({cheek, nose, knee}), color.lit(0.55).faded(0.7), fine);
    // A fully transparent cap means bare rock.
    if (cap.a == 0)
        return;
    const Vec drip{0, std::min(height, width) * 0.15};
    // The cover follows the rock's upper edge from left to right, then returns across the front in
    // sagging curves, whose control points are pulled down by `drip`.
    Shape cover =
        Shape::polyline({mix(brow, hip, 0.35), brow - drip * 0.2, top - drip * 0.25, back, mix(back, flank, 0.25)});
    cover.quad(mix(nose, back, 0.6) + drip * 1.8, mix(nose, back, 0.3) + drip * 0.2)
        .quad(nose + drip * 2, mix(cheek, nose, 0.5));
    cover.quad(cheek + drip * 1.9, mix(brow, hip, 0.35));
    svg.fill(cover, svg.linear({0.3, 0}, {1, 0.8}, {{0.35, cap}, {1, mix(cap, 0x5560b0, 0.4)}}));
}

void Brush::crystal(Vec foot, double degrees, double length, Color color)
{
    // Drawn 100 units tall with the foot at the origin, then scaled and turned: a length of 50
    // halves it.
    svg.placed(foot, degrees, {length / 100, length / 100}, [&] {
        svg.fill(Shape("M-11 0L-18-72L0-100L18-72L11 0Z"), svg.vertical(color, color.shaded(0.45)));
        svg.fill(Shape("M-11 0L-18-72L-5-67L-3 3Z"), svg.vertical(color.lit(0.6), color));
        svg.fill(Shape("M11 0L18-72L8-67L5 3Z"), color.shaded(0.35));
        svg.fill(Shape("M-18-72L0-100L8-67H-5Z"), mix(color, 0xffffff, 0.72));
    });
}

void Brush::flame(Vec foot, double height)
{
    glow(foot - Vec{0, height * 0.4}, 24 + height * 0.5, ember.lit(0.4).faded(0.6));
    // One outline at three sizes, the largest and reddest first. All stand on the same foot, so
    // the pale core sits low in the flame.
    for (const auto& [size, color] : {std::pair{1.0, Color(0xf4501e)}, {0.74, 0xffa428}, {0.42, 0xfff09a}})
        svg.placed(foot, 0, Vec{1, 1} * (height * size / 100), [&] {
            svg.fill(Shape("M0 0C-44 0-42-38-28-62C-24-50-18-48-16-48C-20-72-6-88 6-100C4-76 20-70 20-50C26-54 28-60 "
                           "29-66C46-36 40 0 0 0Z"),
                     color);
        });
}

void Brush::rune(Vec centre, double height)
{
    glow(centre, height * 0.8, runeLight.faded(0.45));
    // The letters span -18 to 18 around the origin, hence the 36 below, which centres them and
    // makes them `height` tall.
    const Shape letter(
        oneOf({"M-8 18V-18H8V6H0V-8", "M0-18L9-7L0 4L-9-7ZM-8 11H8M-5 18H5", "M-9-18H9L-9 18H9ZM-9 0H9"}));
    svg.placed(centre, 0, {height / 36, height / 36}, [&] { svg.stroke(letter, runeLight.lit(0.4), 2.6); });
}

void Brush::pennant(Vec foot, double height, Color color)
{
    svg.placed(foot, 0, {height / 30, height / 30}, [&] {
        solid(Shape("M0-30C9-34 14-23 28-26C18-16 9-21 0-17Z"), color);
        // The pole comes after the cloth, to cover its inner edge.
        line({{0, 0}, {0, -31}}, timber.shaded(0.4), 1.8);
    });
}

} // namespace bake::world
