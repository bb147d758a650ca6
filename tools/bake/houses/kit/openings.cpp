/// Windows, doors and archways.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

// The measurements of one opening, shared by the functions that paint its frame, filling and
// shade, so that they agree on one outline.
struct Hole {
    // Members are initialised in the order of their declaration, which must stay as it is:
    // `height` reads `shape` and `width`, and `outline` reads all three. A round hole takes its
    // width as the default height, so `shape=round w=60` gives 60 by 60, while a given `h` still
    // wins.
    Hole(const Args& args, double defaultWidth, double defaultHeight)
        : shape(args.word("shape", "arch")),
          width(args.number("w", defaultWidth)),
          height(args.number("h", shape == "round" ? width : defaultHeight)),
          outline(opening(shape, width, height))
    {
    }

    // Grows the outline at the sides and the top. A round hole grows below as well: 60 by 60
    // widened by 10 becomes 80 by 80, moved down by 10, so that the ring stays even. Pointed and
    // leaf shapes gain another `by / 2` in height, as slanting sides would otherwise leave the
    // frame thin at the peak.
    Outline widened(double by) const
    {
        const double below = shape == "round" ? by : 0, peak = shape == "pointed" || shape == "leaf" ? by / 2 : 0;
        return moved(opening(shape, width + 2 * by, height + by + below + peak), {0, -below});
    }

    std::string shape;
    double width, height;
    Outline outline;
};

/// A ring of wedge stones if `stones` is given, else a smooth frame.
void surround(Canvas& canvas, const Args& args, const Hole& hole, double thickness)
{
    // The smooth frame fills the whole widened shape, hole included, so callers must paint the
    // hole's contents afterwards.
    if (!args.has("stones")) {
        canvas.shadow(hole.widened(thickness), 7);
        solid(canvas, hole.widened(thickness), args.color("frame", "oak"));
        return;
    }
    thickness *= 1.7;
    canvas.shadow(hole.widened(thickness), 7);
    const Outline middle = spaced(hole.widened(thickness / 2 - 1), 4);
    // Odd, so that one stone sits in the middle and the two sides match. 120 points at thickness
    // 18.7 give int(10.27) * 2 + 1 = 21 stones, and stone 10 is the larger keystone.
    const int count = int(middle.size() * 2 / (thickness * 1.25)) * 2 + 1;
    for (int i = 0; i < count; ++i) {
        const auto joint = [&](int stone) { return middle.begin() + (middle.size() - 1) * stone / count; };
        const double size = thickness + (i == count / 2 ? 12 : i % 2 * 5);
        // The + 1 takes in the point at the next joint, so that neighbours meet without a gap; for
        // the last stone the range stops at end().
        solid(canvas, ribbon({joint(i), joint(i + 1) + 1}, size, size), varied(canvas, args.color("stones", "grey")),
              4);
    }
}

/// The shade that the wall casts into a hole. Call while clipped to it.
void reveal(Canvas& canvas, const Hole& hole, double depth)
{
    // With depth 9 the stroke moves down by 3.6, so the clip leaves a broad band under the top of
    // the hole and a thin one at its foot.
    canvas.stroke(moved(hole.outline, {depth * 0.25 * canvas.facing(), -depth * 0.4}), shade.faded(0.3), depth);
}

// Must run while clipped to the hole, since the streak, the lattice and the cross bars run past
// it. The shade comes last so that it falls on the bars too.
void glazing(Canvas& canvas, const Args& args, const Hole& hole)
{
    const double width = hole.width, height = hole.height;
    const Color glass = args.color("glass", "lamp"), bars = args.color("bars", args.word("frame", "umber"));
    const Color deep = glass.r > glass.b ? mix(glass, 0xf07c28, 0.6) : glass.shaded(0.35);
    canvas.fill(hole.outline, Ink::radial({0, height * 0.35}, std::max(width, height) * 0.75,
                                          {{0, glass.lit(0.75)}, {0.5, glass}, {1, deep}}));
    if (args.has("curtains"))
        for (const double side : {-1, 1})
            solid(canvas, scaled(path("0,100 ~8,55 40,34 34,0 60,0 60,100"), side * width / 100, height / 100),
                  args.color("curtains", "red"), 2.5);
    const double slant = height * 0.45 * canvas.facing();
    canvas.line({{-slant - 6, height * 0.2}, {slant - 6, height * 1.1}}, Color(0xffffff, 0.3), width * 0.14);
    // A line climbs sideways by 0.7 of the height, so its foot may lie far outside the hole.
    // Starting at the hole's own side would leave the upper corners bare.
    if (args.has("lattice"))
        for (double x = -width - height; x < width + height; x += 22)
            for (const double side : {-1, 1})
                canvas.line({{x, 0}, {x + side * height * 0.7, height}}, bars.shaded(0.3).faded(0.7), 2.4);
    // With a lattice the default is one pane each way, for which the loops below draw no bar. 2 by
    // 2 gives one upright at x = 0 and one bar at half the height.
    const Vec panes = args.point("panes", args.has("lattice") ? Vec{1, 1} : Vec{2, 2});
    // The dark bars all come before the light ones, which leaves a rim of (7.5 - 4) / 2 = 1.75 and
    // lets the light bars join where they cross.
    for (const auto& [color, thickness] : {std::pair{bars.shaded(0.6), 7.5}, {bars, 4.0}}) {
        for (int i = 1; i < panes.x; ++i)
            canvas.line(moved({{0, 0}, {0, height}}, {width * (i / panes.x - 0.5), 0}), color, thickness);
        for (int i = 1; i < panes.y; ++i)
            canvas.line(moved({{-width, 0}, {width, 0}}, {0, height * i / panes.y}), color, thickness);
    }
    reveal(canvas, hole, 9);
}

void shutters(Canvas& canvas, const Hole& hole, Color color)
{
    const double width = hole.width * 0.44, height = hole.height, hinge = hole.width / 2 + 8;
    const double inner = hole.shape == "square" ? height : height * 0.8;
    for (const double side : {-1, 1}) {
        const Outline leaf = scaled(path({{hinge, 0},
                                          {hinge + width, -4},
                                          {hinge + width, height + 4},
                                          {hinge + 6, height, pull},
                                          {hinge, inner}}),
                                    side, 1);
        canvas.shadow(leaf, 6);
        solid(canvas, leaf, color, 4.5);
        for (double y = 14; y < height * 0.82; y += 13)
            canvas.line({{side * (hinge + 9), y}, {side * (hinge + width - 7), y}}, color.shaded(0.4), 3);
    }
}

void window(Canvas& canvas, const Args& args)
{
    const Hole hole(args, 72, 104);
    // Shutters come first so that the frame covers their inner edge: at width 72 they start at x =
    // 44 and the smooth frame reaches 47.
    if (args.has("shutters"))
        shutters(canvas, hole, args.color("shutters", "teal"));
    surround(canvas, args, hole, 11);
    canvas.clipped(hole.outline, [&] { glazing(canvas, args, hole); });
    canvas.edge(hole.outline, 4);
    // The flowers go before the box, which then hides their lower ends.
    if (args.has("flowers")) {
        args.draw(canvas,
                  fmt::format("flowers at=0,-8 w={} h=30 color={}", hole.width + 24, args.word("flowers", "pink")));
        const Outline box = rounded(symmetric({{hole.width / 2 + 13, -32}, {hole.width / 2 + 20, -3}}), 5);
        canvas.shadow(box, 9);
        solid(canvas, box, oak);
        canvas.line({{-hole.width / 2 - 6, -18}, {hole.width / 2 + 6, -18}}, oak.shaded(0.35), 2.5);
    } else if (hole.shape != "round") {
        const Outline sill = slab({0, -13}, hole.width + 38, 15, 5);
        canvas.shadow(sill, 8);
        solid(canvas, sill, args.has("stones") ? args.color("stones", "grey") : args.color("frame", "oak"), 4.5);
    }
}

void doorLeaf(Canvas& canvas, const Args& args, const Hole& hole)
{
    const double half = hole.width / 2, height = hole.height;
    const Color color = args.color("color", "teal"), metal = args.color("metal", "iron");
    canvas.fill(hole.outline, color.shaded(0.55));
    // Planks are painted at 0.7 of their size, so the box is divided by 0.7 to fill the hole
    // still: at width 116, 58 / 0.7 = 82.9 shrinks back to 58.
    canvas.placed({}, 0, {0.7, 0.7}, [&] {
        args.kit.materials.at("planks").paint(canvas, {-half / 0.7, 0, half / 0.7, height / 0.7}, color);
    });
    const bool twin = args.has("double"), braced = args.has("braced");
    // The left side comes first, so a single door, hinged on the left, ends after one round.
    for (const double side : {-1, 1}) {
        if (side > 0 && !twin)
            break;
        // Where a strap ends. At width 116 a double door's straps stop at 17.4 from the middle,
        // and a single door's runs past it to 5.8.
        const double hinge = side * half, reach = twin ? side * half * 0.3 : half * 0.1;
        if (braced) {
            const double stile = twin ? side * 6 : half, lintel = height * 0.72;
            for (const Outline& batten : {Outline{{hinge, 12}, {stile, lintel}},
                                          {{stile, 12}, {hinge, lintel}},
                                          {{hinge, 12}, {stile, 12}},
                                          {{hinge, lintel}, {stile, lintel}}})
                timber(canvas, batten, 15, args.color("braced", "white"));
            continue;
        }
        for (const double y : {height * 0.2, height * 0.6}) {
            rod(canvas, {{hinge, y}, {reach, y}}, 7, metal);
            solid(canvas, star({reach, y}, 11, 7, 2), metal, 3);
        }
    }
    if (twin) {
        canvas.line({{0, 0}, {0, height}}, plum, 5);
        ball(canvas, {-15, height * 0.4}, 8, gold);
    }
    ball(canvas, {twin ? 15 : half - 20, height * 0.4}, 8, gold);
    if (args.has("light"))
        args.draw(canvas, fmt::format("window shape=round at=0,{} w={} scale=0.6", height * 0.69, half * 1.1));
    reveal(canvas, hole, 18);
}

void door(Canvas& canvas, const Args& args)
{
    const Hole hole(args, 116, 200);
    surround(canvas, args, hole, 16);
    canvas.clipped(hole.outline, [&] { doorLeaf(canvas, args, hole); });
    // Drawn outside the clip, which would cut off the outer half of the line.
    canvas.edge(hole.outline);
}

void archway(Canvas& canvas, const Args& args)
{
    const Hole hole(args, 150, 220);
    surround(canvas, args, hole, args.number("thick", 16));
    canvas.clipped(hole.outline, [&] {
        const Color inside = args.color("color", "dark");
        canvas.fill(hole.outline, {{}, {0, hole.height}, {{0, inside.lit(0.14)}, {1, inside.shaded(0.4)}}});
        if (args.has("glow"))
            for (const double reach : {1.1, 0.8, 0.5})
                glow(canvas, {0, hole.height * 0.15}, hole.height * reach, args.color("glow", "#ffab45"));
        // One loop places the rods of both directions, so it runs to width + height, enough for
        // either; the clip removes what goes too far.
        if (args.has("grate"))
            for (double at = 0; at < hole.width + hole.height; at += 30) {
                rod(canvas, {{-hole.width, at + 24}, {hole.width, at + 24}}, 5, args.color("grate", "iron"));
                rod(canvas, moved({{0, 0}, {0, hole.height}}, {at - hole.width / 2 + 15, 0}), 5,
                    args.color("grate", "iron"));
            }
        reveal(canvas, hole, 20);
    });
    canvas.edge(hole.outline);
}

} // namespace

void addOpenings(Kit& kit)
{
    // doorLeaf() and dormer() ask for "window" by this name in their draw strings.
    kit.elements.insert({{"window", window}, {"door", door}, {"archway", archway}});
}

} // namespace bake::houses
