/// What the elves build: traceried windows, vine railings, rope bridges and lamps.

#include "bake/houses/elves/elves.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

/// A stem that branches into curls, as the bars of a window or the hinges of a door.
std::vector<Outline> tracery(double width, double height)
{
    // The lines use the frame of the opening, with the origin at the middle of its foot, and are
    // returned unpainted so that callers choose bars or rods.
    const Outline branch = path({{0, height * 0.42}, {0, height * 0.62, pull}, {width * 0.42, height * 0.84}});
    const Outline bud = path({{0, height * 0.08}, {0, height * 0.36, pull}, {width * 0.2, height * 0.44}});
    // In an opening of 70 or less there is no room for a spiral, so the shoot runs straight on to
    // the side. Above that it curls with the clock, at a radius of 9.9 for a width of 76.
    // Mirroring the finished shoot turns the curl the other way on the left.
    const Outline shoot = width > 70 ? curled(bud, -width * 0.13) : joined(bud, {{width / 2, height * 0.52}});
    return {branch, shoot, scaled(branch, -1, 1), scaled(shoot, -1, 1), {{0, 0}, {0, height}}};
}

/// A leaf-shaped window.
void casement(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 76), height = args.number("h", width * 1.65);
    const std::string shape = args.word("shape", "leaf"), frame = args.word("frame", "honey");
    // The window is drawn first, with its glass, and the bars go on top. Shape and size must be
    // the same here and in opening(), or the clip would not match the window.
    args.draw(canvas,
              fmt::format("window w={} h={} shape={} frame={} glass={} panes=1,1 {}", width, height, shape, frame,
                          args.word("glass", "lamp"), args.has("flowers") ? "flowers=" + args.word("flowers") : ""));
    canvas.clipped(opening(shape, width, height), [&] {
        for (const Outline& bar : tracery(width, height))
            canvas.line(bar, oak.shaded(0.1), 3.6);
    });
}

/// A door with a gilt tree on it.
void portal(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 130), height = args.number("h", width * 1.7);
    // Both the name and the value of the last argument are chosen here: `stones` wins when
    // present, otherwise `frame` is passed on, with honey as its default.
    args.draw(canvas,
              fmt::format("archway w={} h={} shape=pointed {}={}", width, height,
                          args.has("stones") ? "stones" : "frame", args.word("stones", args.word("frame", "honey"))));
    const Outline outline = opening("pointed", width, height);
    surface(canvas, outline, args.kit.finish("planks", args.color("color", "teal"), 0.6), Form::flat, [&] {
        for (const Outline& bar : tracery(width, height))
            rod(canvas, bar, 6, gold);
    });
    // The knobs come after the surface so that they lie on top of the gilt tree.
    for (const double side : {-1, 1})
        ball(canvas, {side * 13, height * 0.5}, 7, gold);
}

/// A round window of coloured petals, around the origin.
void rosette(Canvas& canvas, const Args& args)
{
    const double radius = args.number("w", 130) / 2;
    const Color color = args.color("color", "rose"), frame = args.color("frame", "gold");
    canvas.shadow(circle({}, radius), 8);
    solid(canvas, circle({}, radius), frame);
    solid(canvas, circle({}, radius - 11), args.color("glass", "moonlight"), 4);
    // Eight petals run from the centre to the inner side of the frame, which is 11 wide. The ball
    // drawn afterwards covers the point where they all begin.
    for (int angle = 0; angle < 360; angle += 45)
        blade(canvas, {{}, polar(radius - 11, angle)}, {radius * 0.38, lamplight, color, 0.62, false});
    ball(canvas, {}, radius * 0.17, frame);
}

/// A round platform with a railing of woven vines.
void gallery(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 58);
    // Without `bars` the vines take the colour of the rails.
    const Color color = args.color("color", "honey"), bars = args.color("bars", args.word("color", "honey"));
    // Lifts a point by the square of its distance from the middle, so the rails, feet and tops
    // that pass through here share one curve.
    const auto rim = [&](double x, double y) { return Vec{x, y + x * x / half * bow * 0.6}; };
    const int bays = std::max(3, int(half / 22));
    // Spaces the posts as if evenly set around a drum, so they crowd toward the sides. At a width
    // of 240 there are five bays and the posts are about 34, 53, 59, 53 and 34 apart. The
    // parameter is a double because the tops ask for half bays.
    const auto post = [&](double bay) { return half * 0.97 * std::sin((2 * bay / bays - 1) * 1.2) / std::sin(1.2); };
    for (int bay = 0; bay < bays; ++bay) {
        const Vec top = rim(post(bay + 0.5), height);
        // Two vines rise from the ends of the bay and meet above its middle. Neighbouring bays
        // share a foot, which gives the woven look.
        for (const int end : {bay, bay + 1}) {
            const Vec foot = rim(post(end), 0);
            rod(canvas, path({{foot.x, foot.y}, {foot.x, foot.y + height * 0.65, pull}, {top.x, top.y}}), 4.5, bars);
        }
    }
    // The rails follow the vines to cover their ends: first the handrail, then the thick floor
    // just below zero.
    for (const auto& [y, thickness] : {std::pair{height, 9.0}, {-4.0, 22.0}}) {
        // A straight line of two points could not bend, so it is resampled before rim() moves the
        // points.
        Outline rail = spaced({{-half, y}, {half, y}}, 12);
        for (Vec& point : rail)
            point = rim(point.x, point.y);
        canvas.shadow(ribbon(rail, thickness, thickness), thickness * 0.7);
        rod(canvas, rail, thickness, color);
    }
    for (const double x : {-half, half}) {
        rod(canvas, {rim(x, 0), rim(x, height + 10)}, 9, color);
        ball(canvas, rim(x, height + 16), 10, gold);
    }
}

/// Planks along a path under a rope rail: a bridge where it is level, a stair where it climbs.
void walkway(Canvas& canvas, const Args& args)
{
    const Outline line = args.points("path"), treads = spaced(line, 31);
    const Color color = args.color("color", "honey"), rope = args.color("rail", "birch");
    const Vec up{0, args.number("h", 68)};
    rod(canvas, moved(line, {0, -10}), 11, color.shaded(0.3));
    for (std::size_t i = 0; i < treads.size(); ++i) {
        // Every second tread carries a post, drawn before its plank so that the plank hides the
        // foot.
        if (i % 2 == 0)
            rod(canvas, {treads[i], treads[i] + up}, 4.5, rope);
        // At the default width of 34 and a spacing of 31, level treads overlap by about 3 units.
        const Outline tread = slab(treads[i] - Vec{0, 8}, args.number("w", 34), 19, 6);
        canvas.shadow(tread, 8);
        solid(canvas, tread, varied(canvas, color), 4);
    }
    // The same `up` lifts the posts and the rope, so the rope passes over the tops of the posts
    // and has to come last.
    rod(canvas, moved(line, up), 7, rope);
}

/// A shining bud under a calyx; it hangs from the origin.
void lamp(Canvas& canvas, const Args& args)
{
    const double cord = args.number("cord", 20);
    const Color color = args.color("color", "lamp");
    rod(canvas, {{0, 0}, {0, -cord}}, 2.5, gold);
    // Inside, the origin is the end of the cord, so its length moves the whole bud without
    // changing it.
    canvas.placed({0, -cord}, [&] {
        const Outline bud = symmetric(path("6,0 ~42,-30 ~8,-58 0,-72"));
        glow(canvas, {0, -34}, 60, color);
        canvas.fill(bud, Ink::radial({0, -32}, 34, {{0.15, 0xffffff}, {0.6, color.lit(0.25)}, {1, color}}));
        for (const double side : {-1, 1})
            canvas.line(path({{0, 0}, {side * 22, -30, pull}, {0, -68}}), color.shaded(0.2).faded(0.6), 2);
        canvas.edge(bud, 4);
        // The calyx goes over the finished bud, with the middle leaf last and in front.
        for (const double angle : {-145, -35, -90})
            leaf(canvas, {0, 4}, angle, 25, leafGreen);
    });
}

/// A crook that leans to the right and carries a lamp.
void lamppost(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 240);
    const Outline crook =
        path({{0, 0}, {14, height * 0.4, pull}, {-22, height, pull}, {58, height + 10, pull}, {60, height - 30}});
    for (const double side : {-1, 1})
        blade(canvas, path({{0, 0}, {side * 8, 50, pull}, {side * 40, 84}}), {26, leafGreen, 0xb5e04e});
    rod(canvas, crook, 9, args.color("stem", "jade"));
    // The lamp hangs from 2 units above the end of the crook, so its short cord overlaps the rod.
    // At a height of 240 that is 212, and the bud reaches from 208 down to 136.
    args.draw(canvas, fmt::format("lamp at=60,{} cord=4 color={}", height - 28, args.word("color", "lamp")));
}

/// A string of little lights.
void garland(Canvas& canvas, const Args& args)
{
    constexpr Color colors[] = {0xffd45e, 0xff9cc4, 0x9cf0ff};
    const Outline cord = args.points("path"), knots = spaced(cord, 40);
    rod(canvas, cord, 2, gold);
    // The two ends of the cord carry no light. Writing the bound as i + 1 also keeps an empty list
    // from wrapping around the unsigned size.
    for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
        glow(canvas, knots[i] - Vec{0, 12}, 30, colors[i % 3]);
        ball(canvas, knots[i] - Vec{0, 12}, 10, colors[i % 3].lit(0.25));
    }
}

} // namespace

void addJoinery(Kit& kit)
{
    kit.elements.insert({{"casement", casement},
                         {"portal", portal},
                         {"rosette", rosette},
                         {"gallery", gallery},
                         {"walkway", walkway},
                         {"lamp", lamp},
                         {"lamppost", lamppost},
                         {"garland", garland}});
}

} // namespace bake::houses
