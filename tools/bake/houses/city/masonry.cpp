/// What the city's masons, glaziers and smiths put on a front.

#include "bake/houses/city/city.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

// The order matters: the rose alternates the first two colours, and the lancet keeps the first for
// its odd rows and picks from the other four for the even ones.
constexpr Color stainedGlass[] = {0x3f8fe8, 0xf0506e, 0xffd04a, 0x46c8a8, 0x9a62e0};

// A disc with a spiral line on it. The line makes one and a half turns and ends at 540 / 700, or
// 0.77, of the radius, so it stays inside the disc.
void volute(Canvas& canvas, Vec centre, double radius, Color color)
{
    solid(canvas, circle(centre, radius), color);
    Outline coil;
    for (double angle = 0; angle < 560; angle += 20)
        coil.push_back(centre + polar(radius * angle / 700, angle));
    canvas.line(coil, color.shaded(0.5), 3);
}

/// A gable that climbs in `steps`, each with its capstone.
void stepgable(Canvas& canvas, const Args& args)
{
    const int steps = args.count("steps", 4);
    // Taking 0.1 off the count leaves a flat top 1.8 treads wide. With w = 390 and 4 steps the
    // tread is 195 / 3.9 = 50, and the half widths going up are 195, 145, 95 and 45. `steps` has
    // to be at least 1.
    const double half = args.number("w") / 2, rise = args.number("h") / steps, tread = half / (steps - 0.1);
    Outline side;
    for (int step = 0; step < steps; ++step)
        side = joined(side, {{half - step * tread, step * rise}, {half - step * tread, (step + 1) * rise}});
    canvas.shadow(symmetric(side), 18);
    surface(canvas, symmetric(side), args.finish("of", "brick"));
    for (int step = 1; step < steps; ++step)
        for (const double sign : {-1, 1}) {
            // The stone sits on the ledge between two steps and hangs over it. For the first step
            // of that gable its middle is 195 - 0.45 * 50 = 172.5 and its width 66, so it spans
            // 139.5 to 205.5 over a ledge from 145 to 195. It starts 8 below the ledge to hide the
            // joint.
            const Vec foot{sign * (half - (step - 0.55) * tread), step * rise - 8};
            solid(canvas, slab(foot, tread + 16, 20, 6), limestone);
            if (args.has("balls"))
                ball(canvas, foot + Vec{sign * 6, 31}, 13, args.color("balls", "gold"));
        }
    solid(canvas, slab({0, steps * rise - 8}, tread * 1.8 + 26, 22, 6), limestone);
}

/// A curved gable with a stone coping that ends in scrolls.
void scrollgable(Canvas& canvas, const Args& args)
{
    // Right halves in hundredths of the half width and of the height. A new shape has to start at
    // 100,0 and end at 0,100, so that the mirrored halves meet at the peak.
    const Named<std::string_view> sides{{"bell", "100,0 100,8 ~58,12 ~60,62 ~44,100 0,100"},
                                        {"tiered", "100,0 ~104,32 70,36 70,44 ~42,46 38,76 46,76 ~30,100 0,100"},
                                        {"bow", "100,0 100,16 ~76,16 ~56,100 0,100"}};
    const double half = args.number("w") / 2, height = args.number("h");
    // With w = 300 and h = 200 the factors are 1.5 and 2, so the point 70,36 of `tiered` lands at
    // 105,72.
    const Outline side = scaled(path(lookUp(sides, args.word("shape", "bell"), "gable")), half / 100, height / 100);
    const Color trim = args.color("trim", "limestone");
    canvas.shadow(symmetric(side), 18);
    // The coping's shade follows the same outline, moved 4 right and 12 down. It belongs to the
    // wall's surface and so has to be painted before the coping itself.
    surface(canvas, symmetric(side), args.finish("of", "brick"), Form::flat, [&] {
        canvas.line(moved(symmetric(side), {4, -12}), shade.faded(0.2), 20);
    });
    rod(canvas, symmetric(side), 15, trim);
    // The scrolls grow slowly with the gable: w = 300 gives 12 + 150 * 0.07 = 22.5. Their centres
    // are one radius up, so they stand on the base line, and they reach half a radius past the
    // wall.
    const double radius = 12 + half * 0.07;
    for (const double sign : {-1, 1})
        volute(canvas, {sign * (half - radius * 0.5), radius}, radius, trim);
}

/// A bay window that hangs on a wall, its sill at the origin.
void oriel(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 170), height = args.number("h", 150), half = width / 2;
    const std::string color = args.word("color", "limestone");
    // The bracket under the bay narrows to a point 0.8 half widths below the origin, at -68 for
    // the default width. The tower starts at -6 and covers the bracket's upper edge.
    const Outline corbel = symmetric(path({{0, -half * 0.8}, {half * 0.3, -16, pull}, {half, 0}}));
    canvas.shadow(corbel, 16);
    solid(canvas, corbel, args.kit.color(color));
    ball(canvas, {0, -half * 0.8}, 11, gold);
    args.draw(canvas, fmt::format("tower at=0,-6 w={} h={} of=plain:{}", width, height, color));
    // The height is divided by 0.7 to undo `scale=0.7`: a bay 150 high asks for 140 and shows 98.
    // The width is not, so it comes out at 0.7 of the number given. The outer windows sit 5 higher
    // than the middle one.
    for (const double side : {-1, 1, 0})
        args.draw(canvas, fmt::format("window at={},{} w={} h={} panes={},2 scale=0.7 frame={} bars=umber",
                                      side * width * 0.33, 26 + std::abs(side) * 5, width * (side ? 0.24 : 0.44),
                                      (height - 52) / 0.7, side ? 1 : 2, color));
    args.draw(canvas, fmt::format("band at=0,-12 w={} h=16 round color={}", width + 14, color));
    // The `roof` word goes into `of=` as it stands, so it has to be a complete finish and not just
    // a colour.
    args.draw(canvas, fmt::format("cap at=0,{} w={} h={} shape=ogee of={} depth=10 eave={}", height - 10, width + 30,
                                  width * 0.52, args.word("roof", "copper::0.7"), color));
}

/// A row of lit arches between columns.
void arcade(Canvas& canvas, const Args& args)
{
    const int bays = args.count("bays", 3);
    const double width = args.number("w"), height = args.number("h"), pitch = width / bays;
    const std::string color = args.word("color", "limestone");
    // The first arch is centred in the leftmost bay: with w = 600 and 3 bays the pitch is 200 and
    // the middles are -200, 0 and 200. The stone colour becomes the frame, while `inside` becomes
    // `color`. The fields are numbered, so a new argument in the middle shifts those after it.
    args.draw(canvas, fmt::format("archway at={0},0 w={1} h={2} repeat={3} step={4},0 shape={5} frame={6} thick=11 "
                                  "color={7} glow=lamp",
                                  (pitch - width) / 2, pitch - 24, height, bays, pitch, args.word("shape", "arch"),
                                  color, args.word("inside", "orange")));
    // One column more than there are bays, from edge to edge. At scale 0.7 a column is 21 wide,
    // which fits the 24 left between two arches. Its height is divided by the same 0.7, so it ends
    // 0.42 of a pitch below the top.
    args.draw(canvas, fmt::format("column at={},0 w=30 h={} scale=0.7 repeat={} step={},0 color={}", -width / 2,
                                  (height - pitch * 0.42) / 0.7, bays + 1, pitch, color));
}

/// An open lantern under a little dome.
void cupola(Canvas& canvas, const Args& args)
{
    // Without `peak` the dome is as high as the lantern is wide, so a wider cupola also gets a
    // taller roof.
    const double width = args.number("w", 110), height = args.number("h", 100), peak = args.number("peak", width);
    const std::string color = args.word("color", "limestone");
    args.draw(canvas, fmt::format("tower w={} h={} of=plain:{}", width, height, color));
    for (const double side : {-1, 1, 0})
        args.draw(canvas,
                  fmt::format("archway at={},{} w={} h={} thick=1 frame={} color=straw glow=lamp", side * width * 0.33,
                              22 + std::abs(side) * 4, width * (side ? 0.15 : 0.28), height - 42, color));
    args.draw(canvas, fmt::format("band at=0,-6 w={} h=16 round color={}", width + 20, color));
    args.draw(canvas, fmt::format("cap at=0,{} w={} h={} shape={} of={} depth=10", height - 4, width + 36, peak,
                                  args.word("shape", "ogee"), args.word("roof", "copper::0.7")));
    // Drawn last because it hides the seam: the cap starts at height - 4, and this band covers
    // height - 10 to height + 3.
    args.draw(canvas, fmt::format("band at=0,{} w={} h=13 round color={} depth=5", height - 10, width + 36, color));
}

/// A stone needle with buds along its sides.
void pinnacle(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 150), shoulder = height * 0.36;
    const Color color = args.color("color", "limestone");
    // The buds come before the needle, which then covers their inner sides. With h = 150 the
    // middle bud is at x = 14, y = 102, where the needle's edge is at 11.5, so a bud of radius 7
    // sticks out by 9.5.
    for (const double side : {-1, 1})
        for (const double up : {0.25, 0.5, 0.72})
            solid(canvas, circle(mix(Vec{side * 24, shoulder}, {side * 4, height}, up), 7), color, 3.5);
    solid(canvas, symmetric({{18, 0}, {18, shoulder}, {21, shoulder}, {2, height}}), color);
    canvas.fill(moved(opening("pointed", 13, shoulder * 0.66), {0, 8}), color.shaded(0.5));
    solid(canvas, slab({0, shoulder - 4}, 50, 11, 4), color, 4);
    ball(canvas, {0, height}, 9, gold);
}

// Upright bars with gilt points, joined by two rails, with a ring in the gaps between them. The
// rails come last, so they run in front of the bars.
void railing(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 70);
    const Color color = args.color("color", "iron");
    const Outline feet = spaced({{-half, 0}, {half, 0}}, 28);
    // Starting at 1 keeps `i - 1` in range, and a railing with one foot or none simply gets no
    // rings. The ring's top ends 2 below the upper rail's middle.
    for (std::size_t i = 1; i < feet.size(); ++i)
        rod(canvas, arc(mix(feet[i - 1], feet[i], 0.5) + Vec{0, height * 0.7 - 13}, 11, 11, 0, 360), 3, color);
    for (const Vec foot : feet) {
        rod(canvas, {foot, foot + Vec{0, height - 8}}, 4, color);
        solid(canvas, moved(symmetric({{0, -15}, {7, -6}, {0, 9}}), foot + Vec{0, height}), gold, 3);
    }
    for (const double y : {4.0, height * 0.7})
        rod(canvas, {{-half - 4, y}, {half + 4, y}}, 5, color);
}

/// A round window of coloured petals, around the origin.
void rose(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 200) / 2;
    canvas.shadow(circle({}, radius), 10);
    solid(canvas, circle({}, radius), limestone, 6);
    solid(canvas, circle({}, radius * 0.86), 0x4a4aa8, 4);
    // The petals are drawn for a window of radius 100 and scaled to fit. Twelve is even, so the
    // two colours alternate all the way round without a clash where the ring closes.
    for (int i = 0; i < 12; ++i)
        canvas.placed({}, i * 30, {radius / 100, radius / 100}, [&] {
            const Outline petal = symmetric(path("5,20 ~20,58 ~14,72 0,83"));
            solid(canvas, petal, stainedGlass[i % 2].lit(0.2), 0);
            canvas.stroke(petal, limestone, 4);
            // A petal points to 90 degrees and the next one is 30 away, so 105 puts the lamp
            // midway between them.
            canvas.fill(circle(polar(77, 105), 5), lamplight);
        });
    solid(canvas, circle({}, radius * 0.27), limestone, 3);
    ball(canvas, {}, radius * 0.19, lamplight);
}

/// A pointed window of coloured glass.
void lancet(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 60), height = args.number("h", 170);
    args.draw(canvas, fmt::format("window w={} h={} shape=pointed frame=limestone", width, height));
    const Outline hole = opening("pointed", width, height);
    canvas.clipped(hole, [&] {
        // Even rows have panes at columns -2, 0 and 2, odd rows at -1 and 1, so the diamonds
        // interlock. With the default size the rows are 20 apart and run from 0 to 9, past the
        // top, and the clip trims them to the opening.
        for (int row = 0; row * width / 3 < height + width / 3; ++row)
            for (int column = -2 + row % 2; column <= 2; column += 2) {
                const Vec middle{column * width / 4, row * width / 3};
                const Outline pane = moved(symmetric({{0, -width / 3}, {width / 4, 0}, {0, width / 3}}), middle);
                // Odd rows are all the first colour. Even rows step through the other four: in row
                // 2 the middle pane gets 1 + 1 % 4 = 2 and the outer ones 1 + 3 % 4 = 4. Taking
                // the column without its sign keeps left and right alike.
                canvas.fill(pane, stainedGlass[row % 2 ? 0 : 1 + (row / 2 + std::abs(column)) % 4].lit(0.25));
                canvas.stroke(pane, plum, 2.4);
            }
    });
    canvas.edge(hole, 4);
}

/// A shop window whose shelves are stocked with the element it `shows`, in many colours.
void showcase(Canvas& canvas, const Args& args)
{
    constexpr const char* colors[] = {"pink", "teal", "violet", "red", "green", "blue", "orange"};
    const double width = args.number("w"), height = args.number("h", 170);
    const std::string frame = args.word("frame", "teal");
    args.draw(canvas, fmt::format("window w={} h={} shape=square panes=1,1 frame={}", width, height, frame));
    // A random start makes shop windows differ. The count runs on from the lower shelf to the
    // upper one, and the remainder of 7 keeps it inside the list.
    int item = canvas.random.below(7);
    for (const double y : {2.0, height / 2}) {
        // The row is inset by 40 at both ends, so `w` has to be more than 80 for it to run from
        // left to right.
        for (const Vec at : spaced({{40 - width / 2, y + 4}, {width / 2 - 40, y + 4}}, args.number("gap", 58)))
            args.draw(canvas, fmt::format("{} at={},{} color={}", args.word("shows"), at.x, at.y, colors[item++ % 7]));
        rod(canvas, {{-width / 2, y}, {width / 2, y}}, 5, args.kit.color(frame));
    }
}

/// A hem of half-round flaps that hangs from the origin.
void valance(Canvas& canvas, const Args& args)
{
    // With `round` the hem follows a parabola, x * x * bow / half, to match a bowed front. The
    // flap at the middle stays at 0, and the shift comes close to `bow * half` at the ends.
    const double half = args.number("w") / 2, curve = args.has("round") ? bow / half : 0;
    bool odd = false;
    // The ends are inset by 24, half a flap, so the outer flaps finish flush with the width.
    for (const Vec at : spaced({{24 - half, 0}, {half - 24, 0}}, 48)) {
        const Outline flap = moved(scaled(opening("arch", 48, 42), 1, -1), {at.x, at.x * at.x * curve});
        canvas.shadow(flap, 10);
        // The test flips `odd` as it reads it, so the first flap takes `color`, the second
        // `stripe`, and so on.
        solid(canvas, flap, (odd = !odd) ? args.color("color", "red") : args.color("stripe", "gold"), 4);
    }
}

/// A row of lamp bulbs or studs along a path.
void bulbs(Canvas& canvas, const Args& args)
{
    for (const Vec at : spaced(args.points("path"), args.number("gap", 36)))
        ball(canvas, at, args.number("w", 18) / 2, args.color("color", "#fff2a8"));
}

/// Stage curtains, drawn back to the sides of an arch.
void drapes(Canvas& canvas, const Args& args)
{
    const double width = args.number("w"), height = args.number("h");
    const Outline hole = opening("arch", width, height);
    canvas.clipped(hole, [&] {
        for (const double side : {-1, 1}) {
            // Measured in hundredths of the arch, whose edge is at 50; the cloth runs on to 60 and
            // the clip cuts it. Fold 0 reaches farthest in, to the middle at the top and to 35 at
            // the waist. Later folds start farther out and lie over it, so a strip of the earlier
            // one stays visible.
            for (double fold = 0; fold < 4; ++fold) {
                const double top = fold * 13, waist = 35 + fold * 4, hem = 29 + fold * 6;
                const Outline cloth =
                    path({{top, 100}, {top + 2, 50, pull}, {waist, 32}, {hem, 0}, {60, 0}, {60, 100}});
                solid(canvas, scaled(cloth, side * width / 100, height / 100), scarlet.shaded(int(fold) % 2 * 0.2), 3);
            }
            // The tieback crosses the waist at about 0.32 of the height and has to follow the
            // folds to lie over them.
            rod(canvas, {{side * width * 0.35, height * 0.31}, {side * width * 0.52, height * 0.35}}, 9, gold);
        }
    });
    canvas.edge(hole);
}

} // namespace

void addMasonry(Kit& kit)
{
    // Only the functions are stored here. Those that call `args.draw` look up names such as
    // `tower`, `window` and `archway` while drawing, so these need to be known by then.
    kit.elements.insert({{"stepgable", stepgable},
                         {"scrollgable", scrollgable},
                         {"oriel", oriel},
                         {"arcade", arcade},
                         {"cupola", cupola},
                         {"pinnacle", pinnacle},
                         {"railing", railing},
                         {"rose", rose},
                         {"lancet", lancet},
                         {"showcase", showcase},
                         {"valance", valance},
                         {"bulbs", bulbs},
                         {"drapes", drapes}});
    // The scroll takes a centre and a radius, unlike the other elements, so it needs this wrapper.
    // `w` is its diameter.
    kit.elements["volute"] = [](Canvas& canvas, const Args& args) {
        volute(canvas, {}, args.number("w", 50) / 2, args.color("color", "limestone"));
    };
}

} // namespace bake::houses
