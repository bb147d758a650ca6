/// The effects that loop: the robot, and what comes out when a house of the dwarves or the elves is finished.

#include "bake/effects/effects.h"

namespace bake::effects {
namespace {

// Runs `draw` twice, the first time with x flipped. It should draw the right half only, about x =
// 0, and whatever moves in it moves the opposite way on the left.
void mirrored(Svg& svg, const Svg::Drawing& draw)
{
    for (const double side : {-1, 1})
        svg.placed({}, 0, {side, 1}, draw);
}

Paint rounded(Svg& svg, Color color)
{
    // The centre is given as shares of the shape's own box. Being above and to the left of the
    // middle, it lights each part from there.
    return svg.radial({0.32, 0.25}, 0.9, {{0, color.lit(0.65)}, {0.45, color}, {1, color.shaded(0.4)}});
}

constexpr Color brass{0xf0b03a}, steel{0xa49cbc};

void robotLimbs(Svg& svg, double t)
{
    // A teardrop points up, so it is turned over to burn downwards. Its length flickers between 26
    // and 38 twice in a loop. The nozzle drawn next hides its round end.
    svg.placed({0, 84}, 180, {1, 1}, [&] {
        svg.fill(teardrop(14, 32 + 6 * wave(2 * t + 0.2)), Color(0x5ad8ff));
        svg.fill(teardrop(8, 20), white);
    });
    svg.outlined(Shape("M-14 68H14L20 84H-20Z"), rounded(svg, steel), 4);
    mirrored(svg, [&] {
        // The arm swings about the shoulder between -32 and 16 degrees. Since it is mirrored, both
        // arms rise together.
        svg.placed({34, 42}, -24 * wave(t) - 8, {1, 1}, [&] {
            const Shape arm("M0 0Q20 12 34 -2M50 -8Q46 4 35 -2Q28 -10 38 -19");
            // The dark stroke shows 3.75 on each side of the steel one, as an outline.
            svg.stroke(arm, plum, 15);
            svg.stroke(arm, steel, 7.5);
        });
    });
    // The body comes after the arms and covers their ends at the shoulders.
    svg.outlined(Shape("M-36 22H36Q44 72 0 74Q-44 72 -36 22Z"), rounded(svg, brass), 4);
    svg.outlined(Shape::circle({0, 51}, 13), white, 3);
    svg.fill(Shape::circle({0, 51}, 7), Color(0xf0403a));
}

void robotHead(Svg& svg, double t)
{
    svg.outlined(Shape::rect(-5, -84, 10, 30, 3), steel, 4);
    // Half the length of a blade as seen from the side: 36 when it lies across, 12 when it points
    // at the viewer. The absolute value makes this repeat twice in a loop.
    const double blade = 12 + 24 * std::abs(std::cos(2 * pi * t));
    svg.fill(Shape::ellipse({0, -84}, 74, 10), white.faded(0.35));
    mirrored(svg, [&] {
        // Centre and half width are the same, so the inner end stays at the mast while the outer
        // end moves between 24 and 72.
        svg.outlined(Shape::ellipse({blade, -84}, blade, 7), rounded(svg, 0xf0503a), 3.5);
        svg.outlined(Shape::rect(48, -32, 19, 34, 7), rounded(svg, steel), 4);
    });
    svg.outlined(Shape::circle({0, -86}, 8), rounded(svg, brass), 3.5);
    // The head covers the foot of the mast and the inner edges of the ears, so it has to follow
    // them.
    svg.outlined(Shape::rect(-56, -60, 112, 90, 32), rounded(svg, brass), 4.5);
    mirrored(svg, [&] {
        svg.outlined(Shape::circle({23, -22}, 18), Color(0xeef0fa), 3.5);
        svg.outlined(Shape::circle({42, 10}, 3), brass.lit(0.6), 1.6);
    });
    // Not `mirrored`, as both eyes must look to the same side. A shift of 3 keeps the iris, of
    // radius 11, within the white, of radius 18.
    for (const double x : {-23, 23}) {
        svg.outlined(Shape::circle({x + 3 * wave(t), -22}, 11), rounded(svg, 0x2a9cf4), 1.6);
        svg.fill(Shape::circle({x + 3 * wave(t) - 4, -26}, 3.6), white);
    }
    svg.outlined(Shape::circle({0, -49}, 4), brass.lit(0.6), 1.8);
    svg.fill(Shape("M-19 2H19C17 26 -17 26 -19 2Z"), plum);
    svg.fill(Shape::ellipse({0, 14}, 9, 4), Color(0x7ae8ff));
}

// Stands on the origin with its tip at -height. For a height of 100 it is 30 wide at the shoulder,
// which is at -78, and its front face reaches from -5.25 to 5.25. The left face is lightened and
// the right one darkened, while the front keeps the plain gradient.
void prism(Svg& svg, double height, Color color, double shine)
{
    const double half = height * 0.15, shoulder = -height * 0.78, facet = half * 0.35;
    const Vec tip{0, -height};
    const Shape outline = Shape::polygon({{-half * 0.7, 0}, {-half, shoulder}, tip, {half, shoulder}, {half * 0.7, 0}});
    const Color lit = mix(color, white, 0.3 * shine);
    svg.fill(outline, svg.vertical(mix(lit, white, 0.4), color));
    svg.fill(Shape::polygon({{-half * 0.7, 0}, {-half, shoulder}, tip, {-facet, shoulder + facet}, {-facet, 0}}),
             white.faded(0.5));
    svg.fill(Shape::polygon({{half * 0.7, 0}, {half, shoulder}, tip, {facet, shoulder + facet}, {facet, 0}}),
             plum.faded(0.28));
    svg.stroke(
        Shape::polyline({{-half, shoulder}, {-facet, shoulder + facet}, {facet, shoulder + facet}, {half, shoulder}}),
        white.faded(0.6), 2);
    svg.stroke(outline, color.shaded(0.7), 4);
    // With `shine` at 0 the radius is 0 and `sparkle` draws nothing.
    sparkle(svg, {-facet, shoulder}, height * 0.2 * shine);
}

void fairyWings(Svg& svg, double t, Color color)
{
    // A flap is a change of width between 0.5 and 1. Two whole flaps fit into one loop, so it
    // closes without a jump.
    svg.placed({}, 0, {0.75 + 0.25 * wave(2 * t + 0.25), 1}, [&] {
        mirrored(svg, [&] {
            svg.outlined(Shape("M2 0C14 -44 66 -58 62 -28C60 -10 36 -2 14 2C50 4 52 40 32 36C18 32 8 16 2 0Z"),
                         svg.linear({0, 0.6}, {1, 0}, {{0, white}, {1, color.lit(0.55).faded(0.8)}}), 2.5,
                         color.shaded(0.4));
            svg.stroke(Shape("M8 -2Q30 -30 52 -36M10 5Q24 14 33 28"), color.faded(0.6), 1.6);
        });
    });
}

void fairyBody(Svg& svg, Color dress, Color hair)
{
    constexpr Color skin{0xffdcb8};
    const Shape limbs("M-5 30L-7 52M5 30L12 42L7 50M-6 0L-20 12M6 0L24 -4");
    // Limbs go beneath the dress, which hides where they join.
    svg.stroke(limbs, plum, 9);
    svg.stroke(limbs, skin, 5);
    svg.outlined(Shape("M-7 -6H7L8 8Q20 18 23 32L12 28L7 37L0 30L-8 37L-12 28L-23 32Q-20 18 -8 8Z"),
                 rounded(svg, dress), 2.5);
    // The order builds the head from back to front: knot of hair, face, then the fringe over the
    // forehead.
    svg.outlined(Shape::circle({0, -52}, 10), rounded(svg, hair), 2.5);
    svg.outlined(Shape::ellipse({0, -23}, 21, 19), skin, 2.5);
    svg.outlined(Shape("M-22 -16C-30 -54 30 -54 22 -16Q18 -30 6 -34Q-4 -26 -18 -28Z"), rounded(svg, hair), 2.5);
    mirrored(svg, [&] {
        svg.fill(Shape::ellipse({8, -20}, 2.8, 4), plum);
        svg.fill(Shape::ellipse({13, -13}, 3.6, 2.4), Color(0xff9aa0));
    });
    svg.stroke(Shape("M-4 -12Q0 -8 4 -12"), plum, 2);
    svg.stroke(Shape("M24 -4L35 -24"), plum, 2.5);
}

} // namespace

void robot(Svg& svg, double t)
{
    // Bobs between -11 and -5, once in a loop. The head comes second, as it overlaps the body.
    svg.placed({0, 3 * wave(t) - 8}, 0, {1, 1}, [&] {
        robotLimbs(svg, t);
        robotHead(svg, t);
    });
}

void crystalCluster(Svg& svg, double t, double height, Color color)
{
    const Vec foot{0, height * 0.45};
    glow(svg, {}, height * 0.64, color.faded(0.7 + 0.2 * wave(t)));
    // Later prisms stand in front of earlier ones, so the short outer ones overlap the tall ones.
    for (const int i : {-1, 1, 0, -2, 2}) {
        // A prism glints during one half of the loop only. The offset of 0.4 for each step lets
        // the glint wander through the cluster.
        const double shine = std::max(0.0, wave(t + i * 0.4));
        svg.placed(foot + Vec{i * height * 0.07, 0}, i * 24 + 3, {1, 1},
                   [&] { prism(svg, height * (1 - 0.27 * std::abs(i) + 0.03 * i), color, shine); });
    }
    // The stones hide the feet of the prisms. They go from the outside in, so that the middle one
    // ends on top.
    for (const int i : {-2, 2, -1, 1, 0})
        svg.placed(foot + Vec{i * height * 0.13, -height * 0.01 * std::abs(i)}, i * 50, {1, 1},
                   [&] { svg.outlined(star(3, height * 0.1, height * 0.085), rounded(svg, 0x8a80a0), 4); });
}

void fairy(Svg& svg, double t, Color dress, Color hair)
{
    glow(svg, {}, 90, dress.lit(0.6).faded(0.75));
    for (int i = 0; i < 6; ++i) {
        // Six sparkles fall one sixth of a loop apart, and the remainder sends each back to the
        // top.
        const double age = std::fmod(t + i / 6.0, 1);
        // The sine is 0 at both ends of the fall, so the jump from 84 back to 34 is not seen.
        sparkle(svg, {48 * wave(i * 0.38), 34 + 50 * age}, 11 * std::sin(pi * age), 0xfff0a0);
    }
    // The tilt runs a quarter of a loop ahead of the bobbing, which makes the flight sway.
    svg.placed({0, 6 * wave(t)}, 4 * wave(t + 0.25), {1, 1}, [&] {
        fairyWings(svg, t, dress);
        fairyBody(svg, dress, hair);
        sparkle(svg, {36, -26}, 16 + 4 * wave(2 * t), 0xffe040);
    });
}

void peepingEyes(Svg& svg, double t, Color color, double blinkAt)
{
    for (int i = 0; i < 13; ++i)
        svg.placed(
            polar(22, 360.0 * i / 13) + Vec{24 * std::cos(2 * pi * i / 13), 0}, 360.0 * i / 13 + 90, {1, 1},
            [&] { svg.outlined(teardrop(15, 32, 5), rounded(svg, i % 2 ? 0x2f8a5c : 0x48a458), 2.5, 0x1c3c40); });
    svg.fill(Shape::ellipse({}, 54, 29), Color(0x1c1c38));
    // The lids are shut for about 0.12 of the loop: with 24 frames and `blinkAt` 0.2 these are the
    // frames at 4/24, 5/24 and 6/24. The test does not wrap round, so a full blink needs `blinkAt`
    // between 0.06 and 0.94.
    const bool blinking = std::abs(t - blinkAt) < 0.06;
    // Rounding makes the pupils jump between -4, 0 and 4 and rest there, as eyes do, instead of
    // gliding.
    const double glance = 4 * std::round(wave(t + blinkAt));
    for (const double x : {-22, 22}) {
        glow(svg, {x, 0}, 32, color.faded(0.6));
        if (blinking) {
            svg.stroke(Shape().move({x - 13, 0}).quad({x, 10}, {x + 13, 0}), color, 4);
            continue;
        }
        svg.fill(Shape::ellipse({x, 0}, 15, 17), svg.vertical(color.lit(0.75), color));
        svg.fill(Shape::ellipse({x + glance, 0}, 6, 11), Color(0x1c1c38));
        svg.fill(Shape::circle({x + glance - 3, -6}, 3.2), white);
    }
}

} // namespace bake::effects
