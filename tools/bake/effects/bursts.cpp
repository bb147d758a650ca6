/// Pieces and obstacles going to bits.

#include "bake/effects/effects.h"

namespace bake::effects {
namespace {

/// An element's burst is shown a little above its piece, so it starts below its own centre and drifts up.
void fromPiece(Svg& svg, double t, const Svg::Drawing& draw)
{
    // Down is positive: the offset goes from 22 to 8, and most of the way is covered early, as at
    // half time it is already 9.75.
    svg.placed({0, 22 - 14 * easeOut(t)}, 0, {1, 1}, draw);
}

void shard(Svg& svg, double size, Color color)
{
    // All corners are shares of `size`, with the origin inside the shard, so that it tumbles about
    // its middle.
    const Vec tip{0, -size}, right{size * 0.6, -size * 0.1}, foot{size * 0.1, size * 0.8}, left{-size * 0.55, 0};
    const Shape outline = Shape::polygon({tip, right, foot, left});
    svg.fill(outline, color);
    // The light and the dark facet meet at {0, size * 0.1}. What they leave bare shows the plain
    // colour, and the outline comes last to cover their edges.
    svg.fill(Shape::polygon({tip, {0, size * 0.1}, left}), mix(color, white, 0.7));
    svg.fill(Shape::polygon({right, foot, {0, size * 0.1}}), color.shaded(0.3));
    svg.stroke(outline, color.shaded(0.65), 2);
}

void flame(Svg& svg, double radius, double length, double lean)
{
    svg.outlined(teardrop(radius, length, lean), svg.vertical(0xff4a26, 0xff9a1f), 2, 0xb4222c);
    // The inner flame leans the other way and sits lower, but keeps inside the outer one at the
    // foot: with a radius of 32 its bottom is at 8 + 19.84 = 27.84, against 32.
    svg.placed({0, radius * 0.25}, 0, {0.62, 0.62},
               [&] { svg.fill(teardrop(radius, length, -lean), svg.vertical(0xffd23a, 0xfffbd0)); });
}

void leaf(Svg& svg, Color color)
{
    svg.outlined(Shape("M0 -21C15 -10 14 10 0 16C-14 10 -15 -10 0 -21Z"),
                 svg.linear({0, 0}, {1, 1}, {{0, color.lit(0.45)}, {1, color}}), 2, 0x1f5c30);
    svg.stroke(Shape("M0 19V-12M0 7L6 1M0 1L-6 -5"), Color(0xeaffb8), 1.6);
}

void plank(Svg& svg, Color color)
{
    // The uneven points at the top and the bottom make the ends look splintered, while the long
    // sides stay straight.
    svg.outlined(Shape("M-8 -22L-3 -17L1 -26L4 -18L8 -21V18L3 24L0 18L-8 23Z"), svg.vertical(color.lit(0.3), color), 2);
    svg.stroke(Shape("M-3 -10Q-1 0 -4 12M4 -8V6"), color.shaded(0.4), 1.3);
}

void rubble(Svg& svg, Color color)
{
    const Shape outline("M-16 -10L9 -12L16 -4L13 3L15 10L-9 12L-17 5Z");
    svg.fill(outline, svg.vertical(color, color.shaded(0.3)));
    svg.fill(Shape("M-16 -10L9 -12L13 -6L-12 -4Z"), color.lit(0.45));
    svg.stroke(outline, plum, 2);
}

/// Dust, large pieces and crumbs.
void breakUp(Svg& svg, double t, Color color, Color dust, const std::function<void(int)>& piece)
{
    // The dust is gone at 0.85, so the last of the flight shows the pieces alone.
    billow(svg, phase(t, 0, 0.85), {62, 58}, dust, mix(dust, color, 0.45));
    flash(svg, phase(t, 0, 0.3), 58, dust);
    // Crumbs have their own seed, or they would draw the same random numbers as the large pieces.
    // They come first and so pass behind them.
    Spray{.count = 12, .reach = {76, 76}, .fall = 18, .tumble = 400, .seed = 4}.draw(
        svg, t, [&](int) { svg.outlined(star(3, 5.5, 4), color, 1.2); });
    // `piece` gets an index from 0 to 7, by which the callers choose the colours.
    Spray{.count = 8, .reach = {72, 68}, .fall = 26, .tumble = 220}.draw(svg, t, piece);
}

} // namespace

void crystalBurst(Svg& svg, double t)
{
    // What is drawn later lies on top: ring, flash, shards, then sparkles.
    fromPiece(svg, t, [&] {
        shockwave(svg, phase(t, 0, 0.55), 74, 0xd98aff);
        flash(svg, phase(t, 0, 0.36), 70, 0xd070ff);
        Spray{.count = 9, .reach = {70, 76}, .fall = 10, .tumble = 140}.draw(
            svg, t, [&](int i) { shard(svg, 21, i % 2 ? 0xd27cff : 0xa63ff0); });
        sparkles(svg, phase(t, 0.1, 1), {.count = 6, .reach = {54, 60}, .seed = 5}, 16, 0xf4c8ff);
    });
}

void fireBurst(Svg& svg, double t)
{
    glow(svg, {0, 20}, 54, Color(0xffa030).faded(1 - phase(t, 0.1, 0.7)));
    // The middle flame comes last so that it stands in front of the two at its sides.
    for (const int side : {-1, 1, 0}) {
        // A side flame burns out at 0.8 and the middle one at 0.95. At t = 0.4 a side flame has
        // age 0.5, so its size is 0.55 * (1 - 0.33), about 0.37.
        const double age = phase(t, 0, side ? 0.8 : 0.95), size = (side ? 0.55 : 1) * (1 - std::pow(age, 1.6));
        // The square makes the flames rise slowly and then faster. For the right one at age 0.5
        // this gives x = 20 + 15.75 = 35.75 and y = 36 - 17.5 - 5 = 13.5.
        const Vec at{side * (20 + 18 * easeOut(age)), 36 - (side ? 70 : 96) * age * age - 10 * age};
        // Skips a flame that has all but burnt out, including size 0 at the end.
        if (size > 0.05)
            svg.placed(at, side * 22 * (1 - age), {size, size},
                       [&] { flame(svg, 32, 76 + 50 * easeOut(age), 12 * wave(t * 3 + side * 0.3)); });
    }
    // A negative fall makes the sparks rise with the flames.
    Spray{.count = 10, .reach = {48, 40}, .fall = -44}.draw(svg, t, [&](int) { sparkle(svg, {}, 9, 0xffc030); });
}

void leafBurst(Svg& svg, double t)
{
    fromPiece(svg, t, [&] {
        shockwave(svg, phase(t, 0, 0.5), 72, 0x9cf05a);
        flash(svg, phase(t, 0, 0.32), 64, 0xb4ff6a);
        // Turning the whole spray by up to 80 degrees as it spreads bends the straight flights
        // into a swirl. The sparkles are inside so that they turn along.
        svg.placed({}, 80 * t, {1, 1}, [&] {
            Spray{.count = 9, .reach = {70, 70}, .tumble = 200}.draw(
                svg, t, [&](int i) { leaf(svg, i % 2 ? 0x7ed438 : 0x38a838); });
            sparkles(svg, t, {.count = 7, .reach = {62, 62}, .seed = 9}, 10, 0xeaff9a);
        });
    });
}

void sunBurst(Svg& svg, double t)
{
    fromPiece(svg, t, [&] {
        shockwave(svg, phase(t, 0, 0.75), 80, 0xffd23a);
        // Without tumble each ray keeps its long point, which is at the top of the shape, directed
        // outwards.
        Spray{.count = 14, .reach = {74, 74}}.draw(svg, t, [&](int) {
            svg.outlined(Shape("M0 -24L7 4L0 14L-7 4Z"), svg.vertical(0xfff6a0, 0xffa81e), 1.6, 0xd0700e);
        });
        // Drawn over the rays, so that they seem to come out of the light as it fades.
        flash(svg, phase(t, 0, 0.5), 88, 0xffd83a);
        sparkles(svg, phase(t, 0.15, 1), {.count = 6, .reach = {56, 56}, .seed = 3}, 19, 0xfff0a0);
    });
}

void waterBurst(Svg& svg, double t)
{
    fromPiece(svg, t, [&] {
        shockwave(svg, phase(t, 0, 0.65), 56, 0x5ac8ff);
        billow(svg, phase(t, 0, 0.55), {46, 44}, 0x8fe0ff, 0x2a96f0);
        Spray{.count = 11, .reach = {55, 62}, .fall = 14}.draw(svg, t, [&](int) {
            // `Spray` points the top of a piece along its flight, and the tip of a teardrop is its
            // top. Half a turn lets the round end lead and the tip trail. The highlight below is
            // outside this turn.
            svg.placed({}, 180, {1, 1},
                       [&] { svg.outlined(teardrop(9, 21), svg.vertical(0x2a96f0, 0xa8ecff), 1.8, 0x1a54a8); });
            svg.fill(Shape::circle({-3, -3}, 2.6), white);
        });
    });
}

void iceBreak(Svg& svg, double t)
{
    breakUp(svg, t, 0x8fdcff, 0xf0fcff, [&](int i) { shard(svg, 22, i % 2 ? 0xc4f0ff : 0x86d4fa); });
}

void woodBreak(Svg& svg, double t)
{
    breakUp(svg, t, 0xc8843c, 0xfbe8c4, [&](int i) { plank(svg, i % 2 ? 0xd89848 : 0xb06e30); });
}

void brickBreak(Svg& svg, double t)
{
    // Of the eight large pieces, 0, 3 and 6 are grey and the other five red.
    breakUp(svg, t, 0xb8705c, 0xeadcd8, [&](int i) { rubble(svg, i % 3 ? 0xcc6444 : 0xa89aa8); });
}

void stink(Svg& svg, double t)
{
    svg.placed({0, 8 - 18 * t}, 0, {1, 1}, [&] { billow(svg, t, {60, 52}, 0xc4dc5a, 0x6c9438); });
    // Serves as the width of the fumes too: they grow from nothing and thin away again, and none
    // are drawn while it is 0.1 or less.
    const double strength = std::sin(pi * t);
    for (int i = -1; i <= 1 && strength > 0.1; ++i) {
        std::vector<Vec> points;
        for (int step = 0; step < 7; ++step)
            points.push_back({i * 25 + 5 * wave(step / 4.0 - t * 2), 12 - 44 * t - step * 7 + i * i * 9});
        // The light stroke over the wider dark one leaves a rim of 1.5 * strength on each side.
        svg.stroke(Shape::curve(points), Color(0x466428), 7 * strength);
        svg.stroke(Shape::curve(points), Color(0xe4f48a), 4 * strength);
    }
    Spray{.count = 3, .reach = {64, 50}, .fall = -16, .tumble = 300}.draw(svg, t, [&](int) {
        // The wings go first so that the body covers their roots.
        for (const double side : {-5, 5})
            svg.outlined(Shape::ellipse({side, 1}, 4.5, 3), Color(0xe8f8ff), 1);
        svg.fill(Shape::ellipse({}, 3.4, 5), plum);
    });
}

} // namespace bake::effects
