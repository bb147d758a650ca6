/// Ponds and waterfalls.

#include "bake/houses/elves/elves.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

constexpr Color shallows = 0xa6f4f4, depths = 0x2fa6e0, foam = 0xffffff;

void pond(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 90);
    const Outline water = symmetric(path({{0, -22}, {half, -22, pull}, {half, height - 22, pull}, {0, height - 22}}));
    // The clip lets ripples be scattered over a plain rectangle, and cuts the foam stroke to its
    // inner half, 8 wide.
    canvas.clipped(water, [&] {
        canvas.fill(water, {{0, height - 22}, {0, -22}, {{0, depths}, {1, shallows}}});
        // Ripples follow the area: a pond 300 wide and 90 high gets 13.
        for (int i = 0; i < half * height / 1100; ++i) {
            const double x = canvas.random.spread(half), y = canvas.random.between(-14, height - 30);
            canvas.fill(oval({x, y}, canvas.random.between(12, 36), 2.4), foam.faded(0.65));
        }
        canvas.stroke(water, foam.faded(0.6), 16);
    });
    canvas.edge(water, 6);
}

void spray(Canvas& canvas, Vec centre, double width)
{
    // Kept in a list, since all the dark rims must be drawn before the first fill for the puffs to
    // merge into one cloud.
    std::vector<Outline> puffs;
    // The row of puffs spans 1.2 times the width, so it reaches past both sides of the water.
    for (const Vec at : spaced({centre - Vec{width * 0.6, 0}, centre + Vec{width * 0.6, 0}}, 17))
        puffs.push_back(circle(at + Vec{0, canvas.random.spread(6)}, canvas.random.between(11, 15 + width / 14)));
    for (const Outline& puff : puffs)
        canvas.stroke(puff, depths.shaded(0.3), 6);
    for (const Outline& puff : puffs)
        canvas.fill(puff, {centre + Vec{0, 8}, centre - Vec{0, 22}, {{0, foam}, {1, shallows}}});
}

/// Water that falls along a path, widening to `foot`.
void fall(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 60), foot = args.number("foot", width * 1.25);
    const Outline line = args.points("path");
    const Stem stem(line, [&](double t) { return std::lerp(width, foot, t); });
    canvas.fill(stem.outline(), {line.front(), line.back(), {{0, shallows}, {0.3, depths.lit(0.2)}, {1, shallows}}});
    for (int i = 0; i < stem.length() * width / 750; ++i) {
        // The start is at most 0.72 and a streak is 0.28 long, so it ends no later than the foot.
        const double from = canvas.random.between(0, 0.72), across = canvas.random.spread(0.82);
        canvas.fill(stem.spindle(from, from + 0.28, across, 0, 6), i % 3 ? foam.faded(0.75) : depths);
    }
    canvas.stroke(stem.outline(), depths.shaded(0.65), 4.5);
    // Comes after the stroke, to cover the hard line across the foot of the fall.
    spray(canvas, line.back(), foot);
}

void lily(Canvas& canvas, const Args& args)
{
    // The arc covers 335 degrees; the missing 25, drawn in to a point near the middle, are the
    // notch of the pad.
    solid(canvas, joined({{4, 0}}, arc({}, 52, 15, -50, 285)), args.kit.color("moss"), 4);
    args.draw(canvas, fmt::format("bloom w=78 h=54 color={} tip=white", args.word("color", "rose")));
}

/// A bowl of water on a foot `h` high.
void basin(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 100);
    // Drawn in hundredths and then scaled, so w = 160 multiplies x by 0.8, and the rim at (100,
    // 100) lands exactly on the half width and the height.
    const Outline bowl = symmetric(scaled(path("36,0 ~14,14 16,40 ~90,46 100,100"), half / 100, height / 100));
    canvas.shadow(bowl, 14);
    surface(canvas, bowl, args.finish("of", "scales:pearl:0.7"), Form::round);
    solid(canvas, oval({0, height}, half + 8, half * 0.11 + 9), gold);
    // The water is 14 narrower than the rim on either side and sits 1 higher, which leaves a gold
    // ring, thicker in front. With a half width of 80 the ovals reach 88 and 74.
    solid(canvas, oval({0, height + 1}, half - 6, half * 0.11), mix(shallows, depths, 0.4), 3);
}

} // namespace

void addWaters(Kit& kit)
{
    kit.elements.insert({{"pond", pond}, {"fall", fall}, {"lily", lily}, {"basin", basin}});
}

} // namespace bake::houses
