/// What grows on and around a house.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

namespace bake::houses {
namespace {

/// Sprinkles an oval with the `blossoms` or the `fruit` that the line asks for.
void bear(Canvas& canvas, const Args& args, Vec centre, double rx, double ry)
{
    // The default bush has radii of 65 and about 47, which gives 3 + 3 = 6 spots. Their fractions
    // run from 1/12 to 11/12, and the factor 0.8 draws the spots in from the rim.
    const int count = 3 + int(rx * ry / 900);
    for (int i = 0; i < count; ++i) {
        const Vec spot = seedSpot(i, (i + 0.5) / count, canvas.random.spread(20)) * 0.8;
        const Vec at = centre + spot.stretched(rx, ry);
        if (args.has("blossoms"))
            blossom(canvas, at, 10, varied(canvas, args.color("blossoms", "pink")));
        if (args.has("fruit"))
            ball(canvas, at, 12, args.color("fruit", "red"));
    }
}

void bush(Canvas& canvas, const Args& args)
{
    // The default height comes from half the width: 130 gives 65 * 1.45, about 94. A centre at `ry
    // - 8` sinks the bush 8 into the ground.
    const double rx = args.number("w", 130) / 2, ry = args.number("h", rx * 1.45) / 2;
    foliage(canvas, {0, ry - 8}, rx, ry, args.color("color", "leaf"));
    bear(canvas, args, {0, ry - 8}, rx, ry);
}

void flowers(Canvas& canvas, const Args& args)
{
    Random& random = canvas.random;
    const double half = args.number("w", 100) / 2, height = args.number("h", 44);
    const Color color = args.color("color", "pink");
    const Outline roots = spaced({{-half + 8, 0}, {half - 8, 0}}, 19);
    std::vector<Vec> heads;
    for (const Vec root : roots) {
        // The number of heads so far picks the height, so stems alternate between 0.55 and 0.9 of
        // it, beginning with a short one.
        heads.push_back(root + Vec{random.spread(5), height * (heads.size() % 2 ? 0.9 : 0.55) + random.spread(4)});
        canvas.line({root, heads.back()}, leafGreen.shaded(0.4), 4);
        for (const double angle : {45, 135, 90})
            leaf(canvas, root, angle + random.spread(18), 28, varied(canvas, leafGreen, 0.2));
    }
    // A loop of its own, so that no leaf of a later root covers a head.
    for (const Vec head : heads)
        blossom(canvas, head, 10, random.chance(0.25) ? Color(0xfffaf0) : varied(canvas, color));
}

void ivy(Canvas& canvas, const Args& args)
{
    Random& random = canvas.random;
    const Outline stem = args.points("path");
    const double reach = args.number("w", 36) / 2;
    canvas.line(stem, oak.shaded(0.5), 5);
    // Wider ivy gets denser leaves: a width of 36 steps by about 8.9, one of 72 by 4.4, and a
    // width of 0 cannot be divided by. The angles leave out 40 to 140 degrees, so leaves point
    // sideways or down.
    for (const Vec node : spaced(stem, 160 / reach))
        leaf(canvas, node + Vec{random.spread(reach), random.spread(reach)} * 0.7, random.between(-220, 40),
             random.between(22, 32), varied(canvas, args.color("color", "leaf"), 0.25));
    if (args.has("blossoms"))
        for (const Vec node : spaced(stem, 40))
            blossom(canvas, node + Vec{random.spread(reach), random.spread(8)}, 10,
                    varied(canvas, args.color("blossoms", "pink")));
}

void grass(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 60) / 2, height = args.number("h", 34);
    for (const Vec root : spaced({{-half, -6}, {half, -6}}, 9)) {
        // Blades lean outward from the middle, by -12 at the left end and 12 at the right before
        // chance is added, so the tuft fans out.
        const double tall = height * canvas.random.between(0.55, 1.15),
                     sway = root.x / half * 12 + canvas.random.spread(9);
        const Outline blade =
            moved(path({{-6, 0}, {-5, tall * 0.6, pull}, {sway, tall}, {4, tall * 0.5, pull}, {6, 0}}), root);
        const Color color = varied(canvas, 0x74c244, 0.2);
        canvas.fill(blade, color);
        canvas.stroke(blade, color.shaded(0.6), 2.4);
    }
}

void rock(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 90), height = args.number("h", width * 0.6);
    const Color color = args.color("color", "grey");
    // In hundredths of the width and height. The two feet have a y of 0, which the factors below
    // keep on the ground. The facets pick corners by index, so the order matters.
    Outline corners = path("50,0 48,45 26,90 -12,100 -42,62 -50,0");
    for (Vec& corner : corners)
        corner = {(corner.x + canvas.random.spread(5)) * width / 100,
                  corner.y * canvas.random.between(0.85, 1) * height / 100};
    const Outline outline = rounded(corners, 14);
    const Vec knuckle{width * 0.1, height * 0.55};
    canvas.shadow(outline, 9);
    solid(canvas, outline, color, 0);
    // The facets are built from the unrounded corners and would stick out without the clip. The
    // edge waits until they are done, or they would cover its inner half.
    canvas.clipped(outline, [&] {
        canvas.fill({knuckle, corners[2], corners[3], corners[4]}, sunlight.faded(0.25));
        canvas.fill({knuckle, {width * 0.2, 0}, corners[0], corners[1], corners[2]}, shade.faded(0.2));
    });
    canvas.edge(outline, 6);
}

void mushroom(Canvas& canvas, const Args& args)
{
    // The stem reaches up to 32 and the cap, painted over it, starts at 25, which hides the joint.
    solid(canvas, symmetric(path("11,0 ~12,14 7,32")), 0xfdf0d8, 4);
    solid(canvas, symmetric(path("0,25 ~34,22 ~26,56 0,57")), args.color("color", "red"), 4);
    for (const Vec spot : {Vec{-14, 38}, {2, 47}, {15, 36}})
        canvas.fill(oval(spot, 5, 4), sunlight);
}

} // namespace

void addGarden(Kit& kit)
{
    kit.elements.insert(
        {{"bush", bush}, {"flowers", flowers}, {"ivy", ivy}, {"grass", grass}, {"rock", rock}, {"mushroom", mushroom}});
}

} // namespace bake::houses
