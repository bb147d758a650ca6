/// The tools and wares by which a house shows its trade.

#include "bake/houses/village/village.h"

namespace bake::houses {
namespace {

void sails(Canvas& canvas, const Args& args)
{
    const double reach = args.number("w") / 2, root = reach * 0.24, width = reach * 0.27;
    // The four arms are the same drawing turned by 90 degrees, with x running outward along the
    // arm. The shadow is shifted after the turn, so it falls the same way for all four.
    for (int arm = 0; arm < 4; ++arm)
        canvas.placed({}, 45 + arm * 90, {1, 1}, [&] {
            // Corners 0 and 1 lie along the arm, 3 and 2 along the free edge. Mixing both pairs by
            // the same fraction therefore gives a line across the cloth.
            const Outline cloth{{root, 0}, {reach - 8, 0}, {reach - 8, width}, {root, width * 0.72}};
            canvas.shadow(cloth, 22);
            solid(canvas, cloth, 0xfff4dc);
            // The red stripe fills the field between the bars at 4/6 and 5/6, which then cover its
            // edges.
            canvas.fill({mix(cloth[0], cloth[1], 0.67), mix(cloth[0], cloth[1], 0.83), mix(cloth[3], cloth[2], 0.83),
                         mix(cloth[3], cloth[2], 0.67)},
                        args.kit.color("red"));
            for (int bar = 0; bar <= 6; ++bar)
                rod(canvas, {mix(cloth[0], cloth[1], bar / 6.0), mix(cloth[3], cloth[2], bar / 6.0)}, 3.5,
                    oak.lit(0.2));
            rod(canvas, {cloth[3], cloth[2]}, 6, oak.lit(0.2));
            // The arm is painted after the cloth and the bars, to hide where they begin.
            timber(canvas, {{0, 0}, {reach, 0}}, 22, oak);
        });
    // The hub comes after all the arms and covers their crossing.
    solid(canvas, circle({}, 40), oak);
    ball(canvas, {}, 19, gold);
}

void woodpile(Canvas& canvas, const Args& args)
{
    const int across = args.count("logs", 4);
    for (int row = 0; row < args.count("rows", 3); ++row)
        for (int i = 0; i < across - row; ++i) {
            // Each row has one log less and is centred anew, so its logs rest in the hollows
            // below: four logs lie at -66, -22, 22 and 66, the next three at -44, 0 and 44. The
            // spacing of 44 is twice the radius, so neighbours touch. Rows beyond the number of
            // logs stay empty.
            const Vec centre{(i - (across - row - 1) / 2.0) * 44, 21 + row * 38.0};
            solid(canvas, circle(centre, 22), oak);
            canvas.fill(circle(centre, 15.5), varied(canvas, 0xf2cf90));
            for (const double ring : {3.0, 9.0})
                canvas.stroke(circle(centre, ring), oak.faded(0.7), 2);
        }
}

constexpr Color steel{0xa9b2cf}, crust{0xdd9040};

void axe(Canvas& canvas, const Args&)
{
    // The handle is painted first and the blade over it.
    rod(canvas, {{-8, 26}, {84, 74}}, 8, oak.lit(0.3));
    solid(canvas, path("-12,46 10,54 ~14,22 40,6 ~10,-14 -16,-6 ~-2,18 -12,46"), steel, 4);
}

void horseshoe(Canvas& canvas, const Args& args)
{
    // The bend covers 280 degrees and leaves 80 open, from 50 to 130. The nails keep 20 degrees
    // away from either end.
    const Outline bend = arc({}, 21, 24, 130, 410);
    solid(canvas, ribbon(bend, 14, 14), args.color("color", "#a9b2cf"), 3.5);
    for (const Vec nail : spaced(arc({}, 21, 24, 150, 390), 18))
        canvas.fill(circle(nail, 1.8), plum);
}

void pretzel(Canvas& canvas, const Args&)
{
    // One half is drawn and then mirrored. Each half ends beyond the middle, at 18 on the other
    // side, which makes the strands cross.
    for (const double side : {-1, 1})
        rod(canvas, scaled(path("0,-22 ~30,-22 ~36,16 ~10,28 ~-2,2 -18,-24"), side, 1), 8, crust);
    // A plain stroke over the point where the halves meet makes them look like one strand.
    canvas.line({{-5, -22}, {5, -22}}, crust, 8);
}

void loaf(Canvas& canvas, const Args&)
{
    solid(canvas, symmetric(path("0,0 ~34,-2 ~28,32 0,32")), varied(canvas, crust), 4);
    for (const double x : {-14, -2, 10})
        canvas.line({{x, 14}, {x + 6, 25}}, sunlight, 3.5);
}

void fish(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "#79c2e0");
    // The tail reaches 8 under the body, which is painted over it and hides the joint.
    solid(canvas, path("-18,0 -40,16 -35,0 -40,-16"), color.shaded(0.15), 3.5);
    solid(canvas, path("-26,0 ~10,34 38,0 ~10,-32 -26,0"), color, 3.5);
    canvas.line(path("16,11 ~9,0 16,-11"), color.shaded(0.5), 2.5);
    canvas.fill(circle({24, 3}, 2.8), plum);
}

void tankard(Canvas& canvas, const Args&)
{
    // The handle's ends lie at x 14, just inside the mug's right side at 16, so the mug has to be
    // painted after it.
    rod(canvas, arc({14, -5}, 16, 13, -90, 90), 5, steel);
    solid(canvas, slab({-4, -28}, 40, 46, 6), 0xf7ad2a, 4);
    // The foam is centred on and above the rim at 18, and hides it.
    for (const Vec foam : {Vec{-17, 18}, {9, 18}, {-4, 22}})
        solid(canvas, circle(foam, 11), 0xfffdf4, 3);
}

/// Hangs from the origin.
void net(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 140) / 2, drop = args.number("h", 130);
    const Outline bag = path({{-half, 0}, {-half * 0.7, -drop, pull}, {half * 0.5, -drop * 1.1, pull}, {half, 0}});
    canvas.clipped(bag, [&] {
        // The threads slant by as much as they drop, so they start up to `drop` outside the bag on
        // either side; otherwise its lower corners would stay empty.
        for (double x = -half - drop; x < half + drop; x += 22)
            for (const double side : {-1, 1})
                canvas.line({{x, 0}, {x + side * drop, -drop}}, 0xf6e6bc, 3);
    });
    // The rope follows the edge of the clipped area and covers the cut ends of the threads.
    rod(canvas, bag, 3, 0xf6e6bc);
    for (const Vec cork : spaced(bag, 62))
        ball(canvas, cork, 9, 0xf0643c);
}

/// A bunch hung up to dry.
void herbs(Canvas& canvas, const Args& args)
{
    canvas.line({{0, 0}, {0, -26}}, plum, 3);
    // The outer leaves come first and the middle one, straight down at -90, last, so the bunch
    // overlaps evenly. The tie below is painted over their stems.
    for (const double angle : {-120, -60, -104, -76, -90})
        leaf(canvas, {0, -20}, angle, 50, varied(canvas, args.color("color", "moss"), 0.2));
    rod(canvas, {{-4, -24}, {4, -24}}, 4, sunlight);
}

} // namespace

void addTrades(Kit& kit)
{
    kit.elements.insert({{"sails", sails},
                         {"woodpile", woodpile},
                         {"axe", axe},
                         {"horseshoe", horseshoe},
                         {"pretzel", pretzel},
                         {"loaf", loaf},
                         {"fish", fish},
                         {"tankard", tankard},
                         {"net", net},
                         {"herbs", herbs}});
}

} // namespace bake::houses
