/// The city: brick, slate and copper, glass and glazed tiles.

#include "bake/houses/city/city.h"
#include "bake/houses/kit/kits.h"
#include "bake/houses/kit/patterns.h"

namespace bake::houses {
namespace {

/// Glazed roof tiles, laid in zigzags of gold and green.
void glazed(Canvas& canvas, Bounds box, Color color)
{
    const Color bands[] = {color, color, gold, 0x2f9a86, gold.lit(0.5), color};
    for (const auto& [at, column, row] : lattice(box, {34, 21})) {
        const Outline tile = moved(symmetric({{0, -21}, {17, 0}, {0, 21}}), at);
        // The remainder folds eight columns into a V, and halving puts neighbouring values in one
        // band. In row 2, column 0 gives (2 + 4) / 2 = 3, the green, while column 4 gives (2 + 0)
        // / 2 = 1, the roof's own colour.
        block(canvas, tile, varied(canvas, bands[(row + std::abs(column % 8 - 4)) / 2 % 6]));
        canvas.stroke(tile, color.shaded(0.6), 2);
    }
}

/// Wall tiles with a trellis of paler ones.
void lozenges(Canvas& canvas, Bounds box, Color color)
{
    wash(canvas, box, color.lit(0.65));
    // Diamonds 46 wide on a pitch of 56 leave gaps, and the pale wash shows through them as the
    // trellis, so the wash has to come first.
    for (const auto& [at, column, row] : lattice(box, {56, 36})) {
        block(canvas, moved(symmetric({{0, -30}, {23, 0}, {0, 30}}), at), varied(canvas, color, 0.08));
        canvas.fill(circle(at, 3.5), color.lit(0.65));
    }
}

/// Painted bricks under a white band that winds upward.
void spiral(Canvas& canvas, Bounds box, Color color)
{
    constexpr double turn = 240, slope = 0.36;
    for (const auto& [at, column, row] : lattice(box, {48, 24}))
        block(canvas, slab(at, 48, 24, 3), varied(canvas, color));
    // A band lies 300 * 0.36 = 108 lower at x = -300 and 108 higher at x = 300, so one whose
    // middle is outside the wall can still cross it. Hence the run starts 192 below the box and
    // goes on past its top.
    for (double y = box.bottom - turn * 0.8; y < box.top + turn; y += turn) {
        const Outline band = ribbon({{-300, y - 300 * slope}, {300, y + 300 * slope}}, turn * 0.46, turn * 0.46);
        canvas.fill(band, ivory.faded(0.93));
        canvas.stroke(band, color.shaded(0.5), 3);
    }
}

/// Panes between white bars, with plants pressing against them.
void glasshouse(Canvas& canvas, Bounds box, Color color)
{
    wash(canvas, box, {box.at(0, 0), box.at(0, 1), {{0, color.shaded(0.3)}, {1, color.lit(0.2)}}});
    for (double x = box.left; x < box.right; x += 34) {
        // Both the stem's foot and the heart's height count from y = 0: in a box 200 high the
        // hearts lie between 0 and 140.
        const Vec heart{x, box.height() * canvas.random.between(0, 0.7)};
        canvas.line({{x, 0}, heart}, leafGreen.shaded(0.4), 6);
        for (const double angle : {10, 170, 50, 130, 90})
            leaf(canvas, heart, angle + canvas.random.spread(14), 64, varied(canvas, 0x38c050, 0.25));
        blossom(canvas, heart, 19, canvas.random.chance(0.5) ? 0xff6f9c : 0xffb13a);
    }
    for (double x = box.left - box.height(); x < box.right; x += 170)
        canvas.line({{x, 0}, {x + box.height() * 0.6, box.top}}, ivory.faded(0.2), 30);
    // The wide dark grid is finished before the narrow ivory one, which leaves a rim of 2 on both
    // sides of an upright bar. Bar by bar, the dark edges would cut through the crossings.
    for (const auto& [ink, thickness] : {std::pair{color.shaded(0.55), 10.0}, {ivory, 6.0}}) {
        // Bars fall on odd multiples of 28, so a pane is centred on x = 0. With the right edge at
        // 100 the run begins at -140 and goes on with -84, -28, 28 and 84.
        for (double x = -56 * std::ceil(box.right / 56) - 28; x < box.right; x += 56)
            canvas.line({{x, -20}, {x, box.top + 20}}, ink, thickness);
        for (double y = 84; y < box.top; y += 84)
            canvas.line({{box.left - 20, y}, {box.right + 20, y}}, ink, thickness * 0.8);
    }
}

/// Gores of cloth, every other one white.
void gores(Canvas& canvas, Bounds box, Color color)
{
    constexpr double width = 70;
    const int reach = int(box.right / width) + 1;
    // Counting outward from the middle puts a coloured gore on the axis. Negative odd numbers
    // leave a remainder of -1, which still counts as true, so both sides match. With the right
    // edge at 200, `reach` is 3 and the last cloth ends at 245.
    for (int gore = -reach; gore <= reach; ++gore) {
        const Outline cloth = slab({gore * width, -80}, width, box.height() + 160);
        canvas.fill(cloth, gore % 2 ? ivory : color);
        canvas.stroke(cloth, color.shaded(0.5), 3);
    }
}

} // namespace

void addCityKit(Kit& kit)
{
    kit.colors.insert({{"verdigris", 0x52b8a0},
                       {"sandstone", 0xffd9a0},
                       {"limestone", limestone},
                       {"copper", 0xe08a4c},
                       {"clinker", 0xb04c48},
                       {"ochre", 0xffc85a},
                       {"blush", 0xffb4a8},
                       {"mint", 0xb4e4c8},
                       {"sky", 0xa4dcf4},
                       {"lilac", 0xcdb4e8}});
    kit.materials.insert({{"glazed", {glazed, 0xc8443c, 0.3}},
                          {"lozenges", {lozenges, 0xf29c8c, 0.6}},
                          {"spiral", {spiral, scarlet, 0.6}},
                          {"glass", {glasshouse, 0x4cd0f0, 1}},
                          {"gores", {gores, scarlet, 1}}});
    addMasonry(kit);
    addMonuments(kit);
    addWares(kit);
}

} // namespace bake::houses
