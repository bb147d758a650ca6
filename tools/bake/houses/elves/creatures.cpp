/// The elves, and the animals they keep or carve. Those seen from the side face right.

#include "bake/houses/elves/elves.h"

namespace bake::houses {
namespace {

// Runs the drawing twice, first as given and then mirrored in x, so the left copy lies over the
// right one where they meet. Random choices inside the drawing are made afresh for each side.
void bothSides(Canvas& canvas, const Canvas::Drawing& draw)
{
    for (const double side : {1, -1})
        canvas.placed({}, 0, {side, 1}, draw);
}

// Painted from back to front: back hair, robe, arms and ears, head, front hair and face, and the
// hat last, over the top of the hair. Moving a step changes what covers what.
void elf(Canvas& canvas, const Args& args)
{
    constexpr Color skin = 0xffdcb8;
    const Color robe = args.color("color", "jade"), hair = args.color("hair", "yellow");
    solid(canvas, symmetric(path("0,62 30,66 ~34,136 0,138")), hair, 4);
    solid(canvas, symmetric(path("0,0 ~22,-2 33,5 ~18,44 13,88")), robe, 4);
    rod(canvas, {{-16, 50}, {16, 50}}, 4, gold);
    bothSides(canvas, [&] {
        // The hand precedes the sleeve, whose cuff then overlaps it.
        ball(canvas, {30, 46}, 7, skin);
        solid(canvas, path("10,86 ~28,80 37,52 21,46"), robe.lit(0.2), 3.5);
        // The ear's inner corners, (18,114) and (18,98), lie about 19 and 20 units from the head's
        // centre. The head has a radius of 23 and is drawn next, so it hides them.
        solid(canvas, path("18,114 50,126 ~38,102 18,98"), skin, 3.5);
    });
    solid(canvas, oval({0, 107}, 23, 23), skin, 4);
    bothSides(canvas, [&] {
        solid(canvas, path("0,134 ~28,136 25,108 ~8,114 0,128"), hair, 3);
        eye(canvas, {9, 105}, 4.2);
        canvas.fill(circle({15, 97}, 4), Color(0xf5609a, 0.4));
    });
    canvas.line(path("-5,95 ~0,90 5,95"), plum, 2.2);
    solid(canvas, path("-26,124 ~0,136 26,124 ~14,148 ~10,172 -22,176 ~-6,156 -26,124"), robe, 4);
}

/// A wing of two rows of feathers that sweeps up and to the left from the origin.
void wing(Canvas& canvas, const Args& args)
{
    const double length = args.number("w", 300);
    const Color color = 0xe6e6ff, pale = args.kit.color("white");
    // The long row comes first and the row at 0.7 covers its roots. Both use the same feather
    // width.
    for (const double row : {1.0, 0.7})
        for (double angle = 176; angle > 110; angle -= 12) {
            // The angles run from 176 down to 116, six feathers a row, while the factor grows from
            // 0.7 to 1. At a length of 300 the lowest feather of the long row measures 210 and the
            // steepest 300.
            const Vec tip = polar(length * row * (0.7 + (176 - angle) / 200), angle);
            const Vec bend = polar(length * row * 0.5, angle - 22);
            blade(canvas, path({{0, 0}, {bend.x, bend.y, pull}, {tip.x, tip.y}}),
                  {length * 0.19, color, pale, 0.62, false});
        }
    // All the feathers start at the origin, and this patch of scales covers the point where they
    // crowd together.
    const Outline shoulder = path("4,-4 ~14,14 ~4,36 -16,48 -15,35 -28,36 -23,25 -35,22 -26,14 -35,6 ~-14,-10 4,-4");
    surface(canvas, rounded(scaled(shoulder, length / 100, length / 100), 8),
            args.kit.finish("scales", pale, length / 600));
}

/// The breast, neck and head of a swan.
void swanNeck(Canvas& canvas, const Args& args)
{
    const Color color = args.kit.color("white");
    // The beak is drawn before the head so that the head covers its root; the dark patch then runs
    // from the beak toward the eye.
    solid(canvas, path("62,156 ~78,146 90,130 ~70,134 54,142"), 0xff9030, 4);
    solid(
        canvas,
        path("-20,0 ~60,-4 ~68,52 ~10,108 ~14,150 ~34,152 ~44,140 56,140 64,158 ~54,186 ~0,184 ~-14,112 ~26,66 -20,50"),
        color);
    canvas.fill(path("56,140 64,158 44,161"), plum);
    eye(canvas, {42, 162}, 4);
}

void swan(Canvas& canvas, const Args& args)
{
    solid(canvas, path("20,0 -60,0 ~-100,10 -112,62 ~-60,40 20,54"), 0xf6f2ff);
    swanNeck(canvas, args);
    // The wing goes on last and lies over the place where neck and body overlap.
    args.draw(canvas, "wing at=14,22 w=120");
}

/// The head of a stag from the front, without antlers; the origin is under its muzzle.
void stag(Canvas& canvas, const Args& args)
{
    const Color color = args.kit.color("white");
    // The ears come before the head and its shadow, so the shadow falls on them and the head hides
    // their roots.
    bothSides(canvas, [&] {
        solid(canvas, path("44,150 ~70,210 146,200 ~126,136 50,126"), color);
        solid(canvas, path("62,148 ~82,188 126,188 ~110,152 62,142"), 0xf7b4c4, 0);
    });
    const Outline head = symmetric(path("0,0 ~30,0 ~32,56 ~74,104 ~62,186 0,190"));
    canvas.shadow(head, 12);
    solid(canvas, head, color);
    bothSides(canvas, [&] {
        canvas.fill(path("20,36 ~16,92 30,126 62,122 ~56,90 ~36,66 20,36"), Color(0xb79ad8, 0.3));
        canvas.fill(path("22,100 ~28,124 54,122 ~50,98 22,100"), plum);
        canvas.fill(circle({35, 113}, 4), 0xffffff);
    });
    solid(canvas, symmetric(path("0,12 ~24,26 ~18,40 0,39")), 0x5a3a62, 3);
    canvas.line(path("-12,8 ~-3,6 0,14 ~3,6 12,8"), plum, 2.4);
    args.draw(canvas, "lodestar at=0,150 w=46 color=moonlight");
}

/// The right wings of a butterfly, in stained glass; `lower` picks the hind wing.
void glassWing(Canvas& canvas, const Args& args, bool lower)
{
    const Color color = args.color("color", "azure"), tip = args.color("tip", "rose");
    const Outline rim =
        lower ? path("70,-4 ~102,-34 ~72,-80 ~30,-74 14,-44") : path("18,52 ~50,104 ~116,112 ~104,40 72,8");
    // Scaling is about the origin, which is the wing's root, so the smaller rim keeps the same
    // shape and leaves an even proportion for the border.
    const Outline outline = joined({{0, 0}}, rim), ends = spaced(scaled(rim, 0.84, 0.84), 24);
    constexpr Color lead = 0xa8387c;
    // The whole wing is filled with lead first; whatever the panes leave open then reads as the
    // frame between them.
    canvas.fill(outline, lead);
    for (std::size_t i = 1; i < ends.size(); ++i) {
        // The bend point lies 7 percent beyond the middle of the chord, which rounds the outer end
        // of the pane.
        const Vec out = mix(ends[i - 1], ends[i], 0.5) * 1.07;
        const Outline cell =
            path({{0, 0}, {ends[i - 1].x, ends[i - 1].y}, {out.x, out.y, pull}, {ends[i].x, ends[i].y}});
        canvas.fill(cell, {{}, out, {{0.1, sunlight}, {0.55, varied(canvas, color)}, {1, tip}}});
        // Shrinks the pane to 0.36 about a point 0.8 of the way to `out`, then sets it at 0.82.
        // The corner at the root lands at 0.82 - 0.8 * 0.36, about 0.53 of the way out, so the
        // highlight stays in the outer part.
        canvas.fill(moved(scaled(moved(cell, out * -0.8), 0.36, 0.36), out * 0.82), sunlight.faded(0.55));
        canvas.stroke(cell, lead, 2);
    }
    const Outline dots = spaced(scaled(rim, 0.925, 0.925), 11);
    // The dots run along the border outside the panes. The fore wing skips its first four, which
    // leaves the stretch next to the body bare, and the last dot is left out on both wings.
    for (std::size_t i = lower ? 1 : 4; i + 1 < dots.size(); ++i)
        canvas.fill(circle(dots[i], 2.2), sunlight);
    canvas.edge(outline);
    // The gold line is narrower than the plum one beneath it, so 1.3 units of plum remain on
    // either side.
    canvas.stroke(outline, plum, 4.6);
    canvas.stroke(outline, gold, 2);
}

void butterfly(Canvas& canvas, const Args& args)
{
    bothSides(canvas, [&] {
        // The hind wing comes first so that the fore wing overlaps it. The body, drawn after both
        // sides, covers the seam at the middle.
        glassWing(canvas, args, true);
        glassWing(canvas, args, false);
        canvas.line(path("0,30 ~4,60 20,76"), plum, 5);
    });
    solid(canvas, oval({}, 11, 42), gold, 3);
}

/// A snail's shell around the origin; its mouth opens at the bottom right.
void shell(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w") / 2;
    const Color colors[] = {args.color("color", "coral"), args.color("stripe", "cream")};
    // The spiral shrinks by exp(-360 / 520), almost exactly one half, with each turn. Angle 0
    // points to -50 degrees, which puts the mouth at the bottom right.
    const auto whorl = [&](double angle) { return polar(radius * std::exp(-angle / 520), angle - 50); };
    const auto lane = [&](double from, double to, double depth) {
        Outline line;
        // A depth of 0 follows the outer edge and 1 the same place one turn further in, which is
        // the outer edge of the next whorl. Neighbouring whorls therefore meet without a gap.
        for (int i = 0; i <= 6; ++i)
            line.push_back(mix(whorl(std::lerp(from, to, i / 6.0)), whorl(std::lerp(from, to, i / 6.0) + 360), depth));
        return line;
    };
    constexpr int rib = 15, end = 1080;
    for (int angle = 0; angle < end; angle += rib) {
        // The comparison yields the index: two ribs of the main colour, then one of the stripe.
        const Color color = varied(canvas, colors[angle / rib % 3 == 2], 0.07);
        const Outline outer = lane(angle, angle + rib + 0.5, 0), inner = lane(angle, angle + rib + 0.5, 1);
        // The wedge reaches to the centre, and later turns paint over its inner part, so the ribs
        // must run from the outside in. The extra half degree in the lanes hides the seams between
        // them.
        canvas.fill(joined(outer, {{}}),
                    {outer[3],
                     inner[3],
                     {{0, color.shaded(0.2)}, {0.35, color.lit(0.35)}, {0.6, color}, {1, color.shaded(0.45)}}});
        canvas.line({outer[0], inner[0]}, angle ? shade.faded(0.3) : plum, angle ? 2.5 : 7);
    }
    // The outline needs its own pass, since a wedge drawn later would cover part of it.
    for (int angle = 0; angle < end; angle += rib)
        canvas.line(lane(angle, angle + rib, 0), plum, 7);
    // After three turns the outer edge is at 0.125 of the radius, so a ball of 0.15 hides the end
    // of the spiral.
    ball(canvas, {}, radius * 0.15, gold);
}

} // namespace

void addCreatures(Kit& kit)
{
    kit.elements.insert({{"elf", elf},
                         {"wing", wing},
                         {"swanneck", swanNeck},
                         {"swan", swan},
                         {"stag", stag},
                         {"butterfly", butterfly},
                         {"shell", shell}});
    kit.elements["eye"] = [](Canvas& canvas, const Args& args) { eye(canvas, {}, args.number("w", 20) / 2); };
    kit.elements["glasswing"] = [](Canvas& canvas, const Args& args) { glassWing(canvas, args, args.has("lower")); };
}

} // namespace bake::houses
