/// What hangs on a house or stands about it.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

namespace bake::houses {
namespace {

// The rails come first, so that the pickets cover them. Pickets begin 16 in from each end, as one
// reaches up to 12 to either side of its foot.
void fence(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 160) / 2, height = args.number("h", 90);
    const Color color = args.kit.color("white");
    for (const double y : {0.25, 0.62})
        timber(canvas, {{-half, height * y}, {half, height * y}}, 13, color.shaded(0.15));
    for (const Vec foot : spaced({{-half + 16, 0}, {half - 16, 0}}, 35)) {
        const double top = height + canvas.random.spread(5);
        canvas.placed(foot, canvas.random.spread(3), {1, 1}, [&] {
            solid(canvas, symmetric({{11, 0}, {12, top - 16}, {0, top}}), varied(canvas, color, 0.08), 4.5);
            // The same fraction as the upper rail, so the nail lands on it.
            canvas.fill(circle({0, height * 0.62}, 2.2), plum);
        });
    }
}

void balcony(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 200) / 2, height = args.number("h", 70);
    const Color color = args.color("color", "oak");
    // The path describes the right-hand bracket, and a `side` of -1 mirrors it. With the default
    // width they stand at 66 to either side.
    if (args.has("brackets"))
        for (const double side : {-1, 1})
            solid(canvas, moved(scaled(path("14,0 -34,0 ~-6,-16 0,-58 14,-58"), side, 1), {side * (half - 34), -12}),
                  color);
    // The baluster is drawn 100 high, so `height / 100` fits it without changing its width. The
    // rail and the floor are painted afterwards and cover its ends.
    for (const Vec foot : spaced({{-half + 10, 0}, {half - 10, 0}}, 27)) {
        const Outline baluster = symmetric(path("5,0 ~13,26 ~3,56 ~4,80 7,100"));
        solid(canvas, moved(scaled(baluster, 1, height / 100), foot), args.has("bars") ? args.color("bars", "") : color,
              3.5);
    }
    for (const auto& [y, thickness] : {std::pair{height - 8, 15.0}, {-18.0, 22.0}}) {
        const Outline rail = slab({0, y}, 2 * half + 14, thickness, 6);
        canvas.shadow(rail, thickness * 0.7);
        solid(canvas, rail, color);
    }
}

// Shadows, edges and fills need a loop each. Were one cloth finished before the next began, the
// next one's shadow and edge would fall on it. This way the fills cover both, and they show only
// around the awning as a whole.
void awning(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 220), height = args.number("h", 80), top = width - 50;
    // `| 1` makes the count odd, so both outer stripes get the main colour: a width of 220 gives
    // 5, while 240 gives 6, which becomes 7.
    const int stripes = std::max(3, int(width / 38) | 1);
    const double radius = width / stripes / 2;
    std::vector<Outline> cloths;
    for (int i = 0; i < stripes; ++i) {
        const double from = double(i) / stripes - 0.5, to = from + 1.0 / stripes;
        cloths.push_back(joined(arc({from * width + radius, 0}, radius, radius, 180, 360),
                                {{to * width, 12}, {to * top, height}, {from * top, height}, {from * width, 12}}));
        canvas.shadow(cloths.back(), 20);
    }
    for (const Outline& cloth : cloths)
        canvas.edge(cloth, 11);
    for (int i = 0; i < stripes; ++i) {
        const Color color = i % 2 ? args.color("stripe", "white") : args.color("color", "red");
        // Two stops at the same place turn the gradient into a crease. For a height of 80 it lies
        // at 0.15, which is 12 up, where the sides of the cloth begin to slant.
        const double fold = 12 / height;
        canvas.fill(cloths[i],
                    {{}, {0, height}, {{fold, color.shaded(0.14)}, {fold, color.lit(0.25)}, {1, color.shaded(0.2)}}});
    }
    rod(canvas, {{-top / 2, height}, {top / 2, height}}, 9, oak);
}

/// An iron arm that reaches from the origin to the right.
void bracket(Canvas& canvas, double length)
{
    rod(canvas, path({{0, -34}, {length * 0.15, -6, pull}, {length * 0.6, 0}}), 4, iron);
    // The curl starts at its lowest point, {length, 0}, so the straight bar runs into it without a
    // gap.
    rod(canvas, joined({{0, 0}}, arc({length, 10}, 10, 10, -90, 170)), 6, iron);
    rod(canvas, {{0, 12}, {0, -42}}, 7, iron);
}

/// Hangs from the origin, or from an `arm`, or stands on a `post`.
void lantern(Canvas& canvas, const Args& args)
{
    const double arm = args.number("arm", 0), post = args.number("post", 0), cord = args.number("cord", 12);
    const Color light = args.color("color", "lamp"), metal = args.color("metal", "iron");
    // The tip of the hood, from which the lamp is placed; a post wins over an arm. With a post of
    // 100 the tip is at 166, and the base, 69 to 60 below it, spans 97 to 106 and so sits on the
    // post's end.
    const Vec top = post > 0 ? Vec{0, post + 66} : Vec{arm, -cord};
    glow(canvas, top - Vec{0, 42}, 62, light);
    if (arm > 0)
        bracket(canvas, arm);
    if (post > 0) {
        rod(canvas, {{0, 6}, {0, post}}, 10, metal);
        solid(canvas, symmetric(path("19,0 ~8,14 7,52")), metal);
    } else {
        rod(canvas, {{arm, 0}, top}, 3, metal);
    }
    canvas.placed(top, [&] {
        const Outline glass = symmetric({{13, -62}, {20, -20}});
        canvas.fill(glass, Ink::radial({0, -42}, 28, {{0.2, light.lit(0.95)}, {1, light}}));
        canvas.line({{0, -62}, {0, -20}}, metal.faded(0.6), 2.5);
        canvas.edge(glass);
        solid(canvas, symmetric(path("26,-22 ~8,-14 4,0")), metal, 4);
        solid(canvas, slab({0, -69}, 30, 9, 3), metal, 4);
    });
}

/// A board on an arm. `shows` names the element that is drawn on it, with its arguments.
void sign(Canvas& canvas, const Args& args)
{
    // The board begins 20 from the origin and ends 4 short of the arm's end, whatever its size:
    // for 96 the arm is 120, the middle 68, and the board spans 20 to 116.
    const double size = args.number("w", 96), arm = size + 24, middle = arm - size / 2 - 4;
    bracket(canvas, arm);
    for (const double side : {-1, 1})
        rod(canvas, moved({{0, 0}, {0, -40}}, {middle + side * size * 0.26, 0}), 3, iron);
    canvas.placed({middle, -18 - size / 2}, [&] {
        const double radius = args.has("round") ? size : 14;
        solid(canvas, slab({0, -size / 2}, size, size, radius), args.color("frame", "oak"));
        solid(canvas, slab({0, 9 - size / 2}, size - 18, size - 18, radius * 0.7), args.color("color", "cream"), 2.5);
        // The origin is now the middle of the board, so an element appears centred if it is drawn
        // around its own origin, as the star is.
        args.draw(canvas, args.word("shows", "star"));
    });
}

void banner(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 70) / 2, height = args.number("h", 150);
    // `inset` draws in the sides and the tip but leaves the upper side at 0, where the rod covers
    // it.
    const auto cloth = [&](double inset) {
        return symmetric(
            {{half - inset, 0}, {half - inset, -height + half * 0.8 + inset / 2}, {0, -height + inset * 1.3}});
    };
    canvas.shadow(cloth(0), 9);
    solid(canvas, cloth(0), args.color("color", "red"));
    canvas.line(cloth(9), gold, 3.5);
    rod(canvas, {{-half - 8, 0}, {half + 8, 0}}, 8, gold);
    // Elements appear at full size on a banner 96 wide; the default of 70 shrinks them to about
    // 0.73.
    canvas.placed({0, -height * 0.42}, 0, {half / 48, half / 48},
                  [&] { args.draw(canvas, args.word("shows", "star")); });
}

void bunting(Canvas& canvas, const Args& args)
{
    constexpr Color colors[] = {0xe5483c, 0xffd04a, 0x3fa7dd, 0xfdf7ee, 0x6cc04a};
    const Outline cord = args.points("path"), knots = spaced(cord, 38);
    // Starts at 1 because a pennant hangs between two knots; with fewer than two nothing hangs.
    // The 5 below is the length of `colors` and has to change with it.
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const Vec from = knots[i - 1], to = knots[i];
        solid(canvas, {mix(from, to, 0.08), mix(from, to, 0.92), mix(from, to, 0.5) - Vec{0, 40}}, colors[i % 5], 3.5);
    }
    canvas.line(cord, plum, 4.5);
}

void clock(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 120) / 2;
    canvas.shadow(circle({}, radius), 9);
    solid(canvas, circle({}, radius), args.color("frame", "gold"), 6);
    solid(canvas, circle({}, radius * 0.8), args.color("color", "white"), 4);
    for (int hour = 0; hour < 12; ++hour)
        canvas.line({polar(radius * (hour % 3 ? 0.62 : 0.54), hour * 30), polar(radius * 0.68, hour * 30)}, plum,
                    radius * 0.06);
    canvas.line({polar(radius * 0.36, 148), {}, polar(radius * 0.54, 32)}, plum, radius * 0.09);
    ball(canvas, {}, radius * 0.1, gold);
}

void bell(Canvas& canvas, const Args&)
{
    rod(canvas, {{0, 0}, {0, -16}}, 8, iron);
    ball(canvas, {3, -84}, 10, iron);
    solid(canvas, symmetric(path("38,-76 ~24,-62 ~27,-12 0,-12")), gold);
    rod(canvas, {{-36, -76}, {36, -76}}, 7, gold);
}

// Painted from back to front, so that the rim hides the ends of spokes and teeth, and the hub
// hides where the spokes meet. The rim's centre line is half its thickness inside the radius: by
// default it fills 44 to 55, and teeth stick out beyond that.
void wheel(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 110) / 2, rim = args.number("rim", radius * 0.2);
    const Color color = args.color("color", "oak");
    const int spokes = args.count("spokes", 8), teeth = args.count("teeth", 0);
    for (int i = 0; i < teeth; ++i) {
        const double angle = 8 + 360.0 * i / teeth;
        timber(canvas, {polar(radius - rim, angle), polar(radius + rim * 0.7, angle)}, rim * 0.8, color.shaded(0.12));
    }
    for (int i = 0; i < spokes; ++i)
        timber(canvas, {{}, polar(radius - rim / 2, 15 + 360.0 * i / spokes)}, rim * 0.66, color.lit(0.1));
    // The rim has one piece for each spoke, with the joints midway between spokes. With 8 spokes
    // the first piece runs from -7.5 to 37.5 degrees, and its peg sits at 15, on the end of the
    // first spoke. Without spokes there is no rim.
    for (int i = 0; i < spokes; ++i) {
        const double from = 15 + 360.0 * (i - 0.5) / spokes;
        timber(canvas, arc({}, radius - rim / 2, radius - rim / 2, from, from + 360.0 / spokes), rim, color);
        canvas.fill(circle(polar(radius - rim / 2, from + 180.0 / spokes), rim * 0.13), plum);
    }
    solid(canvas, circle({}, rim * 1.2), color);
    ball(canvas, {}, rim * 0.55, iron);
}

void ladder(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 60) / 2, height = args.number("h", 240);
    const Color color = args.color("color", "pine");
    // Rungs reach 12 past the rails' centre lines, and the rails, 14 thick and painted later,
    // leave 5 of that showing.
    for (const Vec rung : spaced({{0, 28}, {0, height - 28}}, 38))
        timber(canvas, {rung - Vec{half + 12, 0}, rung + Vec{half + 12, canvas.random.spread(4)}}, 12, color);
    for (const double x : {-half, half})
        timber(canvas, {{x, 0}, {x, height}}, 14, color);
}

} // namespace

void addFittings(Kit& kit)
{
    kit.elements.insert({{"fence", fence},
                         {"balcony", balcony},
                         {"awning", awning},
                         {"lantern", lantern},
                         {"sign", sign},
                         {"banner", banner},
                         {"bunting", bunting},
                         {"clock", clock},
                         {"bell", bell},
                         {"wheel", wheel},
                         {"ladder", ladder}});
    // The sign and the banner show this element when the line names no other, so it has to keep
    // its name.
    kit.elements["star"] = [](Canvas& canvas, const Args& args) {
        const double radius = args.number("w", 56) / 2;
        solid(canvas, star({}, radius, radius * 0.48, args.count("points", 5)), args.color("color", "gold"), 3.5);
    };
}

} // namespace bake::houses
