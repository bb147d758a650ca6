/// What the fields and the hives yield.

#include "bake/houses/village/village.h"

namespace bake::houses {
namespace {

void pumpkin(Canvas& canvas, const Args& args)
{
    // The stalk is painted first, so that the ribs hide its foot.
    rod(canvas, path("0,56 ~0,72 11,76"), 7, leafGreen.shaded(0.2));
    // The ribs go from the outside in, and the narrow middle one lies on top. Their half heights
    // grow from 27 through 28.5 to 30.
    for (const double x : {-24, 24, -12, 12, 0})
        solid(canvas, oval({x, 30}, 20 - (x == 0 ? 6 : 0), 30 - std::abs(x) / 8), args.kit.color("orange"), 3.5);
}

void sunflower(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 190);
    const Vec head{canvas.random.spread(16), height};
    // The stem bows away from the side to which the head leans, and the leaves below shift the
    // same way.
    rod(canvas, path({{0, 0}, {-head.x, height / 2, pull}, {head.x, head.y}}), 5, leafGreen);
    // Leaves stop 50 short of the head: a height of 190 gets three, at 36, 72 and 108, on
    // alternating sides.
    for (int i = 1; i * 36 < height - 50; ++i)
        leaf(canvas, {-head.x / 4, i * 36.0}, i % 2 ? 25 : 155, 46, varied(canvas, leafGreen));
    // Thirteen petals at 27.7 degrees close the circle. The ball painted afterwards covers their
    // roots.
    for (int petal = 0; petal < 13; ++petal)
        leaf(canvas, head + polar(12, petal * 27.7), petal * 27.7, 28, 0xffcb24);
    ball(canvas, head, 16, 0x8a4a22);
}

void haystack(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 170), height = args.number("h", width);
    // The shape is drawn 100 high, so dividing by 100 turns the arguments into scales.
    const Outline stack = scaled(symmetric(path("46,0 ~58,30 ~34,90 0,100")), width / 100, height / 100);
    canvas.shadow(stack, 12);
    surface(canvas, stack, args.kit.finish("thatch:#f8cf58:0.6"), Form::round);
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
    // The upper, shorter row comes first and the lower one overlaps it. The basket's rim at 44
    // then hides the bottoms of the lower fruit, which reach down to 34.
    for (const auto& [y, inset] : {std::pair{66.0, 26.0}, {48.0, 13.0}})
        for (const Vec at : spaced({{-half + inset, y}, {half - inset, y}}, 23))
            ball(canvas, at, 14, varied(canvas, args.color("color", "red")));
    surface(canvas, rounded(symmetric({{half - 9, 0}, {half, 44}}), 7), args.kit.finish("brick:pine:0.55"));
}

} // namespace

void addFarmyard(Kit& kit)
{
    kit.elements.insert(
        {{"pumpkin", pumpkin}, {"sunflower", sunflower}, {"haystack", haystack}, {"skep", skep}, {"basket", basket}});
}

} // namespace bake::houses
