/*
 * Holds the shared brushes with which houses and their ornaments are painted. surface clips to an
 * outline, lays a material's pattern in it, bent for roofs and towers, and then adds light and a
 * bevel; solid and the smaller brushes do simpler versions with plain color. Shading follows
 * canvas.facing() in most of them, so that the light stays on one side when a drawing is mirrored.
 * Order matters throughout, as each layer covers the last.
 */
#include "bake/houses/kit/brushes.h"

#include <algorithm>

namespace bake::houses {
namespace {

/// How much of a cylinder's front the pattern is wrapped around, to either side, in radians.
constexpr double wrap = 1.3;

/// Lays a flat pattern over a roof or around a tower.
Canvas::Lens lensFor(const Outline& outline, Form form, double taper)
{
    constexpr double step = 4;
    const Bounds box = boundsOf(outline);
    // Below this height a bowed foot narrows, which says nothing about the width of the wall. Rows
    // down there borrow the span from this height, or the pattern would pinch together at the
    // foot.
    const double lowest = box.bottom + std::min(box.width() / 2 * bow, box.height() / 2);
    std::vector<Span> spans;
    // Goes beyond the top so that each row within the box has another above it to blend with.
    for (double y = box.bottom; y < box.top + 2 * step; y += step)
        spans.push_back(spanAt(outline, std::max(y, lowest)));

    return [=](Vec point) {
        const double row = std::clamp((point.y - box.bottom) / step, 0.0, spans.size() - 1.001);
        const Span low = spans[int(row)], high = spans[int(row) + 1];
        const double middle = std::lerp(low.middle(), high.middle(), row - int(row));
        // A floor of 4 keeps the division below sound where a roof comes to a point.
        const double half = std::max(4.0, std::lerp(low.half(), high.half(), row - int(row)));
        // Taper decides whether the pattern narrows with the outline. Where the outline is half as
        // wide as its box of 200, a point 40 from the middle lands at 20 with taper 1, and stays
        // at 40, to be cut off by the sides, with taper 0.
        const double across = (point.x - box.at(0.5, 0).x) / std::lerp(half, box.width() / 2, taper);
        if (form == Form::sloping)
            return Vec{middle + half * across, point.y};
        const double angle = std::clamp(across, -wrap, wrap);
        const double side = std::sin(angle) / std::sin(wrap);
        // Beyond the wrap the sine stands still, so a small slope carries points on past the rim
        // instead of heaping them upon it. The square lifts the sides, so that rows curve around
        // the tower like its foot.
        return Vec{middle + half * (side + (across - angle) * 0.3), point.y + half * bow * side * side};
    };
}

void cover(Canvas& canvas, const Outline& outline, const Finish& finish, Form form)
{
    const Bounds box = boundsOf(outline);
    // Round forms need a wider pattern, since 1.3 radians of it go into each half. Dividing by the
    // size undoes the scaling below: a width of 200 at size 0.5 gives 260 to either side.
    const double half = box.width() / 2 * (form == Form::round ? wrap : 1) / finish.size;
    const auto paint = [&] {
        // The pattern's origin is the middle of the foot. Multiplying by facing flips it along
        // with the canvas, so the painters of materials can put their highlights on a fixed side.
        canvas.placed(box.at(0.5, 0), 0, {finish.size * canvas.facing(), finish.size}, [&] {
            finish.material->paint(canvas, {-half, 0, half, box.height() / finish.size}, finish.color);
        });
    };
    // The ground that shows wherever the pattern leaves gaps.
    canvas.fill(outline, finish.color.shaded(0.55));
    if (form == Form::flat)
        paint();
    else
        canvas.bent(lensFor(outline, form, finish.material->taper), paint);
}

/// The strip of an outline between two fractions of its width, which follows its sides.
Outline stripOf(const Outline& outline, double from, double to)
{
    const Bounds box = boundsOf(outline);
    Outline first, second;
    for (int i = 0; i <= 40; ++i) {
        const double y = box.at(0, i / 40.0).y;
        // Uses the same lowest height as lensFor, so that light and pattern follow the same sides.
        const Span span = spanAt(outline, std::max(y, box.bottom + std::min(box.width() / 2 * bow, box.height() / 2)));
        first.push_back({span.middle() + span.half() * from, y});
        second.push_back({span.middle() + span.half() * to, y});
    }
    return joined(first, reversed(second));
}

void light(Canvas& canvas, const Outline& outline, Form form)
{
    const Bounds box = boundsOf(outline);
    const double facing = canvas.facing();
    if (form == Form::round) {
        // All five bands run on past the edge, where the clip cuts them, so their shade adds up in
        // steps towards the dark side.
        for (const double from : {0.1, 0.3, 0.48, 0.64, 0.78})
            canvas.fill(stripOf(outline, from * facing, 1.5 * facing), shade.faded(0.085));
        // Nested bands around the same line, so the highlight is strongest in its middle, where
        // all three overlap.
        for (const double reach : {0.36, 0.24, 0.12})
            canvas.fill(stripOf(outline, (-0.5 - reach) * facing, (-0.5 + reach) * facing), sunlight.faded(0.085));
    } else {
        // Light and shade each fade out in their own color, leaving the middle of the wall almost
        // untinted.
        canvas.fill(
            outline,
            {box.at(0.5 - facing / 2, 0.5),
             box.at(0.5 + facing / 2, 0.5),
             {{0, sunlight.faded(0.18)}, {0.4, sunlight.faded(0)}, {0.5, shade.faded(0)}, {1, shade.faded(0.2)}}});
    }
    if (form == Form::sloping)
        for (const double from : {0.62, 0.74})
            canvas.fill(stripOf(outline, from * facing, 1.5 * facing), shade.faded(0.09));
    canvas.fill(outline, {box.at(0, 0), box.at(0, 0.4), {{0, shade.faded(0.1)}, {1, shade.faded(0)}}});
}

/// Call while clipped to the outline.
void bevel(Canvas& canvas, const Outline& outline, double depth)
{
    const Bounds box = boundsOf(outline);
    const Outline all = rect(box.left - 40, box.bottom - 40, box.width() + 80, box.height() + 80);
    const auto outside = [&](Vec shift, Color color) {
        // A ring whose hole is the shifted outline, whichever way that runs.
        double area = 0;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec a = outline[i], b = outline[(i + 1) % outline.size()];
            area += a.x * b.y - a.y * b.x;
        }
        const Outline hole = moved(area > 0 ? reversed(outline) : outline, shift);
        // Each ring returns to its first point before the path crosses over, so the bridge between
        // them runs there and back along one line and encloses nothing.
        canvas.fill(joined(joined(all, {all[0]}), joined(hole, {hole[0]})), color);
    };
    // A hole moved down and away from the light uncovers the top and the lit side; the opposite
    // shift below uncovers the bottom and the dark side.
    outside({depth * canvas.facing(), -depth}, sunlight.faded(0.4));
    outside({-depth * canvas.facing(), depth}, shade.faded(0.22));
}

} // namespace

Color varied(Canvas& canvas, Color color, double amount)
{
    const double value = canvas.random.spread(amount), warmth = canvas.random.spread(amount * 0.45);
    // Warmer colors shift towards yellow, and a grey keeps its green. With red 0.9, blue 0.3 and
    // warmth 0.05, green grows by 6%. This must come before blue changes, as it reads the old
    // blue.
    color.g = std::clamp(color.g * (1 + warmth * (color.r - color.b) * 2), 0.0, 1.0);
    color.b = std::clamp(color.b * (1 - warmth), 0.0, 1.0);
    return color.relit(value);
}

void surface(Canvas& canvas, const Outline& outline, const Finish& finish, Form form, const Canvas::Drawing& detail)
{
    // Detail comes before light and bevel, so that it is shaded with the wall. The edge is drawn
    // outside the clip, which would cut away its outer half.
    canvas.clipped(outline, [&] {
        cover(canvas, outline, finish, form);
        if (detail)
            detail();
        light(canvas, outline, form);
        bevel(canvas, outline, 8);
    });
    canvas.edge(outline, 7);
}

void solid(Canvas& canvas, const Outline& outline, Color color, double edge)
{
    const Bounds box = boundsOf(outline);
    // The gradient leans less on wide shapes, or it would run mostly sideways: 200 by 50 leans by
    // 0.0375 instead of 0.15.
    const double lean = 0.15 * canvas.facing() * std::min(1.0, box.height() / std::max(box.width(), 1.0));
    canvas.clipped(outline, [&] {
        canvas.fill(outline, {box.at(0.5 - lean, 1),
                              box.at(0.5 + lean, 0),
                              {{0, color.lit(0.18)}, {0.45, color}, {1, color.shaded(0.18)}}});
        // The bevel shrinks with the smaller side, so that it does not swallow thin pieces: with
        // an edge of 4 a side of 16 gets 4, and from 40 on it stays at 7.
        bevel(canvas, outline, std::min(7.0, edge / 2 + std::min(box.width(), box.height()) / 8));
    });
    if (edge > 0)
        canvas.edge(outline, edge);
}

void block(Canvas& canvas, const Outline& outline, Color color)
{
    const Bounds box = boundsOf(outline);
    // Takes by off the whole width and height, half from either side, around the middle: 40 less 4
    // is a scale of 0.9. The box must have some width and height.
    const auto shrunk = [&](double by, Vec shift) {
        const Vec middle = box.at(0.5, 0.5);
        return moved(scaled(moved(outline, middle * -1), 1 - by / box.width(), 1 - by / box.height()),
                     middle + Vec{shift.x * canvas.facing(), shift.y});
    };
    canvas.fill(outline, color.shaded(0.22));
    // This copy is pushed towards the light and the last one covers its middle, which leaves a
    // bright rim there and the dark base opposite.
    canvas.fill(shrunk(4, {-1.6, 2}), color.lit(0.36));
    canvas.fill(shrunk(6.5, {-0.4, 0.4}), color);
}

void ball(Canvas& canvas, Vec centre, double radius, Color color)
{
    const Outline outline = circle(centre, radius);
    canvas.fill(outline, Ink::radial(centre + Vec{-0.35 * canvas.facing(), 0.4} * radius, radius * 1.45,
                                     {{0, color.lit(0.7)}, {0.35, color}, {1, color.shaded(0.4)}}));
    canvas.edge(outline, std::clamp(radius / 3, 2.5, 5.0));
}

void rod(Canvas& canvas, const Outline& line, double thickness, Color color)
{
    const Vec sunward = Vec{-canvas.facing(), 1} * thickness;
    // The outline is the same line drawn thicker. A rod of 5 is laid on 10.5, which leaves 2.75 to
    // either side; the addition stops at 9 for thick rods.
    canvas.line(line, plum, thickness + std::min(9.0, 3 + thickness / 2));
    canvas.line(line, color.shaded(0.22), thickness);
    // Each thinner line is moved further towards the light, so the rod looks round without a
    // gradient.
    canvas.line(moved(line, sunward * 0.09), color, thickness * 0.72);
    canvas.line(moved(line, sunward * 0.2), color.lit(0.4), thickness * 0.22);
}

void timber(Canvas& canvas, const Outline& line, double thickness, Color color)
{
    const Outline outline = ribbon(line, thickness, thickness), points = spaced(line, 14);
    canvas.shadow(outline, 5);
    solid(canvas, outline, varied(canvas, color, 0.06), 4);
    // A streak takes two to four points, and i + 4 < size keeps even the longest within the list.
    // Lines too short for that get none.
    for (std::size_t i = 1; i + 4 < points.size(); i += 3 + canvas.random.below(3)) {
        const Outline streak(points.begin() + i, points.begin() + i + 2 + canvas.random.below(3));
        canvas.line(offset(streak, canvas.random.spread(thickness * 0.25)), shade.faded(0.25), 2);
    }
}

void glow(Canvas& canvas, Vec centre, double radius, Color color)
{
    // Fades to nothing exactly at the rim, so the circle itself never shows.
    canvas.fill(circle(centre, radius),
                Ink::radial(centre, radius, {{0, color.faded(0.48)}, {0.5, color.faded(0.22)}, {1, color.faded(0)}}));
}

void sparkle(Canvas& canvas, Vec centre, double radius, Color color)
{
    canvas.fill(star(centre, radius, radius * 0.27, 4), color);
}

void eye(Canvas& canvas, Vec centre, double radius)
{
    canvas.fill(oval(centre, radius * 0.85, radius), plum);
    canvas.fill(circle(centre + Vec{-0.25, 0.35} * radius, radius * 0.36), 0xffffff);
}

void eyes(Canvas& canvas, Vec between, double apart, double radius)
{
    for (const double side : {-1, 1})
        eye(canvas, between + Vec{side * apart / 2, 0}, radius);
}

void leaf(Canvas& canvas, Vec stalk, double degrees, double length, Color color)
{
    const Vec tip = stalk + polar(length, degrees), belly = stalk + polar(length * 0.4, degrees);
    const auto half = [&](double side) {
        // The pull point lies beside the leaf at 40% of its length, so the leaf is broadest nearer
        // the stalk than the tip.
        const Vec out = belly + polar(length * 0.56, degrees + side);
        return path({{stalk.x, stalk.y}, {out.x, out.y, pull}, {tip.x, tip.y}});
    };
    const Outline outline = joined(half(90), reversed(half(-90)));
    canvas.fill(outline, color);
    // Lights the upper half: the left side, +90, for a leaf that points right, and the other for
    // one that points left.
    canvas.fill(half(polar(1, degrees).x > 0 ? 90 : -90), color.lit(0.22));
    canvas.stroke(outline, color.shaded(0.6), 2.4);
}

void blossom(Canvas& canvas, Vec centre, double radius, Color color)
{
    // Five petals repeat every 72 degrees, so this range covers every possible turn.
    const double turn = canvas.random.between(0, 72);
    // All rims come before all petals, or a rim would cut across the petal beside it.
    for (const bool rim : {true, false})
        for (int petal = 0; petal < 5; ++petal)
            canvas.fill(circle(centre + polar(radius * 0.58, turn + petal * 72), radius * 0.45 + (rim ? 2 : 0)),
                        rim ? color.shaded(0.65) : color);
    // Yellow petals, high in green and low in blue, get an orange heart, as a yellow one would be
    // lost on them.
    canvas.fill(circle(centre, radius * 0.3), color.g > 0.75 && color.b < 0.5 ? Color(0xc96a1e) : Color(0xffd23e));
}

void foliage(Canvas& canvas, Vec centre, double rx, double ry, Color color)
{
    Random& random = canvas.random;
    const double puff = std::clamp(std::min(rx, ry) * 0.42, 10.0, 40.0);
    const Outline core = oval(centre, rx - puff, ry - puff);
    std::vector<Outline> puffs{core};
    // Repeating the first point closes the ring. Puffs are at least 0.8 of the base radius and
    // 1.25 of it apart, so neighbours overlap and leave no gap in the rim.
    for (const Vec point : spaced(joined(core, {core[0]}), puff * 1.25))
        puffs.push_back(circle(point, puff * random.between(0.8, 1.05)));
    canvas.shadow(oval(centre, rx, ry), 9);
    for (const Outline& outline : puffs)
        canvas.edge(outline, 10);
    for (const Outline& outline : puffs)
        canvas.fill(outline, mix(color, 0x14503c, 0.55));

    const double length = std::clamp(puff, 20.0, 32.0);
    // Leaf count follows area over leaf size: 50 by 40 gives leaves 20 long and 55 of them.
    const int count = int(rx * ry * 11 / (length * length));
    for (int i = 0; i < count; ++i) {
        const Vec spot = seedSpot(i, 1 - double(i) / count);
        const double sun = (spot.y - spot.x * canvas.facing() * 0.7) * 0.3 + random.spread(0.1);
        const Color tint = sun > 0 ? mix(color, mix(color, 0xf4f56a, 0.8), sun * 1.5) : color.shaded(-sun);
        // Stalks stay nearly a leaf's length inside the oval, so the leaves do not stick out far
        // beyond the puffs.
        leaf(canvas, centre + spot.stretched((rx - length * 0.9), (ry - length * 0.9)),
             spot.degrees() + random.spread(35), length, tint);
    }
}

Outline opening(std::string_view shape, double width, double height)
{
    // Low openings flatten their heads instead of losing them: at 100 wide and 40 high the rise is
    // 40 instead of 50, and the arch springs from the ground.
    const double half = width / 2, rise = std::min(half, height), peak = std::min(width * 0.85, height);
    // Each entry is only the right half, from the foot up to the top, because symmetric adds the
    // left.
    const Named<Outline> halves{
        {"square", {{half, 0}, {half, height}}},
        {"arch", joined({{half, 0}}, arc({0, height - rise}, half, rise, 0, 90))},
        {"pointed", path({{half, 0}, {half, height - peak}, {half, height - peak * 0.35, pull}, {0, height}})},
        {"round", arc({0, height / 2}, half, height / 2, -90, 90)},
        {"angular", {{half, 0}, {half, height - rise * 0.55}, {half * 0.45, height}}},
        {"leaf",
         path({{half * 0.6, 0}, {half * 1.45, height * 0.45, pull}, {half * 0.2, height * 0.82, pull}, {0, height}})}};
    return symmetric(lookUp(halves, shape, "shape of opening"));
}

Outline lathed(const Outline& side)
{
    // Both ends curve like the rim of a round thing seen from above: the outer points go up by x
    // times bow and the middle is pulled down.
    const auto bowed = [](Vec end) {
        const double rise = end.x * bow;
        return path({{-end.x, end.y + rise}, {0, end.y - rise, pull}, {end.x, end.y + rise}});
    };
    Outline right = side;
    for (Vec& point : right)
        point.y += point.x * bow;
    // Goes round once: along the foot to the right, up the side, back along the top and down the
    // mirrored side. The side must therefore be given from bottom to top.
    return joined(joined(bowed(side.front()), right),
                  joined(reversed(bowed(side.back())), reversed(scaled(right, -1, 1))));
}

} // namespace bake::houses
