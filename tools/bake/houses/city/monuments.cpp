/// Statues, arms and the clipped greenery of the city's squares.

#include "bake/houses/city/city.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

/// A robed figure; with `wings`, an angel who sounds a trumpet.
void statue(Canvas& canvas, const Args& args)
{
    // Parts are painted from back to front: wings, robe, head, then arms, and the plinth last to
    // cover the robe's hem.
    const Color color = args.color("color", "white");
    if (args.has("wings"))
        for (const double side : {-1, 1})
            solid(canvas,
                  scaled(path("6,86 ~20,130 62,142 ~62,118 50,112 57,104 ~52,88 40,88 43,78 ~26,60 6,66"), side, 1),
                  color.lit(0.3), 4);
    solid(canvas, symmetric(path("28,8 ~16,50 ~26,96 6,102")), color, 4);
    for (const double x : {-12, 0, 12})
        canvas.line({{x, 16}, {x * 0.5, 56}}, color.shaded(0.35), 2.5);
    ball(canvas, {0, 114}, 16, color);
    // The trumpet's mouthpiece lies over the head, so the head has to be there already. The angel
    // raises one arm to it and gets no eyes; the plain figure folds both arms and does.
    if (args.has("wings")) {
        solid(canvas, path("10,110 ~50,128 58,148 70,122 ~50,122 10,107"), gold, 3.5);
        rod(canvas, path("10,88 ~30,88 32,114"), 7, color);
    } else {
        rod(canvas, path("-17,88 ~-22,60 0,74 ~22,60 17,88"), 7, color);
        eyes(canvas, {0, 114}, 12, 2.2);
    }
    solid(canvas, slab({}, 66, 13, 4), color, 4);
}

// A standing lion built from back to front: tail, body, paws, then the head. The tuft hides the
// end of the tail, and the mane covers the top of the chest. Its colours are fixed.
void lion(Canvas& canvas, const Args&)
{
    const Color mane = mix(gold, 0xb0502a, 0.5);
    rod(canvas, path("-34,12 ~-70,10 ~-48,56 -62,70"), 6, gold);
    solid(canvas, oval({-63, 76}, 9, 12), mane, 3.5);
    solid(canvas, path("-42,0 ~-54,56 -6,90 30,80 ~36,40 30,0"), gold, 4.5);
    canvas.line(path("-30,44 ~-2,42 -8,10"), gold.shaded(0.45), 3);
    for (const double x : {-16, 8, 30})
        solid(canvas, moved(opening("arch", 28, 17), {x, 0}), gold, 3.5);
    canvas.line({{18, 18}, {18, 56}}, gold.shaded(0.45), 3);
    // An eleven-pointed star with radii 52 and 36 makes the mane. The face, 26 by 27, fits inside
    // the smaller radius, so a ring of mane stays visible around it.
    solid(canvas, rounded(star({14, 96}, 52, 36, 11), 7), mane, 4.5);
    for (const double x : {-5, 35})
        solid(canvas, circle({x, 118}, 8), gold, 3);
    solid(canvas, oval({15, 96}, 26, 27), gold, 3.5);
    canvas.fill(oval({16, 85}, 14, 10), gold.lit(0.6));
    eyes(canvas, {16, 103}, 21, 3.3);
    canvas.fill(path("9,95 23,95 16,87"), plum);
    canvas.line(path("7,83 ~13,78 16,87 ~19,78 25,83"), plum, 2.2);
}

/// A galloping horse around the origin, with a `saddle` cloth.
void horse(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "white"), mane = args.color("mane", "gold");
    solid(canvas, path("-48,14 ~-84,36 ~-78,-16 -96,-30 ~-60,-34 -54,0"), mane, 4);
    // The points run from hip to hoof, because the last one is where the hoof is drawn: 42,-54 for
    // the first leg. The legs come before the body, which hides the hips.
    for (const char* leg :
         {"24,-10 52,-28 42,-54", "-30,-10 -30,-40 -52,-60", "34,0 68,-6 70,-34", "-42,-6 -54,-34 -76,-46"}) {
        rod(canvas, path(leg), 11, color);
        ball(canvas, path(leg).back(), 8, mane);
    }
    solid(canvas, path("50,76 ~20,92 14,62 ~0,60 4,42 ~-10,36 0,18 30,30"), mane, 4);
    solid(canvas,
          path("0,20 ~20,24 ~22,64 38,72 42,88 51,72 ~66,62 80,44 ~80,26 64,32 48,40 ~58,-26 10,-24 ~-62,-32 ~-58,30 "
               "0,20"),
          color, 4.5);
    canvas.fill(circle({52, 58}, 3.4), plum);
    // The word `saddle` is both switch and colour: without it there are no reins and no cloth, and
    // with it both share one colour.
    if (args.has("saddle")) {
        canvas.line(path("68,54 60,36 ~36,20 10,24"), args.color("saddle", "red"), 4);
        solid(canvas, path("-28,26 ~-8,14 14,26 ~16,-12 -8,-12 ~-30,-12 -28,26"), args.color("saddle", "red"), 3.5);
    }
}

// The red lining goes first, so that it shows between the gold points. The band spans -2 to 16,
// and the gems at 7 sit on its middle.
void crown(Canvas& canvas, const Args&)
{
    solid(canvas, symmetric(path("36,8 ~52,58 0,60")), 0xc42c50, 4);
    solid(canvas, symmetric(path("38,0 54,58 ~30,18 24,30 ~12,26 0,68")), gold, 4);
    for (const Vec tip : {Vec{-54, 60}, {0, 72}, {54, 60}})
        ball(canvas, tip, 8, ivory);
    solid(canvas, slab({0, -2}, 86, 18, 7), gold, 4);
    for (const auto& [x, gem] : {std::pair{-25.0, 0x3f8fe8}, {0.0, 0xf0405e}, {25.0, 0x3f8fe8}})
        ball(canvas, {x, 7}, 6, gem);
}

/// A coat of arms around the origin.
void shield(Canvas& canvas, const Args& args)
{
    const Outline outline = symmetric(path("0,-52 ~46,-30 42,38 ~20,34 0,48"));
    canvas.shadow(outline, 8);
    solid(canvas, outline, gold);
    // The same outline at 0.8 leaves the gold visible as a rim, 9.6 wide at the top, where 48
    // shrinks to 38.4.
    solid(canvas, scaled(outline, 0.8, 0.8), args.color("color", "red"), 2.5);
    // The emblem is a whole element description drawn around the shield's own centre, so it has to
    // fit the inner field. It comes last, to lie on top.
    args.draw(canvas, args.word("shows", "star w=48"));
}

/// A player's mask that laughs, or is `sad`.
void mask(Canvas& canvas, const Args& args)
{
    // The sign alone turns one face into the other: it tilts the eyes and flips the mouth.
    const double mood = args.has("sad") ? -1 : 1;
    const Outline face = symmetric(path("0,-58 ~40,-52 ~52,10 46,52 ~22,38 0,40"));
    canvas.shadow(face, 8);
    solid(canvas, face, args.color("color", "gold"));
    for (const double side : {-1, 1}) {
        // Laughing, both corners of an eye are at 9. Sad, the inner one rises to 15 and the outer
        // one drops to 5, which gives the sorrowful slant.
        canvas.fill(path({{side * 9, 12 - mood * 3},
                          {side * 21, 32, pull},
                          {side * 35, 7 + mood * 2},
                          {side * 21, 13, pull},
                          {side * 9, 12 - mood * 3}}),
                    plum);
        canvas.fill(oval({side * 29, -6}, 8, 5), scarlet.faded(0.4));
    }
    canvas.line(path("-5,-7 0,-10 5,-7"), plum, 2.5);
    // The mouth is flipped about its own origin and only then moved to the chin; the other way
    // round a sad mouth would land on the forehead. Its corners end at -17.2 when laughing and at
    // -38.8 when sad.
    canvas.fill(moved(scaled(path("-23,12 ~0,0 23,12 ~0,-38 -23,12"), 1, mood * 0.9), {0, -28}), plum);
}

// The strings go first, so that the crossbar at 90 hides their upper ends at 92.
void lyre(Canvas& canvas, const Args&)
{
    for (const double x : {-12, 0, 12})
        rod(canvas, {{x, 20}, {x, 92}}, 1.5, ivory);
    rod(canvas, {{-32, 90}, {32, 90}}, 6, gold);
    rod(canvas, symmetric(path("0,16 ~50,18 ~42,62 ~14,92 ~30,118 42,104")), 10, gold);
    solid(canvas, symmetric(path("28,0 ~10,6 12,18")), gold, 4);
}

// Stone and water alternate from back to front, because a bowl has to cover the ends of the jets
// that fall into it. The upper jets end at its rim at 130, the lower ones at 50, in the pool.
void fountain(Canvas& canvas, const Args&)
{
    const Color spray = 0x8fe4fa;
    solid(canvas, symmetric(path("26,40 ~6,70 ~22,110 6,170")), limestone);
    for (const double side : {-1, 1}) {
        rod(canvas, scaled(path("0,166 ~10,232 ~44,206 46,130"), side, 1), 8, spray);
        rod(canvas, scaled(path("58,126 ~90,124 92,50"), side, 1), 9, spray);
    }
    solid(canvas, symmetric(path("0,96 ~54,96 66,130")), limestone);
    rod(canvas, {{-66, 130}, {66, 130}}, 8, limestone);
    // The pool spans 40 to 72. The basin comes after it and hides the part below the rim, so only
    // the far half of the water shows.
    solid(canvas, oval({0, 56}, 114, 16), spray, 4);
    solid(canvas, symmetric(path("96,0 ~124,14 120,48")), limestone);
    // The seven grooves lean outward with the basin's flare: the one at 84 runs from 77.3 at the
    // foot to 90.7 at the top, and the middle one stays upright.
    for (double x = -84; x <= 84; x += 28)
        canvas.line({{x * 0.92, 10}, {x * 1.08, 36}}, limestone.shaded(0.3), 4);
    rod(canvas, {{-122, 48}, {122, 48}}, 11, limestone);
}

/// A clipped tree in an urn.
void topiary(Canvas& canvas, const Args& args)
{
    // The stem goes first, because both bushes and the urn cover parts of it.
    rod(canvas, {{0, 40}, {0, 130}}, 7, oak);
    // The text of `bears` is added to the lower bush's description as further words; the upper
    // bush ignores it. The lower one reaches 72 + 84 = 156, so the upper one at 150 overlaps it
    // and leaves no gap.
    args.draw(canvas, fmt::format("bush at=0,72 w=92 h=84 {}", args.word("bears", "")));
    args.draw(canvas, "bush at=0,150 w=62 h=58");
    const Color color = args.color("color", "copper");
    solid(canvas, symmetric(path("22,0 12,10 ~32,18 30,48")), color, 4.5);
    solid(canvas, slab({0, 44}, 72, 13, 5), color, 4);
}

void palm(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 200), lean = args.number("lean", 0);
    const Vec heart{lean, height};
    // The trunk is a stack of flaring pieces along a curve that rises straight and then bends
    // towards `lean`. They are 28 tall but 24 apart, so a piece overlaps the one below it by 4.
    for (const Vec ring : spaced(path({{0, 0}, {0, height * 0.6, pull}, {lean, height - 24}}), 24))
        solid(canvas, moved(symmetric({{11, 0}, {17, 28}}), ring), varied(canvas, 0xbf8348), 4);
    for (const double angle : {-24, 10, 46})
        for (const double side : {-1, 1})
            canvas.placed(heart, side * angle, {side, 1}, [&] {
                solid(canvas, path("0,0 ~56,70 130,-14 102,-2 96,-18 78,6 68,-12 52,10 42,-8 28,8 0,-6"),
                      varied(canvas, leafGreen, 0.2), 4);
                canvas.line(path("6,4 ~58,44 112,2"), leafGreen.shaded(0.45), 2.5);
            });
    // The nuts come last to hide the place where the six fronds meet.
    for (const double x : {-12, 12})
        ball(canvas, heart + Vec{x, -10}, 13, oak);
}

/// The head of a hothouse flower, around the origin.
void bloom(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "pink");
    // The first pair fixes the type for both, so its size has to be written 1.0: as a whole number
    // it would cut 0.66 to 0.
    for (const auto& [size, tint] : {std::pair{1.0, color}, {0.66, color.lit(0.45)}})
        for (int petal = 0; petal < 7; ++petal)
            canvas.placed({}, (petal + size * 1.5) * 360 / 7, {size, size}, [&] {
                solid(canvas, symmetric(path("0,0 ~42,48 ~16,76 0,86")), tint, 4);
                canvas.line({{0, 20}, {0, 64}}, color.shaded(0.3), 3);
            });
    ball(canvas, {}, 20, gold);
}

/// A wooden princess on strings.
void puppet(Canvas& canvas, const Args& args)
{
    constexpr Color skin{0xffdcb8};
    // Strings and arms go first, so that the dress hides the shoulders. A string leans inward to
    // 0.4 of the hand's distance: the hand at -46 hangs from -18.4, at a height of 260.
    for (const Vec hand : {Vec{-46, 118}, {44, 78}}) {
        canvas.line({hand, {hand.x * 0.4, 260}}, ivory.faded(0.8), 2);
        rod(canvas, {{hand.x * 0.2, 92}, hand}, 7, skin);
    }
    // The hair lies behind the head and has to be painted before it; the crown at the end covers
    // the hair's top.
    solid(canvas, symmetric(path("0,82 ~38,80 ~34,146 0,146")), gold, 4);
    solid(canvas, symmetric(path("0,0 ~30,-2 52,8 ~44,62 11,70 15,100")), args.kit.color("pink"), 4);
    canvas.line(path("-42,30 ~-22,8 0,30 ~22,8 42,30"), ivory, 5);
    solid(canvas, circle({0, 117}, 20), skin, 3.5);
    eyes(canvas, {0, 119}, 16, 3);
    canvas.line(path("-6,109 ~0,103 6,109"), scarlet, 2.5);
    solid(canvas, symmetric(path("14,138 20,160 8,151 0,165")), gold, 3);
}

} // namespace

void addMonuments(Kit& kit)
{
    // One table needs one signature, so the lion, crown, lyre and fountain accept arguments too,
    // but leave them unnamed because they read none.
    kit.elements.insert({{"statue", statue},
                         {"lion", lion},
                         {"horse", horse},
                         {"crown", crown},
                         {"shield", shield},
                         {"mask", mask},
                         {"lyre", lyre},
                         {"fountain", fountain},
                         {"topiary", topiary},
                         {"palm", palm},
                         {"bloom", bloom},
                         {"puppet", puppet}});
}

} // namespace bake::houses
