/// The dwarves: cut stone, iron and runes.

#include "bake/houses/dwarves/dwarves.h"
#include "bake/houses/kit/kits.h"
#include "bake/houses/kit/patterns.h"

namespace bake::houses {
namespace {

/// The cells of rows that are laid like bricks, from the top down.
std::vector<Bounds> bond(Bounds box, Vec size)
{
    std::vector<Bounds> cells;
    // Cells that start below the box are dropped, so its lower edge stays free of them. The top
    // and the sides are not trimmed here, so patterns may paint beyond them.
    for (const auto& [at, column, row] : lattice(box, size))
        if (at.y >= box.bottom)
            cells.push_back({at.x, at.y, at.x + size.x, at.y + size.y});
    return cells;
}

void plates(Canvas& canvas, Bounds box, Color color)
{
    for (const Bounds cell : bond(box, {96, 72})) {
        const Color tint = varied(canvas, color, 0.14);
        // The plate is 94 by 70 in a cell of 96 by 72, which leaves a seam of 2 between
        // neighbours.
        block(canvas, rect(cell.left + 1, cell.bottom + 1, 94, 70, 4), tint);
        canvas.line({cell.at(0.3, 0.35), cell.at(0.48, 0.7)}, sunlight.faded(0.16), 9);
        for (const double x : {0.13, 0.87})
            for (const double y : {0.2, 0.8})
                rivet(canvas, cell.at(x, y), 4.5, tint);
    }
    // The sheen is laid over the finished plates so that it runs across the seams unbroken. Two of
    // the streaks share a centre, which makes a brighter core, and the cap of 500 stops the widest
    // at 65 on broad walls.
    for (const auto& [across, width] : {std::pair{0.32, 0.13}, {0.32, 0.06}, {0.42, 0.02}})
        canvas.line({box.at(across, 0), box.at(across, 1)}, sunlight.faded(0.17), std::min(box.width(), 500.0) * width);
}

/// Great blocks with their corners knocked off and a mason's mark here and there.
void hewn(Canvas& canvas, Bounds box, Color color)
{
    for (const Bounds cell : bond(box, {88, 54})) {
        const auto chip = [&] { return canvas.random.between(4, 13); };
        const Outline corners = rect(cell.left + 1.5, cell.bottom + 1.5, 85, 51);
        Outline outline;
        // Each corner becomes two points, the first towards the previous corner and the second
        // towards the next, so the eight points stay in order around the block. A cut takes at
        // most about 13, and the shortest side is 51, so the cuts at its two ends cannot meet.
        for (int i = 0; i < 4; ++i)
            for (const Vec toward : {corners[(i + 3) % 4] - corners[i], corners[(i + 1) % 4] - corners[i]})
                outline.push_back(corners[i] + toward * (chip() / toward.length()));
        const Color tint = varied(canvas, color, 0.2);
        block(canvas, outline, tint);
        // About 20% of the blocks get the mark. The second chance is only tried on the rest, so
        // 24% get the three strokes and 56% stay plain.
        if (canvas.random.chance(0.2))
            canvas.line({cell.at(0.6, 0.92), cell.at(0.52, 0.66), cell.at(0.62, 0.54), cell.at(0.56, 0.36)},
                        tint.shaded(0.35), 2.5);
        else if (canvas.random.chance(0.3))
            for (const double x : {0.25, 0.35, 0.45})
                canvas.line({cell.at(x, 0.3), cell.at(x + 0.07, 0.52)}, tint.shaded(0.18), 2.5);
    }
}

/// Shards of living rock, each with a sunny face and a shaded one.
void cliff(Canvas& canvas, Bounds box, Color color)
{
    Random& random = canvas.random;
    for (const Bounds cell : bond(box, {104, 100})) {
        const Vec peak = cell.at(random.between(0.25, 0.75), random.between(0.55, 1.25));
        // The shoulders are at least 48 from the peak and the foot spreads 26 more on each side,
        // so a shard is at least 148 wide at its base in a cell of 104. With its flanks falling
        // 190 below the shoulders, it overlaps its neighbours and the rows beneath, which leaves
        // no holes.
        const Vec left = peak + Vec{-random.between(48, 70), -random.between(20, 60)};
        const Vec right = peak + Vec{random.between(48, 70), -random.between(25, 70)};
        const Vec knuckle = peak + Vec{random.spread(18), -random.between(45, 70)};
        const Outline shard{left + Vec{-26, -190}, left, peak, right, right + Vec{26, -190}};
        const Color tint = varied(canvas, color, 0.1);
        canvas.fill(shard, {peak, peak - Vec{0, 190}, {{0.3, tint}, {1, tint.shaded(0.3)}}});
        // shard[4] is the lower right corner, so this polygon follows the right flank and comes
        // back through the knuckle. Changing the order of the shard's points breaks it.
        canvas.fill({peak, right, shard[4], knuckle + Vec{14, -180}, knuckle}, shade.faded(0.2));
        canvas.fill({left, peak, knuckle}, tint.lit(0.3));
        canvas.line(shard, color.shaded(0.55), 3.5);
    }
}

} // namespace

void rivet(Canvas& canvas, Vec centre, double radius, Color color)
{
    // The dark disc is a quarter larger than the head and set off from it, so it shows as a rim
    // that is thicker on one side. Both scale with the radius: a rivet of 10 has a disc of 12.5,
    // moved by 2 and -3.
    canvas.fill(circle(centre + Vec{0.2 * canvas.facing(), -0.3} * radius, radius * 1.25), color.shaded(0.55));
    canvas.fill(circle(centre, radius), color.lit(0.55));
}

void ember(Canvas& canvas, const Outline& line, double thickness, Color color)
{
    // Strokes go from the widest and faintest to a thin, nearly white core, and each must lie on
    // top of the one before. The glow is 3.6 times as wide as `thickness`, so a line of 6 spreads
    // over 21.6.
    canvas.line(line, color.faded(0.16), thickness * 3.6);
    canvas.line(line, color.faded(0.3), thickness * 2.2);
    canvas.line(line, color, thickness * 1.15);
    canvas.line(line, mix(color, 0xffffff, 0.75), thickness * 0.5);
}

void rune(Canvas& canvas, Vec centre, double height, Color color)
{
    // None is close to a letter, so that a row of them never spells a word.
    constexpr const char* strokes[] = {"0,-5 0,5 3,2 -3,-1 0,-3",      "0,-5 0,-1 -3,2 0,5 3,2 0,-1",
                                       "-2,-5 -2,5 -2,3 3,0 -2,-3",    "-3,-4 0,-1 3,-4 0,-1 0,5 -3,3",
                                       "0,5 3,0 0,-5 -3,0 0,5 0,0",    "-3,5 3,5 0,1 0,-5 3,-3",
                                       "-3,4 3,1 -3,-2 0,-4 0,-5 0,5", "3,-5 3,5 3,1 -3,4 -3,-2 0,-3"};
    // Glyphs are 10 high and centred on 0, hence the division by 10. Each is one unbroken line, so
    // forks are drawn by going back over a stroke. The choice uses the canvas's own random source,
    // so adding a rune can alter what is drawn by chance after it.
    const Outline glyph = path(strokes[canvas.random.below(std::size(strokes))]);
    ember(canvas, moved(scaled(glyph, height / 10, height / 10), centre), 2 + height / 13, color);
}

void addDwarvesKit(Kit& kit)
{
    kit.colors.insert({{"granite", 0x9d9ac6},
                       {"basalt", 0x625a8c},
                       {"ochre", 0xe3b273},
                       {"rust", 0xc8694a},
                       {"frost", 0xa9c4e6},
                       {"bronze", bronze},
                       {"brass", brass},
                       {"steel", steel},
                       {"patina", 0x43b5a0},
                       {"lava", 0xff7a26},
                       {"ruby", 0xf23c5e},
                       {"emerald", 0x35d08a},
                       {"amethyst", 0xb866f2},
                       {"aqua", 0x4fdcf5},
                       {"ginger", 0xec7a2c},
                       {"ivory", 0xfbeccb}});
    kit.materials["plates"] = {plates, bronze, 0.7};
    // The same value as `granite` above, but written out again, so a new granite does not change
    // the default stone.
    kit.materials["hewn"] = {hewn, 0x9d9ac6, 0.6};
    kit.materials["cliff"] = {cliff, 0x8f86b8, 0};
    // A new shelf must be declared in dwarves.h and listed here before its elements can be used.
    // The shelves lean on each other by name, as when the ram draws a `horn` or the braid a
    // `strap`, so they belong in the kit together.
    for (const auto add : {addMountain, addCarvings, addMachines, addHoard, addFolk})
        add(kit);
}

} // namespace bake::houses
