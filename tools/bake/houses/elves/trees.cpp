/// Living wood: trunks, boughs and their crowns.

#include "bake/houses/elves/elves.h"

#include <algorithm>

namespace bake::houses {
namespace {

// Paints bark in layers: flat color, a lit strip, shade, then streaks. It draws no outline,
// because bough and trunk each edge their stems differently.
void grain(Canvas& canvas, const Stem& stem, double width, Color color)
{
    Random& random = canvas.random;
    const double sunny = stem.sunnySide(canvas);
    canvas.fill(stem.outline(), color);
    canvas.fill(stem.strip(sunny * 0.2, sunny * 0.75), color.lit(0.2));
    // Both strips run to the dark edge, so the outer one doubles the shade there and the stem
    // looks round.
    for (const double from : {0.2, 0.62})
        canvas.fill(stem.strip(-sunny * from, -sunny), shade.faded(0.14));
    // The number of streaks grows with the area: 300 long and 60 wide gives 20.
    for (int i = 0; i < stem.length() * width / 900; ++i) {
        // Streaks are 60 to 150 units long whatever the stem, so on a length of 300 they span 0.2
        // to 0.5 of it. The cap of 0.8 leaves short stems some room to vary the start, which is
        // chosen so that the streak ends on the stem.
        const double span = std::min(0.8, random.between(60, 150) / stem.length()), from = random.between(0, 1 - span);
        const double across = random.spread(0.72);
        canvas.fill(stem.spindle(from, from + span, across, 0.12, 4.5), i % 3 ? color.shaded(0.36) : color.lit(0.4));
    }
}

/// Its foot has no edge, so that it grows out of whatever it is drawn on.
void bough(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 50), tip = args.number("tip", width / 4);
    const Outline line = args.points("path");
    // Runs from the full width at the foot to the tip, thinning faster near the foot: 50 to 12.5
    // is about 28 halfway, not 31.
    const Stem stem(args.has("curl") ? curled(line, args.number("curl")) : line,
                    [&](double t) { return std::lerp(tip, width, std::pow(1 - t, 1.25)); });
    canvas.shadow(stem.outline(), 7);
    grain(canvas, stem, (width + tip) / 2, args.color("color", "wood"));
    // One open line goes up the right side, over the tip and down the left, which is what leaves
    // the foot without an edge.
    canvas.line(joined(stem.lane(1), reversed(stem.lane(-1))), plum, 5.5);
}

/// A bundle of strands, `top` wide, that spread into roots `w` wide.
void trunk(Canvas& canvas, const Args& args)
{
    const double height = args.number("h"), top = args.number("top"), width = args.number("w", top * 2);
    const double lean = args.number("lean", 0), sway = args.number("sway", 0), flare = args.number("flare", 0);
    const int pairs = std::clamp(int(top / 100), 1, 3);
    // Strands are wider than the gaps between their centres. A top of 250 gives two pairs and a
    // girth of 66, with centres 46 apart, so neighbours overlap by 20 up there. The knee is where
    // the roots straighten into the trunk, at most 55% of the way up.
    const double girth = top / (pairs + 0.5) * 0.66, knee = std::min(height * 0.55, (width - top) * 0.9 + 60);
    const Color color = args.color("color", "wood");
    const auto strand = [&](double side) {
        const double x = side * (top - girth) / 2, toe = side * width / 2;
        // Outer toes end lower than the middle one, at -8 against 2, so the roots seem to come
        // forward around the trunk.
        return path({{toe, 2 - 10 * std::abs(side)},
                     {std::lerp(x, toe, 0.22), knee * 0.24, pull},
                     {x + sway, knee + height * 0.2, pull},
                     {x * 0.9 + lean - sway * 0.5, height * 0.85, pull},
                     {x + lean + side * flare, height}});
    };
    const auto aboveRoots = [&](double side) {
        Outline line = strand(side);
        // The dark backing stops short of the ground, so that it does not fill the spaces between
        // the toes.
        std::erase_if(line, [&](Vec point) { return point.y < knee * 0.14; });
        return line;
    };
    // Shows wherever the strands part, and is narrower than the outer strands so that it stays
    // behind them.
    canvas.fill(joined(aboveRoots(0.9), reversed(aboveRoots(-0.9))), color.shaded(0.6));
    // From the outermost pair inwards, so that the middle strand ends up in front. It has no
    // partner and is drawn once.
    for (int pair = pairs; pair >= 0; --pair)
        for (const double hand : {-1, 1}) {
            if (pair == 0 && hand > 0)
                continue;
            const double side = hand * pair / pairs, dark = side * canvas.facing();
            const Stem stem(strand(side), [&](double t) {
                // A strand starts at a tenth of its girth and reaches the whole of it a little
                // below half the height of the knee.
                return girth * (0.1 + 0.9 * std::sin(std::min(1.0, t * height / knee * 2.1) * pi / 2));
            });
            canvas.shadow(stem.outline(), 6);
            grain(canvas, stem, girth, dark > 0 ? color.shaded(dark * 0.2) : color.lit(-dark * 0.12));
            // The outer pair carries the heavy outline of the whole trunk; those within get a
            // thinner one in the color of the wood.
            canvas.stroke(stem.outline(), pair == pairs ? plum : color.shaded(0.7), pair == pairs ? 6.5 : 4.5);
        }
}

/// A cushion of leaves that hang outward from its top.
void clump(Canvas& canvas, Vec centre, double rx, double ry, Color color, Color light)
{
    struct Sprig {
        Vec stalk;
        double angle, sun;
    };
    // Leaves follow the area of the cushion: 100 by 80 gets 8 + 69 = 77.
    const int count = 8 + int(rx * ry / 115);
    std::vector<Sprig> sprigs;
    for (int i = 0; i < count; ++i) {
        const Vec spot = seedSpot(i, 1 - double(i) / count);
        // The angle points away from a spot 0.7 above the middle, so a leaf at the centre hangs
        // straight down and those at the sides lean out. Sun is higher towards the top and towards
        // the light.
        sprigs.push_back({centre + Vec{spot.x * (rx - 30), spot.y * (ry - 26) + 6},
                          (spot - Vec{0, 0.7}).degrees() + canvas.random.spread(20),
                          spot.y * 0.6 - spot.x * canvas.facing() * 0.3 + canvas.random.spread(0.14) + 0.12});
    }
    // Farthest first from a point halfway up the cushion, so the leaves near the top lie over
    // those around them.
    std::ranges::sort(sprigs, {}, [&](const Sprig& sprig) {
        return -(sprig.stalk - centre - Vec{0, ry / 2}).length();
    });
    canvas.shadow(oval(centre, rx, ry), 15);
    const Outline shape = path("0,0 ~16,24 41,0 ~16,-24 0,0");
    // All edges go down before any leaf is filled, so that they survive only around the
    // silhouette.
    for (const Sprig& sprig : sprigs)
        canvas.placed(sprig.stalk, sprig.angle, {1, 1}, [&] { canvas.edge(shape, 11); });
    canvas.fill(oval(centre + Vec{0, 4}, rx - 26, ry - 22), color.shaded(0.2));
    for (const auto& [stalk, angle, sun] : sprigs) {
        const Color tint = sun > 0 ? mix(color, light, std::min(1.0, sun * 1.3)) : color.shaded(-sun * 0.55);
        canvas.placed(stalk, angle, {1, 1}, [&] {
            canvas.fill(shape, tint);
            canvas.stroke(shape, tint.shaded(0.36), 2);
        });
    }
}

/// Around the origin.
void crown(Canvas& canvas, const Args& args)
{
    const double rx = args.number("w") / 2, ry = args.number("h", rx * 1.2) / 2;
    const Color color = args.color("color", "jade"), light = args.color("light", "lime");
    // A wide crown is six overlapping clumps, the top one first and the lower middle one last, in
    // front. At 0.45 by 0.6 of the crown they just reach its full width and height.
    if (rx < 125) {
        clump(canvas, {}, rx, ry, color, light);
    } else {
        for (const Vec spot : {Vec{0.02, 0.42}, {-0.38, 0.14}, {0.4, 0.18}, {-0.56, -0.36}, {0.56, -0.34}, {0, -0.34}})
            clump(canvas, {spot.x * rx, spot.y * ry}, rx * 0.45, ry * 0.6, color, light);
    }
    // One blossom for each 2200 of rx times ry, and two more: 150 by 90 gives 8. The factor of
    // 0.78 below keeps them off the rim.
    const int count = args.has("blossoms") ? 2 + int(rx * ry / 2200) : 0;
    for (int i = 0; i < count; ++i)
        blossom(canvas, seedSpot(i, (i + 0.5) / count).stretched(rx, ry) * 0.78 - Vec{0, 8}, 13,
                args.color("blossoms", "white"));
}

/// Trails of willow or wisteria that hang from a path.
void tresses(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "lilac"), tip = args.color("tip", "white");
    for (const Vec root : spaced(args.points("path"), 36)) {
        const double length = args.number("h", 120) * canvas.random.between(0.6, 1);
        // From the tip upwards, so that higher leaves lap over lower ones. The leaves spread up to
        // 48 degrees either way near the root but only 12 at the tip, which gives the trail its
        // tapering tail.
        for (double down = length; down > 20; down -= 13)
            for (const double side : {-1, 1})
                leaf(canvas, root + Vec{4 * std::sin(down / 30), 22 - down}, -90 + side * (48 - 36 * down / length), 25,
                     mix(color, tip, down / length * 0.8));
    }
}

/// A cushion of moss that drips from a path.
void moss(Canvas& canvas, const Args& args)
{
    const Color color = args.kit.color("moss");
    std::vector<Outline> tufts;
    for (const Vec at : spaced(args.points("path"), 17)) {
        const double drip = canvas.random.between(0, 14);
        // Lowering the centre by the drip and adding it to the radius keeps the top where it was:
        // a drip of 10 leaves the top at 13 and takes the bottom from -13 to -33.
        tufts.push_back(oval(at - Vec{0, drip}, 14, 13 + drip));
    }
    // The tufts are stored because edges and fills need the same random shapes in two passes; the
    // fills then hide the edges between neighbours.
    for (const Outline& tuft : tufts)
        canvas.edge(tuft, 9);
    for (const Outline& tuft : tufts) {
        const Bounds box = boundsOf(tuft);
        canvas.fill(tuft, {box.at(0, 1), box.at(0, 0), {{0, color.lit(0.4)}, {0.4, color}, {1, color.shaded(0.25)}}});
    }
}

} // namespace

void addTrees(Kit& kit)
{
    kit.elements.insert({{"bough", bough}, {"trunk", trunk}, {"crown", crown}, {"tresses", tresses}, {"moss", moss}});
}

} // namespace bake::houses
