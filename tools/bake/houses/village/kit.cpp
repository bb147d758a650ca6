/// The village: timber and thatch, and what a farm leaves lying about.

#include "bake/houses/kit/kits.h"
#include "bake/houses/village/village.h"

namespace bake::houses {
namespace {

/// Ropes of straw, laid round and round as in a beehive.
void coils(Canvas& canvas, Bounds box, Color color)
{
    constexpr double rope = 50;
    for (double y = box.bottom; y < box.top; y += rope) {
        const Color tint = varied(canvas, color, 0.07), deep = mix(tint, 0xa84a14, 0.75);
        canvas.fill(
            rect(box.left - 40, y + 1.5, box.width() + 80, rope - 3),
            {{0, y + rope}, {0, y}, {{0, mix(tint, deep, 0.4)}, {0.28, tint.lit(0.5)}, {0.55, tint}, {1, deep}}});
        for (double x = box.left; x < box.right; x += canvas.random.between(9, 20))
            canvas.line({{x, y + canvas.random.between(8, 18)}, {x + 24, y + canvas.random.between(30, 42)}},
                        deep.faded(0.4), 2);
    }
}

} // namespace

void addVillageKit(Kit& kit)
{
    kit.colors.insert({{"moss", 0x7fae4a}, {"honey", 0xf7ad2a}, {"rose", 0xfbd0c0}, {"sandstone", 0xe2bd98}});
    kit.materials["coils"] = {coils, 0xf5c04e, 0.7};
    addFarmyard(kit);
    addTrades(kit);
}

} // namespace bake::houses
