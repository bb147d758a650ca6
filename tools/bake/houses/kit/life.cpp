/// Small beasts, and water.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

namespace bake::houses {
namespace {

/// A dove; with a `comb`, a hen.
void bird(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "white");
    // Legs, comb and beak come before the body, which covers the places where they join it. Two
    // lobes of the comb sit on the head, and the third hangs below the beak.
    for (const double x : {-4, 7})
        rod(canvas, {{x, 0}, {x, 14}}, 2, gold);
    if (args.has("comb"))
        for (const Vec lobe : {Vec{14, 66}, {23, 67}, {30, 42}})
            solid(canvas, circle(lobe, 6), 0xe5483c, 3);
    solid(canvas, path("29,57 44,51 29,46"), gold, 3);
    solid(canvas, path("0,10 ~32,10 ~30,44 ~34,66 ~8,68 6,42 ~-12,34 -40,50 ~-36,10 0,10"), color, 4);
    canvas.line(path("-20,32 ~-4,14 11,30"), color.shaded(0.45), 3);
    eye(canvas, {22, 54});
}

void cat(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "orange");
    // The tail goes behind the body and the head in front of it; the head starts at 44 and the
    // body ends at 56, so no gap shows.
    rod(canvas, path("18,8 ~52,2 ~36,40 52,54"), 8, color);
    solid(canvas, symmetric(path("0,0 ~34,-2 ~24,36 10,56")), color, 4);
    canvas.fill(oval({0, 24}, 9, 17), sunlight);
    solid(canvas, symmetric(path("0,44 ~28,44 22,72 21,92 8,81 0,81")), color, 4);
    eyes(canvas, {0, 66}, 18, 3.3);
    canvas.fill(path("-4,60 4,60 0,55"), 0xc83c5a);
}

void owl(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "oak");
    solid(canvas, symmetric(path("0,0 ~44,0 ~40,60 30,78 34,102 14,90 0,90")), color, 4.5);
    // The feathers of the belly are a roof material, so the kit must hold `shingles` by the time
    // an owl is drawn.
    surface(canvas, oval({0, 28}, 21, 24), args.kit.finish("shingles:cream:0.3"));
    for (const double side : {-1, 1}) {
        solid(canvas, scaled(path("32,54 ~12,34 28,6 ~48,28 32,54"), side, 1), color.shaded(0.2), 3);
        solid(canvas, circle({side * 15, 68}, 15), ivory, 3);
        solid(canvas, oval({side * 11, 2}, 8, 5), gold, 3);
    }
    // The discs are 30 apart but the eyes only 27, so the owl looks slightly inward.
    eyes(canvas, {0, 68}, 27, 7.5);
    solid(canvas, path("-6,60 6,60 0,45"), gold, 2.5);
}

void bee(Canvas& canvas, const Args&)
{
    for (const double x : {-7, 6})
        solid(canvas, oval({x, 18}, 8, 12), 0xeaf8ff, 3);
    solid(canvas, oval({}, 20, 13), gold, 4);
    for (const double x : {-9, 1})
        canvas.line({{x, -10}, {x, 10}}, plum, 5);
    eye(canvas, {12, 2});
}

void reeds(Canvas& canvas, const Args& args)
{
    for (const Vec tip : {Vec{-20, 96}, {2, 126}, {24, 104}}) {
        // The feet stand at a third of the tips' distance from the middle, so the stalks fan out.
        rod(canvas, {{tip.x / 3, 0}, tip}, 2.5, leafGreen);
        rod(canvas, {tip * 0.74, tip * 0.94}, 10, oak);
    }
    // Painted last to hide the feet of the stalks. The element is looked up by name and comes from
    // `addGarden`.
    args.draw(canvas, "grass w=40 h=60");
}

void water(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 60);
    // Listed from right to left, because the path joined to it starts at the left bank and returns
    // along the bottom to the right. The two then run once around the pool.
    Outline waves = spaced({{half - 26, height - 20}, {26 - half, height - 20}}, 6);
    // The sine's absolute value only lowers points, by up to 11, which leaves crests about 60
    // apart with hollows between them.
    for (Vec& point : waves)
        point.y -= 11 * std::abs(std::sin(point.x / 19));
    const Outline pool = joined(waves, path({{-half + 10, height - 26},
                                             {-half - 14, -22, pull},
                                             {-half + 50, -22},
                                             {half - 50, -22},
                                             {half + 14, -22, pull},
                                             {half - 10, height - 26}}));
    canvas.fill(pool, {{0, height}, {0, -20}, {{0, 0x8fe4fa}, {1, 0x2f8fdc}}});
    canvas.line(moved(waves, {0, -6}), Color(0xffffff, 0.85), 5);
    // Glints are 30 long and start left of `half - 80`, so they end at least 50 before the right
    // side. Water up to 126 wide gets none.
    for (double x = 46 - half; x < half - 80; x += canvas.random.between(50, 90)) {
        const double y = canvas.random.between(-10, height - 46);
        canvas.line({{x, y}, {x + 30, y}}, Color(0xffffff, 0.55), 4);
    }
    canvas.edge(pool);
}

/// Water that runs along a path and foams where it ends.
void stream(Canvas& canvas, const Args& args)
{
    const Outline course = spaced(args.points("path"), 10);
    const double width = args.number("w", 40);
    solid(canvas, ribbon(course, width * 0.7, width * 1.2), 0x62c8f5, 4);
    // A streak takes four points, about 30 long, and the next starts two points on, so they
    // overlap. The test keeps `from + 4` inside the course: 11 points give streaks from 0, 2, 4
    // and 6, and a course of four or fewer gives none.
    for (auto from = course.begin(); course.end() - from > 4; from += 2)
        canvas.line(offset({from, from + 4}, canvas.random.spread(width * 0.3)), Color(0xffffff, 0.7), 3.5);
    // The middle puff comes last and 6 higher, in front of the other two. `back()` needs a course
    // with at least one point.
    for (const double x : {-0.6, 0.6, 0.0})
        solid(canvas, circle(course.back() + Vec{x * width, x == 0 ? 6.0 : 0.0}, width * 0.45), 0xf2fcff, 3);
}

} // namespace

void addLife(Kit& kit)
{
    kit.elements.insert({{"bird", bird},
                         {"cat", cat},
                         {"owl", owl},
                         {"bee", bee},
                         {"reeds", reeds},
                         {"water", water},
                         {"stream", stream}});
}

} // namespace bake::houses
