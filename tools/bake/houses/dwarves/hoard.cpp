/// What dwarves keep: tools, arms, ale and gold.

#include "bake/houses/dwarves/dwarves.h"

namespace bake::houses {
namespace {

/// The wrapped handle of a tool, whose middle is the origin.
void haft(Canvas& canvas)
{
    // The shaft runs from -80 to 76, and the heads of the tools are placed by these numbers.
    // Callers draw the haft first, so that the head covers its upper end.
    rod(canvas, {{0, -80}, {0, 76}}, 11, oak);
    // Gives five slanted wraps, at -66, -57, -48, -39 and -30, below the middle where the hand
    // goes.
    for (double y = -66; y < -24; y += 9)
        rod(canvas, {{-5, y}, {5, y + 4}}, 5, 0xb83c48);
    ball(canvas, {0, -82}, 10, gold);
}

void pick(Canvas& canvas, const Args&)
{
    haft(canvas);
    solid(canvas, symmetric(path("0,50 ~40,52 72,28 ~50,76 0,78")), steel);
    // The collar comes last, over the crossing of shaft and head.
    solid(canvas, slab({0, 44}, 24, 40, 5), gold, 4);
}

void hammer(Canvas& canvas, const Args& args)
{
    haft(canvas);
    solid(canvas, slab({0, 30}, 84, 46), steel);
    for (const double side : {-1, 1}) {
        solid(canvas, scaled(path("34,24 50,24 57,32 57,74 50,82 34,82"), side, 1), steel.lit(0.15));
        // The head reaches 42 to either side and its lighter cap begins at 34. The gold band spans
        // 26 to 36, so it covers that seam and has to follow the cap.
        solid(canvas, slab({side * 31, 22}, 10, 62, 3), gold, 4);
    }
    solid(canvas, star({0, 53}, 16, 13, 2), args.kit.color("ruby"), 3);
}

void battleaxe(Canvas& canvas, const Args&)
{
    haft(canvas);
    for (const double side : {-1, 1}) {
        solid(canvas, scaled(path("6,58 ~28,60 38,88 ~78,46 38,4 ~28,32 6,34"), side, 1), steel);
        canvas.line(scaled(path("41,74 ~61,46 41,18"), side, 1), snowWhite, 4);
    }
    // The blades start 6 from the middle, and this spike is 10 wide to either side, so it hides
    // their roots and the top of the shaft.
    solid(canvas, symmetric({{10, 28}, {10, 66}, {0, 98}}), gold, 4);
}

void shield(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 100) / 2;
    canvas.shadow(circle({}, radius), 8);
    solid(canvas, circle({}, radius), args.color("trim", "steel"));
    for (int i = 0; i < 8; ++i) {
        // The arc is joined to the centre point to make a wedge. Eight is an even number, so the
        // two colours alternate all the way round without two equal neighbours.
        solid(canvas, joined({{}}, arc({}, radius * 0.76, radius * 0.76, i * 45, i * 45 + 45)),
              i % 2 ? args.color("stripe", "ivory") : args.color("color", "red"), 2.5);
        // Sits near the middle of its wedge's 45 degrees and about halfway between the wedges,
        // which end at 0.76 of the radius, and the rim.
        rivet(canvas, polar(radius * 0.87, i * 45 + 22), radius / 17, gold);
    }
    ball(canvas, {}, radius * 0.28, gold);
}

/// The head of a barrel that lies on its side, around the origin.
void cask(Canvas& canvas, const Args& args)
{
    // `inner` is the middle line of the ring of staves. For a width of 110 it is 47.3 - 5 = 42.3,
    // and there are 8 + 4 = 12 staves, as the division is cut to a whole number.
    const double radius = args.number("w", 110) / 2, inner = radius * 0.86 - 5;
    const Color color = args.kit.color("pine");
    canvas.shadow(circle({}, radius), 12);
    solid(canvas, circle({}, radius), args.color("hoops", "basalt"), 6);
    const int staves = 8 + int(radius / 12);
    for (int i = 0; i < staves; ++i) {
        const Outline stave = arc({}, inner, inner, 360.0 * i / staves, 360.0 * (i + 1) / staves);
        solid(canvas, ribbon(stave, radius * 0.14, radius * 0.14), varied(canvas, color.shaded(0.2)), 3);
        // The staves are centred on the origin, so scaling a point of one moves it straight
        // outwards, here onto the hoop at 0.95 of the radius. It needs an arc of at least three
        // points.
        rivet(canvas, stave[2] * (radius * 0.95 / inner), radius / 70, gold);
    }
    // The head ends where the staves begin: they are 0.14 of the radius thick, so half of that is
    // taken from their middle line, giving 38.45 at the default size.
    const Outline head = circle({}, inner - radius * 0.07);
    surface(canvas, head, args.kit.finish("planks", color, 0.5 + radius / 400), Form::flat, [&] {
        canvas.stroke(moved(head, {3, -5}), shade.faded(0.25), radius * 0.1);
    });
    if (args.has("tap")) {
        rod(canvas, path("0,-6 ~2,-10 0,-28"), 9, gold);
        ball(canvas, {0, -4}, 10, gold);
    }
}

/// Froth that fills a dome and runs over its rim.
void foam(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h"), puff = height * 0.27;
    std::vector<Outline> puffs;
    // The drips hang from the rim at 0 down to 2.7 puffs below it. They come first in the list, so
    // the dome's puffs cover their upper ends.
    for (const auto& [x, length] : {std::pair{-0.74, 2.7}, {-0.42, 1.7}, {0.2, 1.4}, {0.64, 2.2}})
        puffs.push_back(slab({half * x, -puff * length}, puff * 0.8, puff * length, puff));
    // Rows go from the narrow top to the full width at the rim, so lower puffs overlap higher
    // ones. Taking a puff off the half width and the height keeps the froth roughly within its
    // size, give or take the random wobble.
    for (const auto& [rise, spread] : {std::pair{1.0, 0.3}, {0.72, 0.68}, {0.38, 0.92}, {0.0, 1.0}}) {
        const double reach = (half - puff) * spread, y = (height - puff) * rise;
        for (const Vec at : spaced({{reach, y}, {-reach, y}}, puff * 1.4))
            puffs.push_back(
                circle(at + Vec{0, canvas.random.spread(puff * 0.2)}, puff * canvas.random.between(0.9, 1.15)));
    }
    // Shadows, edges and fills each need a pass of their own. The fills cover every edge that runs
    // inside the froth and leave only the outer contour; in a single loop, puffs would be outlined
    // one by one.
    for (const Outline& outline : puffs)
        canvas.shadow(outline, puff / 9);
    for (const Outline& outline : puffs)
        canvas.edge(outline, 11);
    for (const Outline& outline : puffs) {
        const Bounds box = boundsOf(outline);
        canvas.fill(outline, {box.at(0.4, 1), box.at(0.6, 0), {{0.1, 0xffffff}, {0.5, 0xfff3d6}, {1, 0xefc88e}}});
    }
}

void coins(Canvas& canvas, const Args& args)
{
    Random& random = canvas.random;
    const double half = args.number("w", 180) / 2, height = args.number("h", half * 0.9);
    const Outline heap = scaled(symmetric(path("100,0 ~70,40 ~30,100 0,100")), half / 100, height / 100);
    solid(canvas, heap, 0xe89a24, 6);
    // Rows go from the top down, so that nearer coins lie over those behind.
    for (double y = height - 8; y > 0; y -= 12) {
        // Holds the coins 12 in from the slope. The minimum of 1 keeps the row from turning inside
        // out near the peak, where the heap is narrower than 24.
        const double reach = std::max(1.0, spanAt(heap, y).half() - 12);
        for (const Vec at : spaced({{-reach, y}, {reach, y}}, 25))
            canvas.placed(at + Vec{random.spread(6), random.spread(3)}, random.spread(28), {1, 1}, [&] {
                // A larger, darker oval set 2 lower shows as the thickness of the coin.
                canvas.fill(oval({0, -2}, 16, 11), 0xa85a1c);
                canvas.fill(oval({}, 14, 8), gold.lit(random.between(0, 0.55)));
            });
    }
    sparkle(canvas, {-half * 0.25, height * 0.7}, 18);
}

void ingots(Canvas& canvas, const Args& args)
{
    const int rows = args.count("rows", 3);
    // Each row has one bar fewer than the row below, so 3 rows take 6 bars. Row 0 is centred on
    // -56, 0 and 56, row 1 on -28 and 28; dividing by 2.0 rather than 2 keeps that half step.
    for (int row = 0; row < rows; ++row)
        for (int i = 0; i < rows - row; ++i)
            solid(canvas, moved(symmetric({{28, 0}, {21, 27}}), {(i - (rows - row - 1) / 2.0) * 56, row * 27.0}),
                  varied(canvas, gold), 4);
    sparkle(canvas, {-14, rows * 27.0 - 6}, 16);
}

void mug(Canvas& canvas, const Args& args)
{
    // The handle goes first, so that the barrel covers both its ends. The foam goes last and is 10
    // wider than the barrel, so it spills over the rim.
    rod(canvas, arc({24, 32}, 22, 17, -90, 90), 8, bronze);
    args.draw(canvas, "barrel w=56 h=62 hoops=brass");
    args.draw(canvas, "foam at=0,62 w=66 h=32");
}

} // namespace

void addHoard(Kit& kit)
{
    kit.elements.insert({{"pick", pick},
                         {"hammer", hammer},
                         {"battleaxe", battleaxe},
                         {"shield", shield},
                         {"cask", cask},
                         {"foam", foam},
                         {"coins", coins},
                         {"ingots", ingots},
                         {"mug", mug}});
}

} // namespace bake::houses
