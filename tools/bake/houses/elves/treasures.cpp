/// The things that tell what an elven house is for.

#include "bake/houses/elves/elves.h"

namespace bake::houses {
namespace {

/// Around the origin, with its horns up.
void crescent(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 90) / 2;
    const Color color = args.color("color", "#fff0a8");
    const Outline outer = arc({}, radius, radius, 130, 410);
    const Outline inner = arc({0, radius * 0.36}, radius * 0.76, radius * 0.76, 392.3, 147.7);
    const Outline outline = joined(outer, inner);
    solid(canvas, outline, color, radius > 100 ? 7 : 4.5);
    if (radius > 100)
        for (double angle = 170; angle <= 370; angle += 12.5) {
            const double depth = 0.24 - 0.36 * polar(1, angle).y;
            const Vec at = polar(radius * (1 - depth * canvas.random.between(0.3, 0.7)), angle);
            block(canvas, circle(at, 4 + radius * depth * canvas.random.between(0.05, 0.15)), color.shaded(0.14));
        }
}

void orb(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 80) / 2;
    const Color color = args.color("color", "moonlight");
    glow(canvas, {}, radius * 1.8, color);
    canvas.fill(circle({}, radius), Ink::radial({-radius * 0.2, radius * 0.2}, radius * 1.2,
                                                {{0.2, 0xffffff}, {0.7, color}, {1, color.shaded(0.2)}}));
    canvas.edge(circle({}, radius), 4.5);
    sparkle(canvas, Vec{-0.3, 0.3} * radius, radius * 0.5, 0xffffff);
}

/// A cut star, around the origin.
void lodestar(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 100) / 2;
    const Color color = args.color("color", "gold");
    glow(canvas, {}, radius * 1.15, color);
    for (const auto& [turn, size] : {std::pair{45.0, 0.68}, {0.0, 1.0}})
        canvas.placed({}, turn, {1, 1}, [&] {
            const Outline points = star({}, radius * size, radius * 0.3, 4);
            for (std::size_t i = 0; i < points.size(); ++i)
                canvas.fill({{}, points[i], points[(i + 1) % points.size()]}, i % 2 ? color : color.lit(0.75));
            canvas.edge(points, 4);
        });
}

/// Fireflies along a path.
void motes(Canvas& canvas, const Args& args)
{
    for (const Vec node : spaced(args.points("path"), 60)) {
        const Vec at = node + Vec{canvas.random.spread(16), canvas.random.spread(16)};
        glow(canvas, at, 20, args.color("color", "lamp"));
        sparkle(canvas, at, canvas.random.between(8, 15), sunlight);
    }
}

/// Harp strings from the points of `path` down to those of `to`.
void strings(Canvas& canvas, const Args& args)
{
    const Outline tops = spaced(args.points("path"), 2), feet = spaced(args.points("to"), 2);
    const int count = args.count("count", 9);
    for (int i = 0; i < count; ++i) {
        const auto pick = [&](const Outline& line) { return line[(line.size() - 1) * i / (count - 1)]; };
        rod(canvas, {pick(tops), pick(feet)}, 5, i % 3 ? sunlight : args.color("color", "moonlight"));
    }
}

/// Lies on its side with the spine toward the viewer.
void tome(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 200), height = args.number("h", 56);
    const Color color = args.color("color", "wine");
    canvas.shadow(slab({}, width, height), 9);
    solid(canvas, slab({}, width, height, height * 0.25), color, 6);
    if (args.has("pages")) {
        solid(canvas, slab({8, height * 0.17}, width - 26, height * 0.66, 8), 0xfff2d4, 3.5);
        for (const double y : {0.33, 0.5, 0.67})
            canvas.line({{28 - width / 2, height * y}, {width / 2 - 14, height * y}}, shade.faded(0.22), 2);
        return;
    }
    for (const double x : {-0.4, -0.32, 0.32, 0.4})
        rod(canvas, {{width * x, 6}, {width * x, height - 6}}, 5, gold);
    solid(canvas, slab({0, height * 0.26}, width * 0.4, height * 0.48, 6), gold.lit(0.4), 3);
    sparkle(canvas, {0, height / 2}, height * 0.2, color);
}

void potion(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "rose");
    const Outline flask = symmetric(path("14,0 ~40,18 ~22,48 8,52 9,72"));
    glow(canvas, {0, 28}, 50, color);
    solid(canvas, slab({0, 68}, 15, 18, 4), oak, 3.5);
    solid(canvas, flask, 0xdff6ff, 0);
    canvas.clipped(flask, [&] { solid(canvas, slab({}, 80, 36), color, 0); });
    canvas.line(path("-15,14 ~-22,26 -13,40"), Color(0xffffff, 0.85), 4);
    canvas.edge(flask, 4);
}

/// Its point is sunk in whatever is at the origin.
void arrow(Canvas& canvas, const Args& args)
{
    rod(canvas, {{-110, 0}, {0, 0}}, 4, 0xf3e6cb);
    for (const double side : {-1, 1})
        blade(canvas, {{-76, side * 2}, {-122, side * 15}}, {15, args.color("color", "coral"), sunlight, 0.6, false});
}

void target(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 140) / 2;
    surface(canvas, circle({}, radius), args.finish("of", "wicker::0.6"));
    for (const auto& [size, color] : {std::pair{0.8, 0xfdf7ee}, {0.6, 0x2c9ca0}, {0.42, 0xfdf7ee}, {0.24, 0xf7665a}})
        solid(canvas, circle({}, radius * size), color, 3);
    args.draw(canvas, "arrow turn=-150 scale=0.8");
}

void note(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "gold");
    glow(canvas, {8, 22}, 46, color);
    rod(canvas, path("12,2 12,54 ~18,40 ~36,38 30,20"), 5, color);
    solid(canvas, oval({}, 16, 12), color, 4);
}

} // namespace

void addTreasures(Kit& kit)
{
    kit.elements.insert({{"crescent", crescent},
                         {"orb", orb},
                         {"lodestar", lodestar},
                         {"motes", motes},
                         {"strings", strings},
                         {"tome", tome},
                         {"potion", potion},
                         {"arrow", arrow},
                         {"target", target},
                         {"note", note}});
}

} // namespace bake::houses
