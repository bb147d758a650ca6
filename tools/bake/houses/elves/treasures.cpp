/// The things that tell what an elven house is for.

#include "bake/houses/elves/elves.h"

namespace bake::houses {
namespace {

void orb(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 80) / 2;
    const Color color = args.color("color", "moonlight");
    // Painted first, so that only the part of the halo beyond the ball stays visible.
    glow(canvas, {}, radius * 1.8, color);
    canvas.fill(circle({}, radius), Ink::radial({-radius * 0.2, radius * 0.2}, radius * 1.2,
                                                {{0.2, 0xffffff}, {0.7, color}, {1, color.shaded(0.2)}}));
    canvas.edge(circle({}, radius), 4.5);
    sparkle(canvas, Vec{-0.3, 0.3} * radius, radius * 0.5);
}

/// A cut star, around the origin.
void lodestar(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 100) / 2;
    const Color color = args.color("color", "gold");
    glow(canvas, {}, radius * 1.15, color);
    // The smaller star, turned by 45 degrees, goes first, so its points show between those of the
    // upright one.
    for (const auto& [turn, size] : {std::pair{45.0, 0.68}, {0.0, 1.0}})
        canvas.placed({}, turn, {1, 1}, [&] {
            const Outline points = star({}, radius * size, radius * 0.3, 4);
            // Each facet is a triangle from the centre to two neighbouring points, light and dark
            // by turns. The remainder joins the last point to the first.
            for (std::size_t i = 0; i < points.size(); ++i)
                canvas.fill({{}, points[i], points[(i + 1) % points.size()]}, i % 2 ? color : color.lit(0.75));
            canvas.edge(points, 4);
        });
}

/// Fireflies along a path.
void motes(Canvas& canvas, const Args& args)
{
    for (const Vec node : spaced(args.points("path"), 60)) {
        // The jitter moves glow and sparkle together, since both are drawn at the same shifted
        // spot.
        const Vec at = node + Vec{canvas.random.spread(16), canvas.random.spread(16)};
        glow(canvas, at, 20, args.color("color", "lamp"));
        sparkle(canvas, at, canvas.random.between(8, 15), sunlight);
    }
}

/// Harp strings from the points of `path` down to those of `to`.
void strings(Canvas& canvas, const Args& args)
{
    // Both lines are sampled finely, so that an index into them is close to a distance along them.
    const Outline tops = spaced(args.points("path"), 2), feet = spaced(args.points("to"), 2);
    const int count = args.count("count", 9);
    for (int i = 0; i < count; ++i) {
        // String i takes the same fraction of both lines, whatever their lengths: of 9 strings on
        // 101 points, number 4 takes point 50. It needs a count of at least 2, as count - 1 is the
        // divisor.
        const auto pick = [&](const Outline& line) { return line[(line.size() - 1) * i / (count - 1)]; };
        // Strings 0, 3, 6 and so on take the moonlight color.
        rod(canvas, {pick(tops), pick(feet)}, 5, i % 3 ? sunlight : args.kit.color("moonlight"));
    }
}

/// Its point is sunk in whatever is at the origin.
void arrow(Canvas& canvas, const Args& args)
{
    rod(canvas, {{-110, 0}, {0, 0}}, 4, 0xf3e6cb);
    // The feathers run backwards from the shaft, so their pale tips trail behind the arrow.
    for (const double side : {-1, 1})
        blade(canvas, {{-76, side * 2}, {-122, side * 15}}, {15, args.color("color", "coral"), sunlight, 0.6, false});
}

void target(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 140) / 2;
    surface(canvas, circle({}, radius), args.kit.finish("wicker::0.6"));
    // Largest first, as each disc covers the middle of the one before. With w = 140 the radii are
    // 56, 42, 29.4 and 16.8.
    for (const auto& [size, color] : {std::pair{0.8, 0xfdf7ee}, {0.6, 0x2c9ca0}, {0.42, 0xfdf7ee}, {0.24, 0xf7665a}})
        solid(canvas, circle({}, radius * size), color, 3);
    // Turn and scale act about the arrow's point, which therefore stays in the middle of the
    // target.
    args.draw(canvas, "arrow turn=-150 scale=0.8");
}

} // namespace

void addTreasures(Kit& kit)
{
    kit.elements.insert({{"orb", orb},
                         {"lodestar", lodestar},
                         {"motes", motes},
                         {"strings", strings},
                         {"arrow", arrow},
                         {"target", target}});
}

} // namespace bake::houses
