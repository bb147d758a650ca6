/// The elves: living wood, leaves and lanterns.

#include "bake/houses/elves/elves.h"
#include "bake/houses/kit/kits.h"
#include "bake/houses/kit/patterns.h"

namespace bake::houses {
namespace {

/// So that each row laps over the one beneath it.
std::vector<Vec> fromBelow(Bounds box, Vec pitch)
{
    // Every pattern in this kit paints its places in this reversed lattice order, and later shapes
    // cover earlier ones. In lattice's own order the overlaps would run the other way.
    std::vector<Vec> places;
    for (const Spot& spot : lattice(box, pitch))
        places.push_back(spot.at);
    return reversed(places);
}

/// Pointed scales with pale tips, as on a bud or a fir cone.
void scales(Canvas& canvas, Bounds box, Color color)
{
    // A scale is 82 tall while rows are only 34 apart, so its lower part covers the rows beneath
    // and no ground shows between the tips.
    const Outline shape = symmetric(path("0,-6 ~27,12 25,44 25,76"));
    for (const Vec at : fromBelow(box, {50, 34})) {
        const Color tint = varied(canvas, color, 0.13);
        // The same shape, 8 lower and painted first, leaves only a thin rim of shade below each
        // tip.
        canvas.fill(moved(shape, at - Vec{0, 8}), shade.faded(0.18));
        canvas.fill(moved(shape, at),
                    {at, at + Vec{0, 56}, {{0, tint.lit(0.55)}, {0.55, tint}, {1, tint.shaded(0.2)}}});
        canvas.line({at + Vec{0, 10}, at + Vec{0, 40}}, tint.shaded(0.25), 2.2);
        canvas.stroke(moved(shape, at), color.shaded(0.58), 2.6);
    }
}

void marble(Canvas& canvas, Bounds box, Color color)
{
    constexpr Color mist = 0x9fa4e0;
    // The wash becomes the joints: slabs of 73 by 39 on a pitch of 76 by 42 leave 3 of it bare
    // each way.
    wash(canvas, box, mix(color, mist.shaded(0.2), 0.6));
    for (const Vec at : fromBelow(box, {76, 42})) {
        const Color tint =
            mix(color, canvas.random.chance(0.7) ? mist : Color(0xf5c9a0), canvas.random.between(0, 0.25));
        canvas.fill(slab(at, 73, 39, 7), tint);
        canvas.line({at + Vec{-30, 34}, at + Vec{22, 34}}, Color(0xffffff, 0.6), 3);
        if (canvas.random.chance(0.3))
            canvas.line(moved(path("-20,8 ~-8,22 ~4,10 18,24"), at), mist.faded(0.5), 2);
    }
}

void wicker(Canvas& canvas, Bounds box, Color color)
{
    for (const Vec at : fromBelow(box, {64, 13})) {
        const Color tint = varied(canvas, color, 0.14);
        // The darker oval reaches 3 further sideways and 2.5 further up and down than the one laid
        // on it, which outlines each withy without a stroke.
        canvas.fill(oval(at, 37, 11), tint.shaded(0.45));
        canvas.fill(oval(at, 34, 8.5), tint);
        canvas.line({at + Vec{-17, 1}, at + Vec{12, 1}}, tint.lit(0.4), 3);
    }
}

/// The smooth, streaked skin of a nut or a stalk.
void husk(Canvas& canvas, Bounds box, Color color)
{
    // Strips 19 wide every 17 overlap by 2, so no seam opens between them. They start at a fixed y
    // of -60, which suits the box that cover in brushes.cpp passes, whose bottom is 0.
    for (double x = box.left - 40; x < box.right + 40; x += 17)
        canvas.fill(rect(x, -60, 19, box.height() + 120), varied(canvas, color, 0.07));
    for (const Vec at : fromBelow(box, {34, 70})) {
        // The jitter is about half the pitch of 34 by 70, enough to break up the rows.
        const Vec spot = at + Vec{canvas.random.spread(14), canvas.random.spread(35)};
        canvas.fill(oval(spot, 2, canvas.random.between(6, 34)),
                    canvas.random.chance(0.6) ? color.shaded(0.2) : color.lit(0.35));
    }
}

/// Diamond panes in gilt leading.
void panes(Canvas& canvas, Bounds box, Color color)
{
    // A pane is as wide as the pitch and two rows tall, so each row reaches in between the points
    // of the next. Change shape and pitch together.
    const Outline diamond{{0, -44}, {28, 0}, {0, 44}, {-28, 0}};
    for (const Vec at : fromBelow(box, {56, 44})) {
        const Color tint = varied(canvas, color, 0.16);
        canvas.fill(moved(diamond, at), {at + Vec{-14, 30}, at + Vec{8, -30}, {{0, tint.lit(0.7)}, {1, tint}}});
        // The wider dark stroke comes first, and 1.3 of it stays visible on either side of the
        // gold.
        canvas.stroke(moved(diamond, at), gold.shaded(0.45), 5);
        canvas.stroke(moved(diamond, at), gold, 2.4);
    }
}

} // namespace

void addElvesKit(Kit& kit)
{
    kit.colors.insert({{"birch", 0xf3e6cb},
                       {"moonlight", 0xa8ecff},
                       {"pearl", 0xf6f2ff},
                       {"wood", 0xb0703f},
                       {"honey", 0xe3a250},
                       {"jade", 0x2fb98a},
                       {"lime", 0xb5e04e},
                       {"moss", 0x7cc043},
                       {"amber", 0xffa62e},
                       {"coral", 0xf7665a},
                       {"rose", 0xf5609a},
                       {"blush", 0xffd6e4},
                       {"lilac", 0xc39cf5},
                       {"azure", 0x46b0f2}});
    kit.materials.insert({{"scales", {scales, 0x2fb98a, 0.45}},
                          {"marble", {marble, 0xfdf8f4, 0.6}},
                          {"wicker", {wicker, 0xe3a95c, 0.6}},
                          {"husk", {husk, 0xfdebc6, 1}},
                          {"panes", {panes, 0x7fe0e8, 0.8}}});
    // Elements find one another by name when drawn, as target does with "arrow", so a renamed
    // entry needs those strings changed too.
    for (const auto add : {addTrees, addFlora, addWaters, addJoinery, addTreasures, addCreatures})
        add(kit);
}

} // namespace bake::houses
