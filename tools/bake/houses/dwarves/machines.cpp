/// The engineers' work: gears, pipes, girders, chains and carts.

#include "bake/houses/dwarves/dwarves.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

void gear(Canvas& canvas, const Args& args)
{
    // `root` is the radius between the teeth, 54.3 for the default width of 140, where the gear
    // has 6 + 5 = 11 teeth. The fixed 8 outweighs everything on tiny gears: the width must be
    // above 18 for the root to stay positive.
    const double radius = args.number("w", 140) / 2, root = radius - 8 - radius * 0.11;
    const Color color = args.color("color", "brass");
    const int teeth = 6 + int(radius / 14);
    Outline outline;
    // Four points make a tooth, with phases as shares of its turn: it rises until 0.12, stays
    // level until 0.46, falls until 0.58, and the rest is the gap before the next.
    for (int i = 0; i < teeth; ++i)
        for (const auto& [phase, reach] : {std::pair{0.0, root}, {0.12, radius}, {0.46, radius}, {0.58, root}})
            outline.push_back(polar(reach, (i + phase) * 360 / teeth));
    canvas.shadow(outline, 10);
    solid(canvas, outline, color, 6);
    canvas.stroke(circle({}, root * 0.86), color.shaded(0.25), 3);
    for (int i = 0; i < 6; ++i) {
        // The outer arc runs forwards and the inner one backwards, so that the joined outline goes
        // once around the hole without crossing itself. The spokes left between holes are 18
        // degrees wide at the rim and 32 at the hub.
        const Outline gap = joined(arc({}, root * 0.74, root * 0.74, i * 60, i * 60 + 42),
                                   arc({}, root * 0.36, root * 0.36, i * 60 + 35, i * 60 + 7));
        canvas.fill(gap, color.shaded(0.7));
        canvas.edge(gap, 3);
    }
    ball(canvas, {}, root * 0.2, steel);
}

/// Runs between the corners of a path, with an elbow at each and a flange on every stretch.
void pipe(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 32);
    const Outline corners = args.points("path");
    std::vector<Knot> knots;
    std::vector<Outline> flanges;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec along = unit(corners[i] - corners[i - 1]);
        // Each stretch starts and stops one width short of its corners, which leaves room for the
        // elbows. Stretches should therefore be longer than two widths, 64 by default, or the two
        // ends change places.
        const Vec from = corners[i - 1] + along * width, to = corners[i] - along * width;
        knots.insert(knots.end(), {{corners[i - 1].x, corners[i - 1].y, pull}, {from.x, from.y}, {to.x, to.y}});
        // Flanges are spaced between those shortened ends, so none lands on the bend itself. They
        // stand out 8 on each side of the pipe.
        for (const Vec at : spaced({from, to}, 150))
            flanges.push_back(ribbon({at - along * 7, at + along * 7}, width + 16, width + 16));
    }
    // The loop adds only the start of each stretch, so the last corner is added here, without
    // `pull`, as the pipe's end. The path must not be empty.
    knots.push_back({corners.back().x, corners.back().y});
    canvas.shadow(ribbon(path(knots), width, width), 10);
    rod(canvas, path(knots), width, args.color("color", "bronze"));
    for (const Outline& flange : flanges)
        solid(canvas, rounded(flange, 4), brass, 4);
}

void gauge(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 80) / 2, dial = radius * 0.56;
    canvas.shadow(circle({}, radius), 8);
    solid(canvas, circle({}, radius), gold);
    solid(canvas, circle({}, radius * 0.78), 0xfff8e8, 3);
    // Three arcs of 64 degrees with gaps of 16: green from 138 to 202 at the left, gold from 58 to
    // 122 at the top, and red from -22 to 42 at the right. The needle's fixed angle of 40 is just
    // inside the red.
    for (const auto& [from, color] : {std::pair{130, Color(0x4cb858)}, {50, gold}, {-30, Color(0xe5483c)}})
        canvas.line(arc({}, dial, dial, from + 8, from + 72), color, radius * 0.17);
    canvas.fill(ribbon({{}, polar(dial * 1.15, 40)}, radius * 0.17, 1), plum);
    canvas.fill(circle({}, radius * 0.14), plum);
}

/// A riveted strip of metal along a path.
void strap(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 26);
    const Color color = args.color("color", "brass");
    const Outline line = args.points("path"), studs = spaced(line, width * 0.7), outline = ribbon(line, width, width);
    canvas.shadow(outline, 7);
    solid(canvas, outline, color);
    // Starts at the second point, stops before the last and takes every other one, so the ends
    // stay bare and the rivets are about 1.4 widths apart. Writing i + 1 < size() rather than
    // subtracting from the unsigned size also keeps an empty list from wrapping round.
    for (std::size_t i = 1; i + 1 < studs.size(); i += 2)
        rivet(canvas, studs[i], 2 + width / 10, color);
}

void truss(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 70);
    const Color color = args.color("color", "red");
    // The step along the path equals the width, so the bays come out about square and the braces
    // cross at right angles on a straight run.
    const Outline line = spaced(args.points("path"), width);
    const Outline left = offset(line, -width / 2), right = offset(line, width / 2);
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The darker brace is drawn first and passes behind the other. The chords follow, covering
        // the ends of both. The indices assume that offset() gives one point for each point of the
        // line.
        rod(canvas, {left[i - 1], right[i]}, 8, color.shaded(0.2));
        rod(canvas, {right[i - 1], left[i]}, 8, color);
    }
    for (const Outline& chord : {left, right}) {
        solid(canvas, ribbon(chord, 20, 20), color);
        for (const Vec joint : chord)
            rivet(canvas, joint, 4.5, gold);
    }
}

void chain(Canvas& canvas, const Args& args)
{
    const Outline links = spaced(args.points("path"), 20);
    // Only even points carry a ring, about 40 apart. The bars of the next loop join them as links
    // seen from the side: from 0.2 to 0.8 of the way, they start 8 from a ring's centre and so
    // overlap the ring.
    for (std::size_t i = 0; i < links.size(); i += 2)
        rod(canvas, arc(links[i], 10, 12, 0, 360), 5, steel);
    for (std::size_t i = 2; i < links.size(); i += 2)
        rod(canvas, {mix(links[i - 2], links[i], 0.2), mix(links[i - 2], links[i], 0.8)}, 6, steel);
}

/// A smokestack of riveted plates, with a flared mouth.
void stack(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 80), height = args.number("h", 260), half = width * 0.42;
    // Smoke goes first, from 4 below the top, so that the mouth drawn later hides where it begins.
    // The default width of 80 gives it a scale of 1.
    if (args.has("smoke"))
        args.draw(canvas, fmt::format("smoke at=0,{} scale={}", height - 4, 0.6 + width / 200));
    // The tower stops 30 below the full height, and the flared mouth starts 56 below it, so the
    // mouth hides the tower's upper edge.
    args.draw(canvas, fmt::format("tower w={} top={} h={} of=plates:{}:0.6", width, half * 2, height - 30,
                                  args.word("color", "basalt")));
    const Finish metal = args.kit.finish("plain", brass);
    surface(canvas, lathed({{half + 4, height - 56}, {half + 24, height - 16}, {half + 20, height}}), metal,
            Form::round);
    surface(canvas, lathed({{half + 11, height * 0.45}, {half + 11, height * 0.45 + 18}}), metal, Form::round);
}

void cart(Canvas& canvas, const Args& args)
{
    // The load goes in before the body, whose front hides its base: coins lie at 100 while the rim
    // is at 108. The value of `crystals` is their colour, not just a switch.
    if (args.has("crystals"))
        args.draw(canvas, "crystals at=-26,84 h=100 w=36 repeat=2 step=54,-12 color=" + args.word("crystals"));
    else
        args.draw(canvas, "coins at=0,100 w=150 h=62");
    surface(canvas, symmetric({{62, 30}, {80, 108}}), args.kit.finish("plates", args.color("color", "teal"), 0.55));
    // Runs along the rim, over the line where load and body meet.
    args.draw(canvas, R"(strap path="-88,108 88,108" w=19 color=steel)");
    args.draw(canvas, R"(beam path="-96,3 96,3" w=12 color=umber)");
    for (const double x : {-40, 40}) {
        solid(canvas, circle({x, 32}, 24), iron.lit(0.15));
        ball(canvas, {x, 32}, 10, gold);
    }
}

/// A screw that stands on the origin and narrows to a point.
void drill(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h");
    const Finish metal = args.kit.finish("plain", args.color("color", "steel"));
    surface(canvas, symmetric({{half * 0.9, 0}, {2, height}}), metal, Form::round);
    // A thread climbs 36 and the next starts 46 above the last. Stopping 60 short of the tip keeps
    // its upper end more than 24 below it, so `reach` stays positive. A height of 200 gives
    // threads at 14, 60 and 106.
    for (double y = 14; y < height - 60; y += 46) {
        // Half the width of a cone that closes at the full height. The body starts at only 0.9 of
        // it, so the threads stand out from the metal, most of all at the bottom.
        const auto reach = [&](double at) { return half * (1 - at / height); };
        rod(canvas, path({{-reach(y), y}, {0, y - 4, pull}, {reach(y + 36), y + 36}}), 15, metal.color.lit(0.25));
    }
}

/// A gasbag of striped gores, around the origin.
void balloon(Canvas& canvas, const Args& args)
{
    const double rx = args.number("w") / 2, ry = args.number("h") / 2;
    const Outline hull = oval({}, rx, ry);
    canvas.clipped(hull, [&] {
        int gore = 0;
        // The ovals share one width and lose height, so they meet at the two ends like gores. They
        // must go from the largest to the smallest, as each covers the middle of the one before.
        for (const double girth : {1.0, 0.86, 0.6, 0.22}) {
            canvas.fill(oval({}, rx, ry * girth), gore++ % 2 ? args.kit.color("ivory") : args.kit.color("red"));
            canvas.stroke(oval({}, rx, ry * girth), shade.faded(0.45), 3);
        }
        // One wash over all the stripes makes them a single round body: light near the top, clear
        // at 0.45 of the way down and dark at the bottom.
        canvas.fill(
            hull,
            {{0, ry},
             {0, -ry},
             {{0, sunlight.faded(0.1)}, {0.2, sunlight.faded(0.42)}, {0.45, shade.faded(0)}, {1, shade.faded(0.5)}}});
    });
    // Drawn outside the clip, so that the outer half of the line is not cut away.
    canvas.edge(hull, 7);
}

} // namespace

void addMachines(Kit& kit)
{
    // Some of these names also occur inside drawing strings, as `strap` does in the cart and in
    // the dwarves' braid. A rename has to be carried through there too, since the compiler does
    // not look into the strings.
    kit.elements.insert({{"gear", gear},
                         {"pipe", pipe},
                         {"gauge", gauge},
                         {"strap", strap},
                         {"truss", truss},
                         {"chain", chain},
                         {"stack", stack},
                         {"cart", cart},
                         {"drill", drill},
                         {"balloon", balloon}});
}

} // namespace bake::houses
