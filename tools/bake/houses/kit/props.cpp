/// Goods, tools and emblems that are at home in more than one land.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

namespace bake::houses {
namespace {

void barrel(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 80), height = args.number("h", width * 1.2);
    const Outline outline = symmetric(path({{width * 0.4, 0}, {width * 0.6, height / 2, pull}, {width * 0.4, height}}));
    canvas.shadow(outline, 10);
    surface(canvas, outline, args.kit.finish("planks", args.color("color", "#bf8348"), width / 150), Form::round, [&] {
        // The pull lowers the middle of a hoop by 12% of the width, which makes the barrel look
        // round.
        for (const double y : {height * 0.24, height * 0.8})
            rod(canvas, path({{-width / 2, y}, {0, y - width * 0.12, pull}, {width / 2, y}}), width * 0.08,
                args.color("hoops", "#8a86a0"));
    });
}

void crate(Canvas& canvas, const Args& args)
{
    // The battens' middle lines lie 7 inside the edge, so that a batten 13 wide stays within the
    // crate: at width 80, 33 + 6.5 = 39.5 of 40.
    const double width = args.number("w", 80), height = args.number("h", width), half = width / 2 - 7;
    const Color color = args.color("color", "pine");
    canvas.shadow(slab({}, width, height), 10);
    surface(canvas, slab({}, width, height), args.kit.finish("planks", color.shaded(0.15), 0.55));
    // The order hides the joints: the uprights cover the ends of the diagonal, and the rails cover
    // the ends of the uprights.
    for (const Outline& batten : {Outline{{-half, 7}, {half, height - 7}},
                                  {{-half, 0}, {-half, height}},
                                  {{half, 0}, {half, height}},
                                  {{-half - 7, 7}, {half + 7, 7}},
                                  {{-half - 7, height - 7}, {half + 7, height - 7}}})
        timber(canvas, batten, 13, color);
}

void sack(Canvas& canvas, const Args&)
{
    const Color color = 0xf1dfb8;
    // The neck reaches down to y = 72 and the body, drawn over it, up to 78; the cord at 77 then
    // covers the seam.
    solid(canvas, path("-10,72 -22,98 ~-8,90 0,100 ~8,90 22,97 10,72"), color, 4.5);
    solid(canvas, symmetric(path("0,0 ~46,-4 ~40,56 10,78")), color);
    rod(canvas, {{-12, 77}, {12, 77}}, 5, oak);
    for (const double angle : {55, 90, 125})
        leaf(canvas, {0, 20}, angle, 28, gold);
}

void anvil(Canvas& canvas, const Args& args)
{
    solid(canvas,
          path("-44,0 44,0 44,12 ~14,22 20,44 ~30,58 58,60 58,82 -36,82 -36,76 -82,76 ~-64,52 -30,50 "
               "~-10,24 -44,12"),
          args.color("color", "#7a80b0"));
    canvas.line({{-28, 73}, {48, 73}}, ivory.faded(0.7), 4);
}

/// Lies flat and shows its spine, or its `pages`; `turn` it to shelve it.
void book(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 200), height = args.number("h", 50), half = width / 2;
    const Color color = args.color("color", "red");
    const Outline spine = slab({}, width, height, height * 0.24);
    canvas.shadow(spine, 9);
    solid(canvas, spine, color, 6);
    if (args.has("pages")) {
        // The pages sit 8 to the right of the centre. At width 200 they span -79 to 95, which
        // leaves 21 of the cover at the left and 5 at the right.
        solid(canvas, slab({8, height * 0.17}, width - 26, height * 0.66, 8), 0xfff2d4, 3.5);
        for (const double y : {0.33, 0.5, 0.67})
            canvas.line({{28 - half, height * y}, {half - 14, height * y}}, shade.faded(0.22), 2);
        return;
    }
    canvas.line({{14 - half, height * 0.74}, {half - 14, height * 0.74}}, color.lit(0.25), height * 0.14);
    for (const double x : {-0.8, -0.66, 0.66, 0.8})
        rod(canvas, {{x * half, 5}, {x * half, height - 5}}, 5, gold);
    solid(canvas, slab({0, height * 0.24}, width * 0.4, height * 0.52, 5), args.kit.color("cream"), 3);
    canvas.line({{-width * 0.13, height / 2}, {width * 0.13, height / 2}}, color.shaded(0.4), 4);
}

void flask(Canvas& canvas, const Args& args)
{
    const Color potion = args.color("color", "green");
    // The arc starts at -72 degrees, where 42 - 44 * sin 72 is about 0, so the flask stands on y =
    // 0 with a flat foot. symmetric() adds the left half.
    const Outline glass = symmetric(joined(arc({0, 42}, 44, 44, -72, 72), {{11, 118}}));
    if (args.has("glow"))
        glow(canvas, {0, 44}, 78, potion);
    solid(canvas, symmetric({{8, 112}, {11, 136}}), oak, 4);
    // Goes without an outline for now: the potion would cover the inner half of it, so edge()
    // draws it after the filling.
    solid(canvas, glass, 0xd8f4fc, 0);
    canvas.clipped(glass, [&] {
        canvas.fill(path("-50,-5 -50,56 ~-22,68 ~18,46 50,58 50,-5"),
                    Ink::radial({-6, 36}, 48, {{0, potion.lit(0.6)}, {0.6, potion}, {1, potion.shaded(0.3)}}));
        for (const auto& [at, radius] :
             {std::pair{Vec{12, 22}, 6.0}, {{-8, 38}, 4.0}, {{20, 42}, 3.0}, {{-14, 16}, 3.0}})
            canvas.fill(circle(at, radius), ivory.faded(0.6));
        // These lie above the liquid and so take its colour, while the bubbles within it are ivory
        // to stand out.
        for (const auto& [at, radius] : {std::pair{Vec{6, 68}, 5.5}, {{-3, 84}, 4.0}, {{2, 100}, 3.0}})
            canvas.fill(circle(at, radius), potion);
    });
    canvas.line(arc({0, 42}, 35, 35, 118, 178), ivory, 4.5);
    canvas.edge(glass, 6);
    solid(canvas, slab({0, 114}, 31, 8, 4), 0xd8f4fc, 4);
}

void note(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "gold");
    if (args.has("glow"))
        glow(canvas, {8, 22}, 46, color);
    solid(canvas, path("8,0 8,62 15,62 ~18,48 ~42,42 32,18 ~30,36 15,40 15,0"), color, 3.5);
    // The head is centred on the origin, so a note reaches 15 below it. Drawn last, it covers the
    // foot of the stem.
    ball(canvas, {}, 15, color);
}

/// Around the origin, with its horns up.
void crescent(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 90) / 2;
    const Color color = args.color("color", "#fff0a8");
    // Runs 280 degrees through the bottom, from the left horn to the right one; 410 is 50 degrees
    // plus a full turn.
    const Outline outer = arc({}, radius, radius, 130, 410);
    // Ends on the horns of the outer arc. At 392.3 degrees x is 0.76 * cos 32.3 = 0.64 and y is
    // 0.36 + 0.76 * sin 32.3 = 0.77 of the radius, which equals cos 50 and sin 50. The offset, the
    // radius and the angles therefore have to change together. It runs backwards so that the two
    // arcs join into one closed shape.
    const Outline inner = arc({0, radius * 0.36}, radius * 0.76, radius * 0.76, 392.3, 147.7);
    const Outline outline = joined(outer, inner);
    solid(canvas, outline, color, radius > 100 ? 7 : 4.5);
    if (radius > 100)
        for (double angle = 170; angle <= 370; angle += 12.5) {
            // Roughly the crescent's thickness at this angle, as a share of the radius. At 270
            // degrees it is 0.24 + 0.36 = 0.6, the distance from the outer edge at -1 to the inner
            // one at 0.36 - 0.76 = -0.4.
            const double depth = 0.24 - 0.36 * polar(1, angle).y;
            // Between 30% and 70% of that thickness, to keep the spots away from both edges.
            const Vec at = polar(radius * (1 - depth * canvas.random.between(0.3, 0.7)), angle);
            block(canvas, circle(at, 4 + radius * depth * canvas.random.between(0.05, 0.15)), color.shaded(0.14));
        }
}

void flames(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 80), height = args.number("h", width * 1.3);
    const Color color = args.color("color", "#f8562a"), core = color.r > color.b ? Color(0xffe860) : Color(0xe8ffff);
    const Outline tongues = path("30,0 ~62,22 42,62 ~36,48 26,46 ~32,78 -2,100 ~4,76 -16,56 ~-28,60 -30,74 "
                                 "~-66,26 -30,0");
    // Scales about the origin, so that the inner flames share the foot of the outer one. They are
    // filled from the largest to the smallest, as each covers part of the one before.
    const auto sized = [&](double size) { return scaled(tongues, width * size / 100, height * size / 100); };
    canvas.fill(sized(1), color);
    canvas.fill(sized(0.74), mix(color, core, 0.55));
    canvas.fill(sized(0.45), core.lit(0.4));
    canvas.stroke(sized(1), color.shaded(0.55), 4);
}

} // namespace

void addProps(Kit& kit)
{
    kit.elements.insert({{"barrel", barrel},
                         {"crate", crate},
                         {"sack", sack},
                         {"anvil", anvil},
                         {"book", book},
                         {"flask", flask},
                         {"note", note},
                         {"crescent", crescent},
                         {"flames", flames}});
}

} // namespace bake::houses
