/// The dwarves themselves, alive or carved, with their beards and their rams.

#include "bake/houses/dwarves/dwarves.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

/// Wavy locks, for beards of any size.
void hair(Canvas& canvas, Bounds box, Color color)
{
    // A lock's tip is its lowest point and its body rises 190 above it. Rows are therefore painted
    // from the bottom up, 70 apart, so that each row of tips falls over the bodies of the row
    // below. The first row starts 70 under the box to fill the gaps between the tips at its lower
    // edge.
    for (double y = box.bottom - 70; y < box.top; y += 70)
        for (double x = box.left - canvas.random.between(0, 30); x < box.right + 20; x += 36) {
            const Vec tip{x, y + canvas.random.spread(16)};
            const Outline lock = moved(path("0,0 ~-34,50 -22,190 22,190 ~34,60 ~6,30 0,0"), tip);
            const Color tint = varied(canvas, color, 0.1);
            // The gradient climbs from the tip, lit at first and shaded 130 higher, so a lock
            // seems to come out from under the row above.
            canvas.fill(lock, {tip, tip + Vec{0, 130}, {{0.2, tint.lit(0.2)}, {1, tint.shaded(0.15)}}});
            canvas.stroke(lock, color.shaded(0.45), 3);
            canvas.line(moved(path("-4,26 ~-14,56 -8,100"), tip), tint.lit(0.5), 3);
        }
}

/// Hangs from the origin and ends in a ring and a tuft.
void braid(Canvas& canvas, const Args& args)
{
    const double half = args.number("w", 80) / 2, length = args.number("h", 300);
    const Color color = args.color("color", "ginger");
    canvas.shadow(slab({0, -length}, half * 2, length), 10);
    // The tuft hangs below the stated length by 2.2 times half the width: with the defaults the
    // braid ends at -388, not at -300.
    solid(canvas, moved(scaled(symmetric(path("5,0 ~14,-10 0,-22")), half / 10, half / 10), {0, -length}), color);
    int side = 1;
    // Plaits climb from the tuft towards the origin, switching side and tilt each time. At the
    // default size they are 22 apart but nearly 37 thick before tilting, so each overlaps the last
    // and no gap shows between them.
    for (double y = -length + half * 0.4; y < 0; y += half * 0.55, side = -side)
        canvas.placed({side * half * 0.4, y}, side * 42, {1, 1}, [&] {
            solid(canvas, oval({}, half * 0.75, half * 0.46), varied(canvas, color, 0.08), 4.5);
            canvas.line({{-half * 0.4, 0}, {half * 0.4, 0}}, color.shaded(0.25), 3);
        });
    // The binding comes last because it hides the place where the tuft meets the lowest plait.
    args.draw(canvas,
              fmt::format(R"(strap path="{0},{1} {2},{1}" w={3})", -half * 0.9, -length, half * 0.9, half * 0.75));
}

/// `statue` carves him from one stone; `holds` names what is in his hand; `hat` is horns, lamp, hood or crown.
void dwarf(Canvas& canvas, const Args& args)
{
    const bool carved = args.has("statue");
    // On a statue the living colour is dropped and the one stone colour is relit by `light`, so
    // `color` and `beard` have no effect there and the parts differ in brightness alone. What
    // skips this helper, such as the gold belt, looks the same on both.
    const auto tone = [&](Color alive, double light) {
        return carved ? args.color("statue", "frost").relit(light) : alive;
    };
    const Color skin = tone(0xffc49c, 0.15), coat = tone(args.color("color", "blue"), -0.18);
    const Color beard = tone(args.color("beard", "ginger"), 0.45);
    // Outlines are given for the side of positive x and mirrored for the other, which is painted
    // first.
    const auto both = [&](const Outline& outline, Color color) {
        for (const double side : {-1, 1})
            solid(canvas, scaled(outline, side, 1), color, 4);
    };
    both(path("4,0 38,0 ~38,14 26,16 26,28 4,28"), tone(0x74422a, -0.35));
    both(path("24,92 ~52,88 54,54 34,50"), coat);
    solid(canvas, symmetric(path("38,20 ~42,60 26,94")), coat, 4);
    solid(canvas, slab({0, 34}, 80, 12, 3), gold, 3);
    // The held thing is drawn after the coat but before the hands, so that the fist closes over
    // it. Its origin lands beside the hand, which suits tools whose middle is their origin.
    if (args.has("holds"))
        canvas.placed({52, 76}, -4, {0.8, 0.8}, [&] { args.draw(canvas, args.word("holds")); });
    both(circle({48, 52}, 10), skin);
    solid(canvas, symmetric(path("0,26 12,42 18,38 ~24,50 25,60 30,58 ~36,90 27,116")), beard, 4);
    for (const double x : {-14, 0, 14})
        canvas.line({{x * 1.2, 78}, {x * 0.8, 48 + std::abs(x) / 2}}, beard.shaded(0.25), 2);
    // The order matters from here: the face covers the top of the beard, then the moustache and
    // the nose cover both.
    solid(canvas, slab({0, 94}, 44, 28, 10), skin, 2.5);
    both(path("0,98 ~22,102 31,82 ~10,78 0,92"), beard.lit(0.15));
    solid(canvas, oval({0, 99}, 9, 8), tone(0xff9c84, 0.2), 3);
    for (const double x : {-12, 12})
        canvas.fill(oval({x, 108}, 3, 3.6), carved ? Color(0x1c8fc8) : plum);
    // Any word other than hood or crown gives the steel or bronze helmet, and horns are added only
    // for `horns`, so an unknown word yields a plain steel helmet.
    const std::string hat = args.word("hat", "horns");
    if (hat == "hood") {
        solid(canvas, path("29,118 ~30,166 -30,170 -38,146 -22,150 ~-30,134 -29,118"), coat.lit(0.15), 4);
        ball(canvas, {-37, 143}, 8, snowWhite);
    } else if (hat == "crown") {
        solid(canvas, symmetric(path("26,118 34,156 15,138 0,164")), gold, 4);
    } else {
        if (hat == "horns")
            both(path("20,124 ~50,124 44,160 ~38,140 16,138"), tone(0xfbeccb, 0.5));
        solid(canvas, arc({0, 120}, 28, 28, 0, 180), tone(hat == "lamp" ? bronze : steel, -0.1), 4);
    }
    // The brim follows the hat because it hides the hat's lower edge, at about 118 to 120. The
    // lamp sits higher, on the dome.
    solid(canvas, slab({0, 115}, 62, 10, 4), hat == "hood" ? snowWhite : gold, 3.5);
    if (hat == "lamp")
        ball(canvas, {0, 137}, 12, 0xfff6a0);
}

/// Faces right.
void ram(Canvas& canvas, const Args& args)
{
    const Color wool = args.color("color", "white"), hide = 0x9a6a58;
    for (const double x : {-40, -22, 18, 36})
        rod(canvas, {{x, 6}, {x, 50}}, 10, hide.shaded(0.25));
    Outline fleece;
    // Ten arcs of 120 degrees, set around an ellipse and facing outwards, join into one scalloped
    // outline. Filling them as a single shape keeps lines out of the middle of the fleece.
    for (int angle = 0; angle < 360; angle += 36) {
        const Vec out = polar(1, angle);
        fleece = joined(fleece, arc({out.x * 44, out.y * 24}, 15, 15, angle - 60, angle + 60));
    }
    solid(canvas, moved(fleece, {0, 68}), wool);
    if (args.has("saddle")) {
        solid(canvas, slab({-8, 58}, 52, 50, 12), args.color("saddle", "red"), 4);
        canvas.line({{-26, 69}, {10, 69}}, gold, 5);
    }
    solid(canvas, path("42,116 ~72,134 90,96 ~98,74 74,76 ~44,84 42,116"), hide.lit(0.35));
    canvas.fill(circle({73, 104}, 4), plum);
    args.draw(canvas, R"(horn path="60,120 ~36,146 ~10,110 ~34,80 ~56,96 42,108" w=22 color=brass)");
}

} // namespace

void addFolk(Kit& kit)
{
    // The default colour repeats the value of `ginger` in kit.cpp, so change both to keep them
    // alike.
    kit.materials["hair"] = {hair, 0xec7a2c, 0.7};
    kit.elements.insert({{"braid", braid}, {"dwarf", dwarf}, {"ram", ram}});
}

} // namespace bake::houses
