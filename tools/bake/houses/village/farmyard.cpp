/// Crops, beasts and water.

#include "bake/houses/village/village.h"

namespace bake::houses {
namespace {

void pumpkin(Canvas& canvas, const Args& args)
{
    rod(canvas, path("0,56 ~0,72 11,76"), 7, leafGreen.shaded(0.2));
    for (const double x : {-24, 24, -12, 12, 0})
        solid(canvas, oval({x, 30}, 20 - (x == 0 ? 6 : 0), 30 - std::abs(x) / 8), args.color("color", "orange"), 3.5);
}

void sunflower(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 190);
    const Vec head{canvas.random.spread(16), height};
    rod(canvas, path({{0, 0}, {-head.x, height / 2, pull}, {head.x, head.y}}), 5, leafGreen);
    for (int i = 1; i * 36 < height - 50; ++i)
        leaf(canvas, {-head.x / 4, i * 36.0}, i % 2 ? 25 : 155, 46, varied(canvas, leafGreen));
    for (int petal = 0; petal < 13; ++petal)
        leaf(canvas, head + polar(12, petal * 27.7), petal * 27.7, 28, 0xffcb24);
    ball(canvas, head, 16, 0x8a4a22);
}

void haystack(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 170), height = args.number("h", width);
    const Outline stack = scaled(symmetric(path("46,0 ~58,30 ~34,90 0,100")), width / 100, height / 100);
    canvas.shadow(stack, 12);
    surface(canvas, stack, args.kit.finish("thatch:#f8cf58:0.6"), Form::round);
}

void sack(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "#f1dfb8");
    solid(canvas, path("-10,72 -22,98 ~-8,90 0,100 ~8,90 22,97 10,72"), color, 4.5);
    solid(canvas, symmetric(path("0,0 ~46,-4 ~40,56 10,78")), color);
    rod(canvas, {{-12, 77}, {12, 77}}, 5, oak);
    for (const double angle : {55, 90, 125})
        leaf(canvas, {0, 20}, angle, 28, gold);
}

void skep(Canvas& canvas, const Args& args)
{
    surface(canvas, symmetric(path("48,0 ~52,60 ~26,100 0,102")), args.kit.finish("coils::0.42"), Form::round);
    canvas.fill(opening("arch", 24, 24), plum);
}

/// A basket heaped with round fruit.
void basket(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 90) / 2;
    for (const auto& [y, inset] : {std::pair{66.0, 26.0}, {48.0, 13.0}})
        for (const Vec at : spaced({{-half + inset, y}, {half - inset, y}}, 23))
            ball(canvas, at, 14, varied(canvas, args.color("color", "red")));
    surface(canvas, rounded(symmetric({{half - 9, 0}, {half, 44}}), 7), args.kit.finish("brick:pine:0.55"));
}

void eye(Canvas& canvas, Vec centre)
{
    canvas.fill(circle(centre, 3), plum);
}

/// A dove; with a `comb`, a hen.
void bird(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "white");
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
    rod(canvas, path("18,8 ~52,2 ~36,40 52,54"), 8, color);
    solid(canvas, symmetric(path("0,0 ~34,-2 ~24,36 10,56")), color, 4);
    canvas.fill(oval({0, 24}, 9, 17), sunlight);
    solid(canvas, symmetric(path("0,44 ~28,44 22,72 21,92 8,81 0,81")), color, 4);
    for (const double side : {-1, 1})
        eye(canvas, {side * 9, 66});
    canvas.fill(path("-4,60 4,60 0,55"), 0xc83c5a);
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
        rod(canvas, {{tip.x / 3, 0}, tip}, 2.5, leafGreen);
        rod(canvas, {tip * 0.74, tip * 0.94}, 10, oak);
    }
    args.draw(canvas, "grass w=40 h=60");
}

void water(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 60);
    Outline waves = spaced({{half - 26, height - 20}, {26 - half, height - 20}}, 6);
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
    for (auto from = course.begin(); course.end() - from > 4; from += 2)
        canvas.line(offset({from, from + 4}, canvas.random.spread(width * 0.3)), Color(0xffffff, 0.7), 3.5);
    for (const double x : {-0.6, 0.6, 0.0})
        solid(canvas, circle(course.back() + Vec{x * width, x == 0 ? 6.0 : 0.0}, width * 0.45), 0xf2fcff, 3);
}

} // namespace

void addFarmyard(Kit& kit)
{
    kit.elements.insert({{"pumpkin", pumpkin},
                         {"sunflower", sunflower},
                         {"haystack", haystack},
                         {"sack", sack},
                         {"skep", skep},
                         {"basket", basket},
                         {"bird", bird},
                         {"cat", cat},
                         {"bee", bee},
                         {"reeds", reeds},
                         {"water", water},
                         {"stream", stream}});
}

} // namespace bake::houses
