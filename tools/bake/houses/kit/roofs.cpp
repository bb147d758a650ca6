/// Roofs, and what stands on them.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

#include <fmt/core.h>

namespace bake::houses {
namespace {

/// The right side of a roof, from the eave up to the ridge, which is `top` long.
Outline slopeOf(std::string_view shape, double width, double height, double top)
{
    // Slopes are drawn in a square of 100, from the eave to the ridge at x = 0. The order matters,
    // as callers take slope[0] for the eave.
    const Named<std::string_view> slopes{{"straight", "100,0 0,100"},
                                         {"swept", "100,0 ~36,36 0,100"},
                                         {"spire", "100,0 ~28,20 0,100"},
                                         {"plump", "94,0 ~106,6 ~84,44 ~46,98 0,100"},
                                         {"dome", "100,0 ~100,52 ~52,100 0,100"},
                                         {"onion", "70,0 ~108,14 ~98,50 ~12,70 0,100"},
                                         {"bell", "100,0 ~70,12 ~68,72 ~30,100 0,100"},
                                         {"pointed", "100,0 ~84,62 0,100"},
                                         {"ogee", "100,0 ~92,42 ~16,62 0,100"},
                                         {"mansard", "100,0 ~78,16 70,70 0,100"},
                                         {"gambrel", "100,0 66,64 0,100"}};
    // Spaced before scaling, so that the points depend on the shape and not on the roof's size.
    // gable() reads slope[3], and leaning() needs points between the ends to make a bend.
    const Outline slope = spaced(path(lookUp(slopes, shape, "shape of roof")), 2.5);
    // With width 300 and top 100, x = 100 lands on 100 + 50 = 150 at the eave and x = 0 on 50 at
    // the ridge. "onion" starts at 70, so its eave is narrower, at 120.
    return moved(scaled(slope, (width - top) / 200, height / 100), {top / 2, 0});
}

/// Bends a roof's top sideways.
Outline leaning(Outline outline, double lean, double height)
{
    // The cube keeps the foot still: a point at half the height moves by an eighth of `lean`, one
    // at the top by all of it. max() stops points below the eave, such as tufts of thatch, from
    // moving the other way.
    for (Vec& point : outline)
        point.x += lean * std::pow(std::max(0.0, point.y / height), 3);
    return outline;
}

// Compares addresses and not names, so the finish must point into this kit's own materials. roof()
// asks this for any finish, so the kit needs a "thatch" entry even if no roof uses it.
bool isThatch(const Args& args, const Finish& finish)
{
    return finish.material == &args.kit.materials.at("thatch");
}

Outline ragged(Canvas& canvas, const Outline& eave)
{
    Outline tufts = spaced(eave, 13);
    // Every second point drops, while the first and the last stay to meet the slopes: of 7 points,
    // 1, 3 and 5 move.
    for (std::size_t i = 1; i + 1 < tufts.size(); i += 2)
        tufts[i].y -= canvas.random.between(4, 15);
    return tufts;
}

/// A roof seen from its long side.
void roof(Canvas& canvas, const Args& args)
{
    const double width = args.number("w"), height = args.number("h"), top = args.number("top", width * 0.5);
    const double sag = args.number("sag", top * 0.04), lean = args.number("lean", 0);
    const Finish finish = args.finish("of", "shingles");
    const bool thatched = isThatch(args, finish);
    const Outline slope = slopeOf(args.word("shape", thatched ? "plump" : "swept"), width, height, top);
    const Outline ridge = path({{top / 2, height}, {0, height - 2 * sag, pull}, {-top / 2, height}});
    // Taken from the slope and not from `width`, since shapes such as "plump" start further in.
    const Outline eave{{-slope[0].x, 0}, slope[0]};
    // Goes round the roof once: right along the eave, up the right slope, left along the ridge and
    // down the mirrored slope. Each piece starts where the last one ended, hence the reversed().
    const Outline outline = leaning(
        joined(joined(thatched ? ragged(canvas, eave) : eave, slope), joined(ridge, reversed(scaled(slope, -1, 1)))),
        lean, height);
    canvas.shadow(outline, args.number("depth", 30));
    surface(canvas, outline, finish, Form::sloping);
    if (args.has("eave"))
        rod(canvas, eave, 14, args.color("eave", "oak"));
    // Sticks out by about 10 at either end: top 100 gives a factor of 1.2. max() avoids a division
    // by zero for a roof without a ridge, and the move by `lean` matches what leaning() does at
    // full height.
    if (args.has("ridge"))
        rod(canvas, moved(scaled(ridge, 1 + 20 / std::max(top, 1.0), 1), {lean, 0}), 24, args.color("ridge", "oak"));
}

/// The roof of a round tower.
void cap(Canvas& canvas, const Args& args)
{
    const double height = args.number("h");
    const Outline slope = slopeOf(args.word("shape", "spire"), args.number("w"), height, args.number("top", 8));
    const Outline outline = leaning(lathed(slope), args.number("lean", 0), height);
    canvas.shadow(outline, args.number("depth", 26));
    surface(canvas, outline, args.finish("of", "shingles"), Form::round);
    if (args.has("eave")) {
        const double half = slope[0].x;
        rod(canvas, path({{-half, half * bow}, {0, -half * bow, pull}, {half, half * bow}}), 13,
            args.color("eave", "oak"));
    }
}

void gableFraming(Canvas& canvas, const Outline& face, Color color)
{
    const Bounds box = boundsOf(face);
    for (const double side : {-1, 1}) {
        timber(canvas, {box.at(0.5 + side * 0.36, 0), box.at(0.5 + side * 0.17, 0.3)}, 16, color);
        timber(canvas, {box.at(0.5 + side * 0.17, 0), box.at(0.5 + side * 0.17, 0.6)}, 19, color);
    }
    timber(canvas, {box.at(0.5, 0.6), box.at(0.5, 1)}, 19, color);
    timber(canvas, {box.at(0, 0.6), box.at(1, 0.6)}, 19, color);
    // Drawn last to cover the feet of the posts and braces.
    timber(canvas, {{box.left, 10}, {box.right, 10}}, 22, color);
}

/// A roof seen from its end: the wall under it and the roof's thick edge around that.
void gable(Canvas& canvas, const Args& args)
{
    const double height = args.number("h"), thick = args.number("thick", 52);
    const Outline slope = slopeOf(args.word("shape", "straight"), args.number("w"), height, 0);
    if (!args.has("open")) {
        const Outline face = symmetric(slope);
        surface(canvas, face, args.finish("of", "plaster"), Form::flat, [&] {
            if (args.has("timber"))
                gableFraming(canvas, face, args.color("timber", "umber"));
        });
    }
    if (thick <= 0)
        return;
    const Vec outward = slope[0] - slope[3];
    // Carries the roof on past the wall along the lowest stretch of the slope. For "straight" with
    // w=200, h=100 and over=34 the step is (24, -24), so the edge ends at (124, -24).
    const Vec eave = slope[0] + outward * (args.number("over", 34) / outward.length());
    Outline side = joined({eave}, slope);
    // Points close to the peak would make the trim's inner edge cross itself.
    std::erase_if(side, [](Vec point) { return point.x > 0.01 && point.x < 14; });
    const Outline under = symmetric(side);
    // The outer line one way and the inner line back make a closed band around the wall.
    const Outline verge = joined(offset(under, thick), reversed(under));
    canvas.shadow(verge, args.number("depth", 22));
    surface(canvas, verge, args.finish("roof", "shingles"));
    // Covers the band's inner edge. The default thickness of 52 reaches the limit of 22, while a
    // dormer's 28 gives 16.4.
    if (args.word("trim", "") != "none")
        timber(canvas, under, std::min(22.0, 8 + thick * 0.3), args.color("trim", "oak"));
}

void dormer(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 130), height = args.number("h", 100), peak = args.number("peak", width * 0.5);
    const std::string shape = args.word("shape", "straight");
    // Wall and peak form one outline, so that the finish runs through without a seam: the foot,
    // then the slope raised by `height`, then both mirrored.
    const Outline face = symmetric(joined({{width / 2, 0}}, moved(slopeOf(shape, width, peak, 0), {0, height})));
    canvas.shadow(face, 16);
    surface(canvas, face, args.finish("of", "plaster"));
    // `flowers` is passed on just when it was given, because window() tests for its presence and
    // would plant a box for a default too.
    args.draw(canvas, fmt::format("window at=0,20 w={} h={} shape={} frame={} glass={} {}", width * 0.46, height * 0.88,
                                  args.word("window", "arch"), args.word("frame", "oak"), args.word("glass", "lamp"),
                                  args.has("flowers") ? "flowers=" + args.word("flowers", "pink") : ""));
    // `open` leaves out the gable's wall, which would otherwise be painted over the window's top,
    // at 20 + 88 = 108 for height 100.
    args.draw(canvas, fmt::format("gable open at=0,{} w={} h={} shape={} thick={} over=20 depth=12 roof={} trim={}",
                                  height, width, peak, shape, args.number("thick", 28),
                                  args.word("roof", "shingles::0.7"), args.word("trim", "oak")));
}

void smoke(Canvas& canvas, const Args& args)
{
    const Color color = args.color("color", "white");
    for (const auto& [centre, radius] : {std::pair{Vec{2, 16}, 15.0}, {{18, 48}, 22.0}, {{50, 86}, 30.0}}) {
        const std::vector<Outline> puffs{circle(centre, radius), circle(centre + polar(radius, 200), radius * 0.6),
                                         circle(centre + polar(radius, -15), radius * 0.66)};
        // The darker copies of a cloud's puffs all go before the light ones, so that shade shows
        // along its lower edge and not between the puffs.
        for (const Outline& puff : puffs)
            canvas.fill(moved(puff, {2, -4}), mix(color, 0x9a86c0, 0.4));
        for (const Outline& puff : puffs)
            canvas.fill(puff, color);
    }
}

void chimney(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 80), height = args.number("h", 180), lean = args.number("lean", 0);
    const Finish finish = args.finish("of", "stone::0.75");
    const int pots = args.count("pots", 1);
    // Drawn first, so that the smoke rises from behind the pots. 44 lies just under their rims,
    // which end at 34 + 12 = 46; without pots, 12 clears the crown, which ends at 8.
    if (args.has("smoke"))
        canvas.placed({lean, height + (pots > 0 ? 44 : 12)}, [&] { args.draw(canvas, "smoke"); });
    for (int pot = 0; pot < pots; ++pot) {
        // Centres the row on the leaning top: 3 pots stand at -42, 0 and 42 from it, and 2 at -21
        // and 21, where the 2.0 keeps the half.
        const Vec foot{lean + (pot - (pots - 1) / 2.0) * 42, height};
        solid(canvas, moved(symmetric({{18, 0}, {13, 38}}), foot), 0xd9744a);
        solid(canvas, slab(foot + Vec{0, 34}, 36, 12, 5), 0xe58a58, 4);
    }
    const double top = args.number("top", width * 0.9);
    // The added points let leaning() curve the sides; with the ends alone they would stay
    // straight.
    const Outline stack = leaning(symmetric(spaced({{width / 2, 0}, {top / 2, height}}, 20)), lean, height);
    canvas.shadow(stack, 14);
    surface(canvas, stack, finish);
    // Goes from 20 below the top to 8 above it, and so hides the feet of the pots drawn before.
    const Outline crown = slab({lean, height - 20}, top + 28, 28, 8);
    canvas.shadow(crown, 9);
    solid(canvas, crown, args.has("crown") ? args.color("crown", "grey") : finish.color, 6);
}

void finial(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 70);
    const Color color = args.color("color", "gold");
    // Starts at -6, so that the foot sinks into what it stands on.
    solid(canvas, symmetric({{8, -6}, {1, height}}), color, 4);
    ball(canvas, {0, height * 0.14}, 15, color);
    ball(canvas, {0, height * 0.52}, 9, color);
}

void vane(Canvas& canvas, const Args&)
{
    rod(canvas, {{0, -6}, {0, 70}}, 6, iron);
    rod(canvas, {{-38, 44}, {34, 44}}, 5, gold);
    solid(canvas, path("30,33 54,44 30,55"), gold, 4);
    solid(canvas, path("-26,44 -36,56 -54,56 -46,44 -54,32 -36,32"), gold, 4);
    ball(canvas, {0, 8}, 13, gold);
    // Comes before the gold figure, which covers the lower part of the disc.
    solid(canvas, circle({21, 125}, 8), 0xe5483c, 4);
    solid(canvas,
          path("0,66 ~30,72 28,104 40,108 29,114 ~20,128 11,112 ~6,92 -10,96 ~-18,128 ~-46,118 -44,98 -34,102 "
               "-38,86 -27,90 ~-22,68 0,66"),
          gold, 4);
}

void flag(Canvas& canvas, const Args& args)
{
    const double height = args.number("h", 130), length = args.number("w", 100);
    const Outline cloth = path("0,0 ~25,12 ~60,-14 100,-4 74,-24 98,-46 ~60,-58 ~25,-36 0,-50");
    // One factor for both directions keeps the cloth's proportions at any length. The pole follows
    // so that it covers the cloth's edge.
    solid(canvas, moved(scaled(cloth, length / 100, length / 100), {2, height - 12}), args.color("color", "red"));
    rod(canvas, {{0, -6}, {0, height}}, 6, args.color("pole", "umber"));
    ball(canvas, {0, height + 4}, 9, gold);
}

} // namespace

void addRoofs(Kit& kit)
{
    // dormer() draws "window" as well as "gable", so a kit with dormers needs addOpenings() too;
    // chimney() finds "smoke" here.
    kit.elements.insert({{"roof", roof},
                         {"cap", cap},
                         {"gable", gable},
                         {"dormer", dormer},
                         {"smoke", smoke},
                         {"chimney", chimney},
                         {"finial", finial},
                         {"vane", vane},
                         {"flag", flag}});
}

} // namespace bake::houses
