/// What the mountain gives: crags, snow, crystals, lava and firs.

#include "bake/houses/dwarves/dwarves.h"

namespace bake::houses {
namespace {

// Each stretch of the path is resampled at about 60 units and roughened, so even two distant
// corners give a jagged face. The path is not closed here, and one with fewer than two corners
// leaves the outline empty.
void crag(Canvas& canvas, const Args& args)
{
    const Outline corners = args.points("path");
    Outline outline;
    // A corner ends one stretch and starts the next, so it comes up twice; the 25-unit test
    // against the last kept, already jittered point drops the repeat. Points at or below y = 0 get
    // no vertical jitter, which keeps the foot level.
    for (std::size_t i = 1; i < corners.size(); ++i)
        for (const Vec point : spaced({corners[i - 1], corners[i]}, 60))
            if (outline.empty() || (point - outline.back()).length() > 25)
                outline.push_back(point + Vec{canvas.random.spread(9), point.y > 0 ? canvas.random.spread(7) : 0});
    outline = rounded(outline, 8);
    const Bounds box = boundsOf(outline);
    const double depth = args.number("snow", 0);
    canvas.shadow(outline, 14);
    surface(canvas, outline, args.kit.finish("cliff", args.color("color", "#7a86b8")), Form::flat, [&] {
        if (depth <= 0)
            return;
        Outline cap{box.at(1.2, 1.1), box.at(-0.2, 1.1)};
        // The cap already holds two points, so its growing size flips the sign from point to
        // point. With a depth of 60 and draws of 20, the lower edge lies 40, 80, 40 and so on
        // below the top of the box.
        for (const Vec point : spaced({box.at(-0.1, 1), box.at(1.1, 1)}, 30))
            cap.push_back(point - Vec{0, depth + canvas.random.between(8, 36) * (cap.size() % 2 ? 1 : -1)});
        cap = rounded(cap, 12);
        canvas.fill(moved(cap, {3, -10}), shade.faded(0.3));
        canvas.fill(cap, snowWhite);
        const double x = spanAt(outline, box.top).middle();
        canvas.clipped(cap, [&] {
            // The shaded slope starts at the peak and is mirrored by facing() to lie away from the
            // light. It reaches depth + 50 down, past the cap's deepest possible edge at depth +
            // 36, so the clip decides where the shade ends.
            const Outline lee{{0, 0},           {-12, -depth * 0.4}, {16, -depth * 0.6},
                              {4, -depth - 50}, {400, -depth - 50},  {400, 0}};
            canvas.fill(moved(scaled(lee, canvas.facing(), 1), {x, box.top}), snowShade.faded(0.7));
        });
    });
}

/// Snow with a blue underside that is `shaded` thick.
void drift(Canvas& canvas, const Outline& outline, double shaded)
{
    canvas.shadow(outline, 8);
    canvas.clipped(outline, [&] {
        canvas.fill(outline, snowShade);
        // The white copy is shifted up and toward the light, which leaves the blue showing as a
        // strip below and on the far side. The clip keeps the shifted copy from spilling over the
        // top.
        canvas.fill(moved(outline, {-0.4 * shaded * canvas.facing(), shaded}), snowWhite);
    });
    canvas.edge(outline);
}

/// A blanket along a path that runs from left to right.
void snow(Canvas& canvas, const Args& args)
{
    Random& random = canvas.random;
    const double thick = args.number("w", 34);
    const Outline line = spaced(args.points("path"), 26), above = offset(line, -thick * 0.55);
    Outline corners = above;
    // The lower edge is walked backwards to close the outline. Odd points hang deep and even ones
    // shallow: at a thickness of 34 that is 17 to 34 against 3.4 to 11.9.
    for (std::size_t i = line.size(); i-- > 0;)
        corners.push_back(line[i] - Vec{0, thick * (i % 2 ? random.between(0.5, 1) : random.between(0.1, 0.35))});
    const Outline outline = rounded(corners, 30);
    // Icicles come before the blanket, so it hides their roots. Their tips reach at least 10 below
    // the deepest possible lobe, and the two ends of the path get none.
    if (args.has("icicles"))
        for (std::size_t i = 1; i + 1 < line.size(); ++i)
            if (random.chance(0.55))
                solid(canvas, moved({{-9, 0}, {9, 0}, {0, -thick - random.between(10, 44)}}, line[i]), 0xb5ecff, 3);
    drift(canvas, outline, thick * 0.28);
}

/// The snow on top of a roof, which hangs down from the origin: `top` wide there and `w` wide at its lobes.
void snowcap(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 70), top = args.number("top", 16) / 2;
    Outline corners{{-top, 12}, {top, 12}, {half + 6, -height}};
    // At least three lobes keep the divisor below from reaching zero. The two lower corners count
    // as lobes too, so the loop leaves out both ends: for three lobes it adds a notch, a lobe and
    // a notch at half, zero and minus half of `half`.
    const int lobes = std::max(3, int(half / 26));
    for (int i = 1; i < 2 * lobes - 2; ++i)
        corners.push_back({half * (1 - i / (lobes - 1.0)), -height + (i % 2 ? 26 : -canvas.random.between(8, 30))});
    corners.push_back({-half - 6, -height});
    drift(canvas, rounded(corners, 24), 11);
}

void prism(Canvas& canvas, double width, double height, Color color)
{
    // The sloping tip takes up 0.8 of the width, so the height must be well above that. At 50 by
    // 150 the shoulders are at 110 and the knuckles at 104.
    const double half = width / 2, shoulder = height - width * 0.8, lit = -canvas.facing();
    const Outline outline = symmetric({{half * 0.7, 0}, {half, shoulder}, {0, height}});
    canvas.fill(outline, {{}, {0, height}, {{0, color.shaded(0.3)}, {0.5, color}, {1, mix(color, 0xffffff, 0.45)}}});
    for (const double side : {-1, 1}) {
        const Vec knuckle{side * half * 0.36, shoulder - width * 0.12};
        // The two side faces leave a strip in the middle where the gradient shows as the front
        // face. The comparison is exact, so facing() has to be 1 or -1 for a lit face to appear.
        canvas.fill({{side * half * 0.7, 0}, {side * half, shoulder}, {0, height}, knuckle, {side * half * 0.25, 0}},
                    side == lit ? Color(0xffffff, 0.42) : shade.faded(0.3));
        canvas.line({{side * half, shoulder}, knuckle, {0, knuckle.y}}, Color(0xffffff, 0.7), 1.5 + width / 50);
    }
    canvas.edge(outline);
    sparkle(canvas, {lit * half * 0.36, shoulder - width * 0.12}, width * 0.3);
}

void crystals(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 140), width = args.number("w", height * 0.32);
    const Color color = args.color("color", "aqua");
    const auto grow = [&](double x, double turn, double size) {
        // Width shrinks more slowly than height, so small crystals look stout: a size of 0.4 gives
        // 0.4 of the height but 0.61 of the width.
        canvas.placed({x * width, 0}, turn + canvas.random.spread(5), {1, 1},
                      [&] { prism(canvas, width * (0.35 + size * 0.65), height * size, varied(canvas, color, 0.1)); });
    };
    // The order is the overlap: the upright crystal covers the feet of the two tall leaning ones,
    // and the two small ones stand in front of it.
    grow(-0.45, 22, 0.72);
    grow(0.45, -24, 0.64);
    grow(0, 0, 1);
    grow(-0.6, 46, 0.4);
    grow(0.4, -36, 0.36);
}

/// A cut stone, standing on its point.
void gem(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 60) / 2, height = args.number("h", half * 1.7);
    const double girdle = height * 0.64, table = half * 0.58;
    const Color color = args.color("color", "ruby");
    const auto facet = [&](const Outline& outline, double light) {
        // Positive light mixes toward white; zero or negative light darkens by its amount.
        const Color tint = light > 0 ? mix(color, 0xffffff, light) : color.shaded(-light);
        const Bounds box = boundsOf(outline);
        canvas.fill(outline, {box.at(0, 1), box.at(1, 0), {{0, mix(tint, 0xffffff, 0.14)}, {1, tint.shaded(0.08)}}});
        canvas.stroke(outline, mix(color, 0xffffff, 0.7), 1 + half / 70);
    };
    // Five girdle points and four table points, both counted from the lit side. Multiplying by
    // facing() mirrors the whole cut, so the facet values below need no case for the direction of
    // the light.
    const auto low = [&](int i) { return Vec{canvas.facing() * half * (i / 2.0 - 1), girdle}; };
    const auto high = [&](int i) { return Vec{canvas.facing() * table * (i / 1.5 - 1), height}; };
    for (int i = 0; i < 4; ++i) {
        const Vec waist = mix(low(i), low(i + 1), 0.5) * 0.5;
        // For i from 0 to 3 this gives 0.05, 0.07, -0.35 and -0.33, so the lower half splits into
        // a bright and a dark side.
        facet({{}, low(i), low(i + 1)}, 0.05 - i * 0.2 + i % 2 * 0.22);
        if (half > 60)
            facet({waist, low(i), low(i + 1)}, i % 2 ? -0.28 : 0.3 - i * 0.06);
        facet({low(i), high(i), low(i + 1)}, 0.62 - i * 0.24);
        // Four upright triangles leave only three gaps between them at the top, and high(3) is the
        // last table corner.
        if (i < 3)
            facet({high(i), low(i + 1), high(i + 1)}, i == 1 ? 0.55 : -0.08);
    }
    canvas.edge({{}, low(0), high(0), high(3), low(4)}, half > 60 ? 7 : 4);
    sparkle(canvas, low(1), 5 + half * 0.2);
}

void molten(Canvas& canvas, const Outline& outline, Color color, const std::vector<Outline>& currents, double width)
{
    // The glow is stroked outside the clip so that it spreads past the rim. The strokes inside
    // lose their outer half: at a width of 36 the bands reach 9 and 3.6 inward, and the narrower
    // red one must come second to stay visible.
    canvas.stroke(outline, color.faded(0.22), 24);
    canvas.clipped(outline, [&] {
        canvas.fill(outline, mix(color, 0xffd23e, 0.45));
        canvas.stroke(outline, color, width * 0.5);
        canvas.stroke(outline, mix(color, 0xd8281e, 0.6), width * 0.2);
        for (const Outline& current : currents)
            canvas.line(current, 0xfff3a8, 3 + width / 14);
    });
    canvas.edge(outline, 4);
}

void lava(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 36), tip = args.number("tip", width * 1.4);
    const Outline line = spaced(args.points("path"), 12);
    std::vector<Outline> currents;
    // Each current takes four points and the next starts three further on, each with its own
    // sideways offset, so they read as broken streaks. The bound keeps the slice inside the line
    // and gives short paths no currents.
    for (std::size_t i = 1; i + 4 < line.size(); i += 3)
        currents.push_back(offset({line.begin() + i, line.begin() + i + 4}, canvas.random.spread(width * 0.22)));
    molten(canvas, rounded(ribbon(line, width, tip), 6), args.kit.color("lava"), currents, width);
}

void pool(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 56);
    std::vector<Outline> currents;
    // The range stops earlier on the right because each streak runs 26 units to the right of its
    // start.
    for (const Vec at : spaced({{-half * 0.75, height / 2}, {half * 0.6, height / 2}}, 50))
        currents.push_back(moved({{0, 0}, {26, 0}}, at + Vec{0, canvas.random.spread(height * 0.2)}));
    molten(canvas, slab({}, half * 2, height, 40), args.kit.color("lava"), currents, 40);
    // The rocks come after the lava so that they cover its front rim.
    for (const Vec at : spaced({{-half + 16, -10}, {half - 16, -10}}, 44))
        canvas.placed(at, 0, {1, canvas.random.between(0.7, 1.3)},
                      [&] { args.draw(canvas, "rock w=52 h=26 color=basalt"); });
}

void fir(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 300), half = args.number("w", height * 0.56) / 2;
    solid(canvas, slab({}, half * 0.3, height * 0.3), 0x84502e);
    for (int tier = 0; tier < 4; ++tier) {
        const auto fitted = [&](const char* side) {
            // The paths are 100 high, so a tier is 0.34 of the height. The top one starts at 0.12
            // + 3 * 0.18 = 0.66 and ends exactly at the full height; changing one of these factors
            // means changing the others. Tiers are drawn upward, each over the tip of the one
            // below.
            return moved(scaled(symmetric(path(side)), half * (1 - tier * 0.2) / 100, height * 0.0034),
                         {0, height * (0.12 + tier * 0.18)});
        };
        const Outline boughs = fitted("0,-8 ~20,0 26,10 ~40,0 58,-2 62,12 ~80,6 100,10 ~36,50 0,100");
        canvas.shadow(boughs, 8);
        solid(canvas, boughs, Color(0x249478).lit(tier * 0.05), 0);
        canvas.fill(fitted("0,26 ~14,24 22,42 ~44,20 68,31 ~30,60 0,100"), snowWhite);
        // The edge waits until the snow is on, or the snow would cover it.
        canvas.edge(boughs);
    }
}

} // namespace

void addMountain(Kit& kit)
{
    kit.elements.insert({{"crag", crag},
                         {"snow", snow},
                         {"snowcap", snowcap},
                         {"crystals", crystals},
                         {"gem", gem},
                         {"lava", lava},
                         {"pool", pool},
                         {"fir", fir}});
    // prism and sparkle take plain numbers because other drawings here call them directly, so
    // these wrappers read the arguments. sparkle wants a radius, hence the halved width.
    kit.elements["crystal"] = [](Canvas& canvas, const Args& args) {
        prism(canvas, args.number("w", 50), args.number("h", 150), args.color("color", "aqua"));
    };
    kit.elements["sparkle"] = [](Canvas& canvas, const Args& args) { sparkle(canvas, {}, args.number("w", 44) / 2); };
}

} // namespace bake::houses
