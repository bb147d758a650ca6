/// Fire, smoke and dust: the effects of fighting and building.

#include "bake/effects/effects.h"

namespace bake::effects {
namespace {

// The six stars keep the same paths in each frame, as the seed is fixed and the spray depends on
// nothing but `t`. An inner radius of half the outer one gives plump points.
void flyingStars(Svg& svg, double t, Vec reach, double radius)
{
    Spray{.count = 6, .reach = reach, .tumble = 260, .seed = 6}.draw(svg, t, [&](int) {
        svg.outlined(star(5, radius, radius / 2), svg.vertical(0xfff6a0, 0xffb81e), 1.5, 0xc8701a);
    });
}

/// Flames that cool to smoke.
void explosion(Svg& svg, double t, double radius)
{
    // Stays 0 up to 0.42 and is 1 from 0.56, so at 0.49 both tones stand halfway between flame and
    // smoke.
    const double cooled = phase(t, 0.42, 0.56);
    shockwave(svg, phase(t, 0, 0.5), radius, 0xffb040);
    billow(svg, t, {radius * 0.86, radius * 0.8}, mix(Color(0xff9a26), Color(0xc4b8cc), cooled),
           mix(Color(0xe8382a), Color(0x84749a), cooled));
    // `billow` lays out its puffs alike on each call, so the hot core is turned by 40 degrees to
    // keep its puffs from sitting right over those of the outer cloud. It is gone at 0.7, when
    // smoke is left.
    svg.placed({}, 40, {1, 1}, [&] {
        billow(svg, phase(t, 0, 0.7), {radius * 0.52, radius * 0.5}, 0xfff08a, 0xffa81e);
    });
    flash(svg, phase(t, 0, 0.3), radius, 0xffe060);
    sparkles(svg, t, {.count = 12, .reach = {radius * 0.92, radius * 0.9}, .fall = 6}, radius * 0.12, 0xffc030);
}

} // namespace

void superHit(Svg& svg, double t)
{
    explosion(svg, t, 64);
    flyingStars(svg, t, {56, 54}, 11);
}

void fireball(Svg& svg, double t)
{
    glow(svg, {}, 68, 0xff8a26);
    const auto whirl = [&](double size, Color color) {
        svg.fill(Shape::circle({}, 38 * size), color);
        for (int i = 0; i < 7; ++i) {
            // The term 90 * size staggers the layers: their tongues start at 90, 72 and 50.4
            // degrees and so show between one another.
            const double degrees = 360.0 * i / 7 + 130 * t + 90 * size;
            svg.placed(polar(29 * size, degrees), degrees + 40, {size, size},
                       [&] { svg.fill(teardrop(15, 36 + 7 * wave(2 * t + i * 0.37), 8), color); });
        }
    };
    // Largest first, since each layer covers the middle of the one before.
    whirl(1, 0xf0402a);
    whirl(0.8, 0xff9a1f);
    whirl(0.56, 0xffe04a);
    glow(svg, {}, 26, white);
    for (int i = 0; i < 5; ++i)
        sparkle(svg, polar(54, 72 * i - 160 * t), 7, 0xffd040);
}

void crash(Svg& svg, double t)
{
    explosion(svg, t, 112);
    Spray{.count = 9, .reach = {104, 92}, .fall = 24, .tumble = 400, .seed = 8}.draw(svg, t, [&](int i) {
        svg.outlined(Shape("M-5 -13L5 -10L6 11L0 8L-5 13Z"), Color(i % 2 ? 0xb06e30 : 0x6a4a48), 1.8);
    });
}

void blast(Svg& svg, double t)
{
    explosion(svg, t, 90);
    Spray{.count = 6, .reach = {80, 72}, .fall = 18, .tumble = 500}.draw(svg, t, [&](int) {
        svg.outlined(star(8, 12, 8.5), svg.vertical(0xffe08a, 0xc8862a), 1.8);
        svg.fill(Shape::circle({}, 3.5), plum);
    });
}

void vanishing(Svg& svg, double t)
{
    // Starts the cloud at 0.15, when it is already well spread, yet still lets it reach 1, where
    // `billow` draws nothing.
    billow(svg, 0.15 + 0.85 * t, {92, 78}, 0xe6e0ee, 0x9a90b0);
    flyingStars(svg, t, {88, 76}, 11);
}

void rebuilding(Svg& svg, double t)
{
    // The sine is 0 at both ends and 1 halfway, so the glow swells and fades without a jump.
    glow(svg, {}, 96, Color(0xfff0a0).faded(std::sin(pi * t)));
    shockwave(svg, phase(t, 0, 0.7), 100, 0xffd84a);
    billow(svg, t, {98, 76}, 0xfffaf0, 0xe0c4b0);
    flyingStars(svg, t, {94, 88}, 12);
    sparkles(svg, phase(t, 0.25, 1), {.count = 9, .reach = {76, 66}, .fall = -20, .seed = 2}, 16, 0xffe880);
}

} // namespace bake::effects
