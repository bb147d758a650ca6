/*
 * Draws the soft and flying parts from which effects are put together, and shapes the time that
 * moves them. Nothing is kept between calls: a part is worked out from `t` alone, and the random
 * generators start anew from a fixed seed each time, so that one frame follows from another.
 * Effects stretch `t` with `phase` to give a part its own span, and the parts draw nothing once
 * that span is over. Clouds gather their puffs first and paint them together, while sprays place
 * one piece after another.
 */
#include "bake/effects/kit.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake::effects {
namespace {

// One round lump of a cloud. A radius of 1 or less is left out when the cloud is painted.
struct Puff {
    Vec at;
    double radius;
};

/// Each tone is laid over all puffs before the next, so that they merge into one body.
void cloud(Svg& svg, const std::vector<Puff>& puffs, Color light, Color dark)
{
    const auto layer = [&](Color color, double size, double border) {
        Shape all;
        // Lighter tones are smaller and move up and to the left. A puff of radius 30 gets a light
        // disc of radius 24, moved by 3.3 and 4.8. The vector {0.55, 0.8} is shorter than 1, which
        // keeps that disc inside the puff.
        for (const auto& [at, radius] : puffs)
            if (radius > 1)
                all += Shape::circle(at - Vec{0.55, 0.8} * (radius * (1 - size)), radius * size + border);
        svg.fill(all, color);
    };
    layer(dark, 1, 1.5);
    layer(light, 0.8, 0);
    layer(light.lit(0.4), 0.45, 0);
}

} // namespace

double phase(double t, double from, double to)
{
    // `to` must be greater than `from`, as their difference divides.
    return std::clamp((t - from) / (to - from), 0.0, 1.0);
}

double easeOut(double t)
{
    // Fast at first, then slowing: 0.5 gives 0.875. Meant for 0 to 1.
    return 1 - std::pow(1 - t, 3);
}

double wave(double t)
{
    return std::sin(2 * pi * t);
}

Shape star(int points, double outer, double inner, double degrees)
{
    return Shape::polygon(starCorners(points, outer, inner, degrees));
}

Shape teardrop(double radius, double length, double lean)
{
    const Vec tip{lean, -length};
    return Shape()
        .move(tip)
        .cubic({radius * 0.2, -length * 0.6}, {radius, -length * 0.4}, {radius, 0})
        .arc(radius, radius, true, {-radius, 0})
        .cubic({-radius, -length * 0.4}, {-radius * 0.3, -length * 0.65}, tip)
        .close();
}

void glow(Svg& svg, Vec at, double radius, Color color)
{
    svg.fill(Shape::circle(at, radius),
             svg.radial({0.5, 0.5}, 0.5, {{0, color}, {0.5, color.faded(0.5)}, {1, color.faded(0)}}));
}

void sparkle(Svg& svg, Vec at, double radius, Color color)
{
    // Callers let the radius shrink to 0, so a speck too small to see is left out here.
    if (radius < 0.5)
        return;
    glow(svg, at, radius * 0.8, color.faded(0.7));
    Shape shape;
    shape.move(at + polar(radius, 0));
    // The curves between the four points are drawn in towards the centre, which gives narrow rays.
    // The step at 360 ends where the shape began.
    for (int degrees = 90; degrees <= 360; degrees += 90)
        shape.quad(at + polar(radius * 0.14, degrees - 45), at + polar(radius, degrees));
    svg.fill(shape, mix(color, white, 0.6));
}

void shockwave(Svg& svg, double t, double radius, Color color)
{
    // Also draws nothing at 0, so a ring whose phase has not begun stays hidden.
    if (t <= 0 || t >= 1)
        return;
    const double strength = 1 - t * t;
    svg.fill(Shape::circle({}, radius * (0.35 + 0.65 * easeOut(t))), svg.radial({0.5, 0.5}, 0.5,
                                                                                {{0.45 + 0.35 * t, color.faded(0)},
                                                                                 {0.86, color.faded(0.7 * strength)},
                                                                                 {0.93, color.lit(0.8).faded(strength)},
                                                                                 {1, color.faded(0)}}));
}

void flash(Svg& svg, double t, double radius, Color color)
{
    // Unlike a ring, a flash is there at 0, at just over half its size.
    if (t >= 1)
        return;
    const double size = radius * (0.55 + 0.45 * easeOut(t)), strength = 1 - t * t;
    glow(svg, {}, size, color.faded(strength));
    // The inner radius goes to 0 with time, so the spikes thin away while the glow behind them
    // fades.
    svg.fill(star(8, size, size * 0.5 * (1 - t), -80), svg.radial({0.5, 0.5}, 0.5, {{0.35, white}, {1, color}}));
}

void billow(Svg& svg, double t, Vec reach, Color light, Color dark)
{
    constexpr int rim = 9, heart = 4;
    if (t >= 1)
        return;
    // The same seed gives the same puffs in each frame. How many numbers are drawn must not depend
    // on `t`, or the puffs would jump about.
    Random random(7);
    const double unit = std::min(reach.x, reach.y), spread = 0.3 + 0.7 * easeOut(t);
    std::vector<Puff> puffs;
    for (int i = 0; i < rim + heart; ++i) {
        const bool inner = i >= rim;
        const double degrees = 360.0 * i / (inner ? heart : rim) + random.spread(12);
        const Vec way = polar(spread * (inner ? 0.24 : random.between(0.56, 0.76)), degrees);
        // From 0.4 on the puffs shrink. Those in the heart are gone between 0.7 and 0.9, those on
        // the rim would last until 1 or later, so the cloud opens from the middle.
        const double left = 1 - phase(t, 0.4, inner ? random.between(0.7, 0.9) : random.between(1, 1.5));
        const double radius = unit * random.between(0.24, 0.34) * (inner ? 1.25 : 1);
        const double size = radius * left * (0.65 + 0.35 * phase(t, 0, 0.25));
        const Vec at{way.x * reach.x, way.y * reach.y};
        puffs.push_back({at, size});
        // Two smaller puffs cling to each one and creep round it by 50 degrees, so that the edge
        // seems to roll.
        for (const double side : {-75, 60})
            puffs.push_back({at + polar(size * 0.8, degrees + side + 50 * t), size * random.between(0.5, 0.7)});
    }
    // The group fades as a whole. Fading each tone by itself would let the darker ones show
    // through.
    svg.group(fmt::format(R"(opacity="{:.2f}")", 1 - phase(t, 0.55, 1)), [&] { cloud(svg, puffs, light, dark); });
}

void Spray::draw(Svg& svg, double t, const std::function<void(int)>& piece) const
{
    Random random(seed);
    // Nothing flies at 0, so a spray with a late phase stays hidden until then.
    for (int i = 0; i < count && t > 0; ++i) {
        const double degrees = 360.0 * (i + random.spread(0.3)) / count - 70;
        // Odd pieces stay nearer and even ones fly far, which fills the area instead of forming a
        // ring.
        const Vec way = polar((i % 2 ? random.between(0.55, 0.8) : random.between(0.85, 1)), degrees);
        const Vec at = Vec{way.x * reach.x, way.y * reach.y} * (0.15 + 0.85 * easeOut(t)) + Vec{0, fall * t * t};
        // Shrinking begins at 0.25 and ends between 0.92 and 1, so nothing is left at 1.
        const double size = random.between(0.75, 1.1) * (1 - std::pow(phase(t, 0.25, random.between(0.92, 1)), 1.7));
        const double turn = degrees + 90 + random.spread(tumble) * t;
        // The test comes after all random numbers are drawn, so a piece that is left out does not
        // change the paths of the next ones.
        if (size > 0.05)
            svg.placed(at, turn, {size, size}, [&] { piece(i); });
    }
}

void sparkles(Svg& svg, double t, const Spray& spray, double radius, Color color)
{
    // Each sparkle twinkles three times between 0.7 and 1 of `radius`, out of step with its
    // neighbours.
    spray.draw(svg, t, [&](int i) { sparkle(svg, {}, radius * (0.85 + 0.15 * wave(3 * t + i * 0.4)), color); });
}

} // namespace bake::effects
