/// Leaves, flowers and toadstools, many of them large enough to live under.

#include "bake/houses/elves/elves.h"

namespace bake::houses {
namespace {

/// Visits `count` places from -1 to 1, the outer ones first, so that the middle one ends up in front.
void fromOutside(int count, auto visit)
{
    // Integer division puts the places in pairs: a count of 5 gives 1, -1, 0.5, -0.5 and 0. An
    // even count has no middle place. The max keeps a count of 1 from dividing by zero.
    for (int i = 0; i < count; ++i)
        visit((i % 2 ? -1 : 1) * (1 - 2.0 * (i / 2) / std::max(1, count - 1)));
}

Blade bladeOf(const Args& args, double width, bool leafy)
{
    // `leafy` picks only the default colours, which the arguments can override, but it alone
    // decides the belly and the veins.
    return {width, args.color("color", leafy ? "jade" : "rose"), args.color("tip", leafy ? "lime" : "blush"),
            leafy ? 0.45 : 0.6, leafy};
}

/// A roof like a flower hung upside down; `peaked` draws it up into a point, and `leafy` makes it of leaves.
void canopy(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h"), lean = args.number("lean", 0);
    const int count = args.count("count", 5);
    const bool peaked = args.has("peaked");
    // Blades are wider than the gaps between them so that they overlap: with a width of 200 and
    // five ribs they measure 54 at a spacing of 50. The belly set by bladeOf is replaced just
    // below.
    Blade look = bladeOf(args, half * 2.7 / count, args.has("leafy"));
    look.belly = peaked ? 0.7 : 0.64;
    const auto rib = [&](double side) {
        // The hem rises with the square of the distance from the middle, from 0 there to 0.22 of
        // `half` at the sides, which makes the rim look round.
        const double x = side * half, hem = half * 0.22 * side * side;
        if (peaked)
            return path(
                {{lean, height}, {x * 0.16, height * 0.55, pull}, {x * 0.62, hem + height * 0.08, pull}, {x, hem}});
        return path(
            {{lean, height - 8}, {x * 0.56, height * 0.86, pull}, {x * 0.66, hem + height * 0.14, pull}, {x, hem}});
    };
    canvas.shadow(oval({0, half * 0.2}, half * 0.8, half * 0.2), 20);
    // Darker blades fill the gaps from behind and must come first. For five ribs they lie at
    // -0.75, -0.25, 0.25 and 0.75, midway between the front ones. With a count of 1 the loop does
    // not run, so count - 1 is never a zero divisor.
    for (int i = 1; i < count; ++i) {
        Blade under = look;
        under.color = look.color.shaded(0.3);
        under.tip = look.color.shaded(0.1);
        blade(canvas, rib(-1 + (2.0 * i - 1) / (count - 1)), under);
    }
    fromOutside(count, [&](double side) { blade(canvas, rib(side), look); });
}

/// An open flower seen from the side, as a lotus is.
void bloom(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 110) / 2, height = args.number("h", half * 1.3);
    const int count = args.count("count", 5);
    // The first limit keeps petals slender when there are few. By default the second one applies,
    // 34.1 against 44.3; with three petals it would be 56.8, so the height decides.
    const Blade look = bladeOf(args, std::min(height * 0.62, half * 3.1 / count), args.has("leafy"));
    fromOutside(count, [&](double side) {
        const double x = side * half;
        // Outer petals end lower: at the default height of 71.5 the middle one reaches the top and
        // the outermost only 44.3.
        blade(canvas, path({{x * 0.1, 0}, {x * 0.75, height * 0.14, pull}, {x, height * (1 - 0.38 * side * side)}}),
              look);
    });
}

/// The cap of a toadstool, with its gills; the origin is where the stalk meets it.
void toadstool(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", half), lean = args.number("lean", 0);
    const Color color = args.color("color", "red"), pale = args.kit.color("white");
    const Outline gills = oval({0, half * 0.1}, half * 0.95, half * 0.19);
    canvas.shadow(gills, 22);
    solid(canvas, gills, 0xf2c9a0);
    // The angles cover just the lower half of the oval, the part left showing below the dome. The
    // step widens as the cap shrinks, so small caps are not crowded: 10 degrees at a half width of
    // 100, 24 at 30.
    for (double angle = 186; angle < 360; angle += 4 + 600 / half)
        canvas.line({{0, half * 0.2}, {polar(half * 0.93, angle).x, half * 0.1 + polar(half * 0.18, angle).y}},
                    shade.faded(0.35), 2.6);
    // The outline starts and ends at the same point to close itself. `lean` shifts only the two
    // top points, so the rim stays over the gills.
    const Outline dome = path({{0, half * 0.1},
                               {half * 0.6, half * 0.08, pull},
                               {half * 1.1, -half * 0.04, pull},
                               {half * 0.8, height * 0.46, pull},
                               {half * 0.42 + lean, height, pull},
                               {-half * 0.42 + lean, height, pull},
                               {-half * 0.8, height * 0.46, pull},
                               {-half * 1.1, -half * 0.04, pull},
                               {-half * 0.6, half * 0.08, pull},
                               {0, half * 0.1}});
    surface(canvas, dome, args.kit.finish("husk", color), Form::round, [&] {
        const int count = 5 + int(half / 24);
        for (int i = 0; i < count; ++i) {
            const Vec spot = seedSpot(i, (i + 0.5) / count);
            const double y = height * (0.55 + spot.y * 0.4),
                         size = (7 + half * 0.075) * canvas.random.between(0.65, 1.2);
            // The dome's own width at this height scales the sideways place, so the warts draw
            // together toward the top and follow a leaning cap.
            const Span span = spanAt(dome, y);
            const Outline wart = oval({span.middle() + spot.x * span.half(), y}, size, size * 0.74);
            canvas.fill(moved(wart, {2, -4}), shade.faded(0.3));
            block(canvas, wart, pale);
        }
    });
}

/// Three small toadstools that shine in the dusk.
void glowcaps(Canvas& canvas, const Args& args)
{
    // The glow lies behind the caps. A given colour applies to both; without one the glow is
    // moonlight and the caps are azure. The largest cap is drawn first and stands at the back.
    glow(canvas, {0, 44}, 66, args.color("color", "moonlight"));
    for (const char* place : {"at=0,-4 scale=1.45", "at=-28,-6 turn=20 scale=0.9", "at=26,-6 turn=-22 scale=0.75"})
        args.draw(canvas, "mushroom color=" + args.word("color", "azure") + " " + place);
}

void fern(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 150) / 2, height = args.number("h", 120);
    for (const double side : {-1, 1})
        rod(canvas,
            curled(path({{0, 0}, {side * 6, height * 0.6, pull}, {side * half * 0.3, height * (1 + side * 0.1)}}),
                   -side * 13),
            6, args.kit.color("lime"));
    fromOutside(5, [&](double side) {
        // The middle frond reaches 0.85 of the height, the next pair about 0.71 and the outer pair
        // 0.3.
        const double top = height * (0.85 - 0.55 * side * side);
        blade(canvas, path({{0, -6}, {side * half * 0.35, top * 0.9, pull}, {side * half, top}}),
              bladeOf(args, half * 0.5, true));
    });
}

/// Hangs from the origin.
void acorn(Canvas& canvas, const Args& args)
{
    rod(canvas, {{0, 0}, {0, -18}}, 5, oak);
    solid(canvas, symmetric(path("25,-34 ~29,-76 0,-90")), args.kit.color("amber"));
    // The cup reaches down to -46 while the nut starts at -34, so it has to come after the nut to
    // overlap it.
    surface(canvas, symmetric(path("0,-46 ~38,-46 ~28,-12 0,-12")), args.kit.finish("scales:oak:0.3"));
}

/// A tendril along a path that ends in a `curl`.
void tendril(Canvas& canvas, const Args& args)
{
    const Outline line = args.points("path");
    if (args.has("leaves")) {
        double side = 1;
        const Outline nodes = spaced(line, 34);
        // Starting at 1 gives each leaf a previous node to take its direction from. Leaves
        // alternate between 55 degrees to the left and to the right; they sit on the path itself
        // and not on the curl.
        for (std::size_t i = 1; i < nodes.size(); ++i, side = -side) {
            const Vec way = nodes[i] - nodes[i - 1];
            leaf(canvas, nodes[i], way.degrees() + side * 55, 40, args.color("leaves", "moss"));
        }
    }
    // Drawn last so that the stem covers the bases of the leaves.
    rod(canvas, curled(line, args.number("curl", 18)), args.number("w", 7), args.color("color", "gold"));
}

} // namespace

void addFlora(Kit& kit)
{
    kit.elements.insert({{"canopy", canopy},
                         {"bloom", bloom},
                         {"toadstool", toadstool},
                         {"glowcaps", glowcaps},
                         {"fern", fern},
                         {"acorn", acorn},
                         {"tendril", tendril}});
    for (const bool leafy : {true, false})
        kit.elements[leafy ? "frond" : "petal"] = [leafy](Canvas& canvas, const Args& args) {
            blade(canvas, args.points("path"), bladeOf(args, args.number("w", 70), leafy));
        };
}

} // namespace bake::houses
