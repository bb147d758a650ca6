/// The goods and the instruments that tell the city's trades apart, small in a window or huge on a roof.

#include "bake/houses/city/city.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

// The handle goes first, so that the bowl covers its ends, and the gilt rim comes last to close
// the bowl's upper edge.
void cup(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "pink");
    rod(canvas, arc({38, 38}, 20, 15, -100, 110), 6, gold);
    solid(canvas, symmetric(path("26,0 ~44,2 56,12")), ivory, 4);
    solid(canvas, symmetric(path("16,10 ~44,18 42,64")), color, 4.5);
    for (const Vec dot : {Vec{-25, 46}, {0, 46}, {25, 46}, {-13, 28}, {13, 28}})
        canvas.fill(circle(dot, 5.5), ivory);
    rod(canvas, {{-41, 64}, {41, 64}}, 4, gold);
}

void hat(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "violet");
    solid(canvas, symmetric(path("28,10 ~26,50 40,84 ~20,92 0,92")), color, 4.5);
    solid(canvas, slab({0, 14}, 58, 19), gold, 3);
    // The brim is painted last and bulges over the lower edge of the band, which starts at 14, so
    // the crown seems to rise out of it.
    solid(canvas, symmetric(path("0,0 ~50,-2 54,24 ~40,12 0,14")), color, 4.5);
}

/// A plume that rises from the origin and nods to the right.
void feather(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "pink");
    solid(canvas,
          path("0,14 ~-30,50 -18,84 -10,78 ~-14,112 10,130 14,120 ~30,150 70,146 ~56,118 40,104 48,100 "
               "~40,74 24,66 32,60 ~22,30 0,14"),
          color, 4.5);
    // The quill starts at the origin, 14 below the plume, and so shows as a bare stem there. It
    // follows the plume so that it lies on top.
    canvas.line(path("0,0 ~0,90 52,134"), color.shaded(0.45), 3);
}

/// A book that lies open, seen from above.
void tome(Canvas& canvas, const Args& args)
{
    solid(canvas, symmetric(path("0,-8 ~10,-8 14,0 104,4 98,92 0,84")), args.kit.color("wine"), 6);
    // The right page is drawn and mirrored for the left one. The darker layer under the ivory
    // shows at the edges as the thickness of the paper.
    for (const double side : {-1, 1}) {
        solid(canvas, scaled(path("0,2 ~40,16 97,9 91,96 0,88"), side, 1), 0xe8cc98, 3);
        solid(canvas, scaled(path("0,4 ~36,30 90,18 84,104 ~34,118 0,92"), side, 1), ivory, 4);
        // Five lines of writing, at 26, 39, 52, 65 and 78. The stroke is mirrored before it is
        // raised, so both pages have their lines at the same heights.
        for (double y = 26; y < 90; y += 13)
            canvas.line(moved(scaled(path("12,-2 ~40,14 76,8"), side, 1), {0, y}), Color(0xa88c98), 2.6);
    }
    solid(canvas, path("-74,72 -52,74 -51,98 -73,96"), scarlet, 3);
    solid(canvas, path("-3,90 4,90 9,-22 2,-15 -5,-22"), gold, 3);
}

// Centred on the origin, from -22 to 22. The seal at -4 covers the tip of the flap at -5.
void letter(Canvas& canvas, const Args&)
{
    solid(canvas, slab({0, -22}, 68, 44, 4), ivory, 4);
    canvas.line(path("-32,20 0,-5 32,20"), plum, 2.5);
    ball(canvas, {0, -4}, 7, scarlet);
}

void key(Canvas& canvas, const Args&)
{
    for (const char* stroke : {"0,10 0,-34", "0,-30 13,-30", "0,-19 11,-19"})
        rod(canvas, path(stroke), 5, gold);
    // The ring's lower edge is at 20 - 11 = 9, just past the shaft's upper end at 10, so the two
    // join.
    rod(canvas, arc({0, 20}, 11, 11, 0, 360), 5, gold);
}

void anchor(Canvas& canvas, const Args& args)
{
    // Shank, stock, arms and ring are all outlines, so one loop can draw them. The arms are the
    // lower part of an ellipse, from 185 to 355 degrees, and the flukes go over their ends.
    const Color color = args.color("color", "iron");
    for (const Outline& bar :
         {path("0,26 0,-32"), path("-15,15 15,15"), arc({0, -8}, 27, 26, 185, 355), arc({0, 33}, 7, 7, 0, 360)})
        rod(canvas, bar, 5.5, color);
    for (const double side : {-1, 1})
        solid(canvas, scaled(path("18,-14 29,2 36,-16"), side, 1), color, 3);
}

/// A fire hose wound on its reel, around the origin.
void hose(Canvas& canvas, const Args& args)
{
    solid(canvas, circle({}, 50), args.color("color", "red"));
    Outline coil;
    // Two and a half turns, widening by 12 a turn from radius 10 to 40. Counting down from 180
    // degrees ends the coil at 40,0 on the right, from where the hose drops to the nozzle at
    // 42,-50. Another final angle would break that join.
    for (double angle = 0; angle <= 900; angle += 15)
        coil.push_back(polar(10 + angle / 30, 180 - angle));
    rod(canvas, joined(coil, {{42, -50}}), 7, ivory);
    solid(canvas, moved(symmetric({{5, -44}, {8, -12}, {11, -10}, {11, 0}}), {42, -48}), gold, 4);
    ball(canvas, {}, 9, gold);
}

void lifebuoy(Canvas& canvas, const Args&)
{
    // The pieces are 46 degrees long but 45 apart, so they overlap by one degree and no seam
    // shows. Eight is even, so the colours also alternate where the ring closes.
    for (int i = 0; i < 8; ++i)
        solid(canvas, ribbon(arc({}, 30, 30, i * 45 + 22, i * 45 + 68), 20, 20), i % 2 ? ivory : scarlet, 3.5);
}

void planet(Canvas& canvas, const Args& args)
{
    // The far half of the ring is drawn before the globe and the near half after it, which makes
    // the ring pass around the globe.
    rod(canvas, arc({}, 56, 14, 0, 180), 6, gold);
    ball(canvas, {}, 32, args.color("color", "orange"));
    rod(canvas, arc({}, 56, 14, 180, 360), 6, gold);
}

/// A tube that widens along the x axis, from the origin on.
void telescope(Canvas& canvas, const Args& args)
{
    const Finish brass = args.kit.finish("plain", gold), enamel = args.kit.finish("plain:wine");
    // The telescope is built upright and laid along the x axis by the quarter turn, so inside this
    // block y means length.
    canvas.placed({}, -90, {1, 1}, [&] {
        for (int tube = 0; tube < 3; ++tube) {
            // The tubes have radii 36, 49 and 62 and end at 120, 240 and 360. They are 124 long,
            // so the wider ones start 4 before the previous end and leave no gap.
            const double radius = 36 + tube * 13, end = 120 + tube * 120;
            surface(canvas, lathed({{radius - 4, end - 124}, {radius, end}}), tube == 1 ? enamel : brass, Form::round);
            surface(canvas, lathed({{radius + 8, end - 20}, {radius + 8, end + 2}}), brass, Form::round);
        }
        // The lens rim is 70 wide to either side, the radius of the last collar, 62 + 8.
        solid(canvas, oval({0, 372}, 70, 22), gold);
        solid(canvas, oval({0, 373}, 56, 14), 0x9fe4ff, 4);
    });
}

/// A rank of organ pipes, whose height runs from `h` on the left to `last`.
void pipes(Canvas& canvas, const Args& args)
{
    const int count = args.count("n", 4);
    const double width = args.number("w", 44), first = args.number("h"), last = args.number("last");
    const Finish metal = args.kit.finish("plain", args.color("color", "gold"));
    for (int i = 0; i < count; ++i)
        canvas.placed({(i - (count - 1) / 2.0) * width, 0}, [&] {
            // From 200 to 80, four pipes get 200, 160, 120 and 80. The lower limit of 1 avoids
            // dividing by zero for a single pipe, which then takes `h`. Taking 1 off the half
            // width leaves a gap of 2 between neighbours.
            const double height = std::lerp(first, last, i / std::max(1.0, count - 1.0)), half = width / 2 - 1;
            surface(canvas, symmetric({{half * 0.45, 0}, {half, 56}, {half, height}}), metal, Form::round);
            solid(canvas, oval({0, height}, half, half * 0.4), metal.color.shaded(0.6), 4);
            canvas.fill(moved(opening("pointed", half * 1.1, 44), {0, 76}), metal.color.lit(0.55));
            // The dark slot spans 66 to 82 and has to follow the bright lip, whose foot at 76 it
            // covers.
            canvas.fill(moved(opening("arch", half * 1.1, 16), {0, 66}), plum);
        });
}

/// The sky's own clock: a starry dial with a sun hand and a moon hand.
void skyclock(Canvas& canvas, const Args& args)
{
    canvas.shadow(circle({}, 100), 6);
    // The dial drawn next has a radius of 100 and hides the star's inner corners at 94, so only
    // the tips, up to 112, show as rays.
    solid(canvas, star({}, 112, 94, 24), gold, 4);
    args.draw(canvas, "clock w=200 color=cream");
    solid(canvas, circle({}, 51), 0x3450b0, 4);
    // Nine stars, 40 degrees apart, at radius 30 or 40 in turn, so all fit on the blue disc of 51.
    for (int i = 0; i < 9; ++i)
        canvas.fill(star(polar(i % 2 ? 40 : 30, i * 40), 5, 2, 4), ivory);
    for (const auto& [tip, emblem] :
         {std::pair{polar(62, 32), "star w=36 points=9"}, {polar(42, 148), "crescent w=29 turn=-70 color=white"}}) {
        // The hand runs a fifth of its length past the centre. The sun's reaches 62, out onto the
        // dial, while the moon's ends at 42, still on the blue disc.
        rod(canvas, {tip * -0.2, tip}, 4, gold);
        // The emblem's text begins with the element's name and its words, so the place can simply
        // be added at the end.
        args.draw(canvas, fmt::format("{} at={},{}", emblem, tip.x, tip.y));
    }
    ball(canvas, {}, 9, scarlet);
}

} // namespace

void addWares(Kit& kit)
{
    kit.elements.insert({{"cup", cup},
                         {"hat", hat},
                         {"feather", feather},
                         {"tome", tome},
                         {"letter", letter},
                         {"key", key},
                         {"anchor", anchor},
                         {"hose", hose},
                         {"lifebuoy", lifebuoy},
                         {"planet", planet},
                         {"telescope", telescope},
                         {"pipes", pipes},
                         {"skyclock", skyclock}});
}

} // namespace bake::houses
