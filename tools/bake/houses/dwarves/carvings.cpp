/// The masons' ornaments: friezes, pillars, portals, runes and horns.

#include "bake/houses/dwarves/dwarves.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

/// A band with a gilded meander, or with shining `runes`.
void frieze(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 48);
    // With `round`, the bend is a parabola: an end lies bow * half away from the middle and the
    // slope there is 2 * bow whatever the width, so wide and narrow bands curve alike. Without it,
    // rise is 0 and the band stays straight.
    const double rise = args.has("round") ? bow / half : 0;
    const auto curved = [&](Vec point) { return point + Vec{0, rise * point.x * point.x}; };
    canvas.bent(curved, [&] {
        canvas.shadow(slab({}, half * 2, height), 14);
        solid(canvas, slab({}, half * 2 - 8, height), args.color("color", "navy"));
        // The outer ornaments are centred 0.62 of the height in from the ends. A meander spans 8
        // of the 10 parts of the height, which is also the spacing asked for, so neighbours join
        // up into one running line.
        const double reach = half - height * 0.62;
        for (const Vec at : spaced({{-reach, height / 2}, {reach, height / 2}}, height * 0.8))
            if (args.has("runes"))
                rune(canvas, at, height * 0.46, args.color("runes", "aqua"));
            else
                canvas.line(moved(scaled(path("-4,-2 -2,-2 -2,2 2,2 2,-2 4,-2"), height / 10, height / 11), at), brass,
                            height / 10);
        // The two bars come last because they cover the band's raw edges: one spans -5 to 7, the
        // other height - 7 to height + 5.
        for (const double y : {-5.0, height - 7})
            solid(canvas, slab({0, y}, half * 2, 12, 4), brass, 4);
    });
}

void pillar(Canvas& canvas, const Args& args)
{
    // `end` is the height of the foot and of the capital, 38.5 at the default width of 70. The
    // sunken panel gets what is left less 14 at either end, so the pillar must be taller than 1.1
    // * width + 28, or 105 here, to have a panel at all.
    const double width = args.number("w", 70), height = args.number("h"), half = width / 2, end = width * 0.55;
    const Color color = args.color("color", "granite");
    const Outline shaft = slab({}, width, height);
    canvas.shadow(shaft, 14);
    solid(canvas, shaft, color, 6);
    solid(canvas, slab({0, end + 14}, width * 0.56, height - 2 * end - 28, 6), color.shaded(0.45), 3);
    for (const Vec at : spaced({{0, end + 14 + half}, {0, height - end - 14 - half}}, width * 0.62))
        if (args.has("runes"))
            rune(canvas, at, width * 0.4, args.color("runes", "aqua"));
        else
            solid(canvas, star(at, width * 0.26, width * 0.17, 2), brass, 2.5);
    // The foot is drawn from 0 up; the capital is the same outline turned over and lifted to the
    // top, so a change to the foot changes both.
    const Outline foot = symmetric({{half * 1.4, 0}, {half * 1.4, end * 0.5}, {half * 1.05, end}});
    for (const Outline& block : {foot, moved(scaled(foot, 1, -1), {0, height})})
        solid(canvas, block, color.lit(0.12));
    // Each bar is 12 high and centred on a joint with the shaft, at `end` and at height - end,
    // which hides the seam.
    for (const double y : {end - 6, height - end - 6})
        solid(canvas, slab({0, y}, width + 12, 12, 4), brass, 4);
}

/// A studded iron door in a stepped frame, with a jewel for its keystone.
void portal(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 150), height = args.number("h", 210), half = width / 2;
    const Color color = args.color("color", "teal");
    // The steps are nested openings painted from the largest inwards: stone 38 beyond the hole on
    // each side, then brass 12 beyond it, so 26 of stone stays in view.
    const Outline hole = opening("angular", width, height), frame = opening("angular", width + 76, height + 38);
    canvas.shadow(frame, 10);
    surface(canvas, frame, args.finish("of", "hewn:frost:0.6"));
    solid(canvas, opening("angular", width + 24, height + 12), brass);
    canvas.clipped(hole, [&] {
        solid(canvas, hole, color);
        // Chevrons start below the sill so that the pattern is already under way there. With a
        // width of 150 the first one starts at -37.5 and its tip reaches 3.75. The pale line is
        // painted after the dark one and 4 lower, which gives each groove a lit lip.
        for (double y = -half * 0.5; y < height; y += 40)
            for (const auto& [drop, tint] : {std::pair{0.0, color.shaded(0.4)}, {4.0, color.lit(0.25)}})
                canvas.line(moved({{-half, 0}, {0, half * 0.55}, {half, 0}}, {0, y - drop}), tint, 3.5);
        for (const double y : {height * 0.16, height * 0.68}) {
            solid(canvas, slab({0, y}, width, 17), brass, 3);
            for (const Vec at : spaced({{-half + 13, y + 9}, {half - 13, y + 9}}, 24))
                rivet(canvas, at, 3, brass);
        }
        canvas.line({{}, {0, height}}, plum, 5);
        for (const double side : {-1, 1})
            rod(canvas, arc({side * 22, height * 0.44}, 12, 12, 0, 360), 5, brass);
        // Shifted right and down inside the clip, the stroke shows about 13 wide under the lintel
        // and 10 at the left, but only 4 at the right, so the door looks set back in its frame.
        canvas.stroke(moved(hole, {3, -6}), shade.faded(0.3), 14);
    });
    canvas.edge(hole);
    args.draw(canvas, fmt::format("gem at=0,{} w=58 color={}", height + 2, args.word("jewel", "ruby")));
}

/// Grows along a path, from a gilded socket to a point.
void horn(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 70);
    const Color color = args.color("color", "ivory");
    const Outline line = spaced(args.points("path"), 6), outline = ribbon(line, width, 5);
    // Pairs a point on one side of the horn with the one opposite. This relies on the ribbon
    // running up one side and back down the other, with one point per side for each point of the
    // line.
    const auto ring = [&](std::size_t i) { return Outline{outline[i], outline[outline.size() - 1 - i]}; };
    canvas.shadow(outline, 10);
    canvas.clipped(outline, [&] {
        solid(canvas, outline, color, 0);
        canvas.stroke(moved(outline, {-4 * canvas.facing(), 6}), Color(0xa8602c, 0.25), width * 0.28);
        // Points lie about 6 apart, so the ridges come every 30 or so, and the first six points at
        // the thick end stay bare for the socket.
        for (std::size_t i = 6; i < line.size(); i += 5)
            canvas.line(ring(i), color.shaded(0.3), 3);
    });
    canvas.edge(outline, 6);
    if (args.has("socket"))
        rod(canvas, ring(1), width * 0.24, args.color("socket", "brass"));
}

void brazier(Canvas& canvas, const Args& args)
{
    const double post = args.number("h", 60);
    // The flames go first, so that the bowl and its rim, which starts at the same height, cover
    // their base.
    args.draw(canvas, fmt::format("flames at=0,{} w=70 color={}", post + 26, args.word("fire", "#f8562a")));
    solid(canvas, symmetric({{32, 0}, {30, 12}, {13, 26}, {11, post + 4}}), bronze.shaded(0.15));
    solid(canvas, moved(symmetric(path("18,0 ~40,8 44,30")), {0, post}), bronze);
    solid(canvas, slab({0, post + 26}, 98, 13, 5), gold, 4);
}

/// A slab of rock that bears a column of runes.
void menhir(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 110), height = args.number("h", 260);
    // The shape is drawn for a size of 100 by 100 and scaled. Rounding comes after scaling, so the
    // corners keep a radius of 12 at any size.
    const Outline outline =
        rounded(scaled(path("42,0 52,55 36,92 -6,100 -40,86 -52,40 -44,0"), width / 100, height / 100), 12);
    canvas.shadow(outline, 10);
    surface(canvas, outline, args.kit.finish("plain", args.color("color", "basalt")), Form::round, [&] {
        // The crack starts at 52,55, a corner of the slab, and must be scaled just like the
        // outline to stay attached to it.
        canvas.line(scaled(path("52,55 34,48 38,38 28,30"), width / 100, height / 100), shade.faded(0.5), 3);
    });
    for (const Vec at : spaced({{0, height * 0.2}, {0, height * 0.76}}, width * 0.6))
        rune(canvas, at, width * 0.42, args.color("runes", "aqua"));
}

} // namespace

void addCarvings(Kit& kit)
{
    kit.elements.insert({{"frieze", frieze},
                         {"pillar", pillar},
                         {"portal", portal},
                         {"horn", horn},
                         {"brazier", brazier},
                         {"menhir", menhir}});
    // `rune` and `ember` take plain values instead of Args, so these wrappers read the arguments
    // for them. That makes the shared strokes available by name, with the rune centred on the
    // origin.
    kit.elements["rune"] = [](Canvas& canvas, const Args& args) {
        rune(canvas, {}, args.number("h", 50), args.color("color", "aqua"));
    };
    kit.elements["ember"] = [](Canvas& canvas, const Args& args) {
        ember(canvas, args.points("path"), args.number("w", 6), args.color("color", "lava"));
    };
}

} // namespace bake::houses
