/// Fields and garden beds.

#include "bake/world/kit.h"

namespace bake::world {
namespace {

using Plant = void (*)(Brush&, Vec);

/// A ploughed plot, with a plant every `gap` along each furrow.
void field(Brush& b, Color soil, int rows, double gap, Plant plant)
{
    const double slant = b.random.spread(0.14);
    // Shears, tilts and bends the plot, whose ends hang about 7.6 lower than its middle at x =
    // 104. Soil, furrows and plants all go through it, so they stay aligned.
    const auto at = [&](double x, double y) { return Vec{x - y * 0.25, y + x * slant + x * x * 0.0007}; };
    const Shape plot = Shape::polygon({at(-104, -52), at(0, -52), at(104, -52), at(104, 56), at(0, 56), at(-104, 56)});
    b.svg.stroke(plot, Color(0x2f7a3a, 0.35), 26);
    b.svg.outlined(plot, soil, 16, soil);
    // Furrows run from back to front, so nearer plants overlap those behind.
    for (int row = 0; row < rows; ++row) {
        // Spreads the furrows from -46 to 52, 24.5 apart for five. It divides by rows - 1, so a
        // plot needs at least two.
        const double y = -46 + row * 98.0 / (rows - 1);
        b.line({at(-102, y + 4), at(0, y + 4), at(102, y + 4)}, soil.shaded(0.3), 7);
        b.line({at(-102, y - 2), at(0, y - 2), at(102, y - 2)}, soil.lit(0.15), 5);
        for (double x = -96; x <= 98; x += gap)
            plant(b, at(x + b.random.spread(gap * 0.1), y));
    }
}

void wheat(Brush& b, Vec at)
{
    // The stalk ends where the ear begins, so both follow the same random point.
    const Vec ear = at + Vec{b.random.between(0, 5), b.random.between(-19, -13)};
    b.svg.fill(Brush::leaf(at + Vec{0, 5}, ear, 5), b.varied(0xd99c30, 0.15));
    b.svg.fill(Brush::leaf(ear + Vec{-1, 5}, ear + Vec{2, -8}, 4.6), b.varied(0xffdc66, 0.14));
}

void cabbage(Brush& b, Vec at)
{
    b.solid(b.scallop(at, 11, 8, 6), 0x3f9a52);
    b.solid(Shape::circle(at - Vec{0, 3}, 6), 0xb2e388);
}

void pumpkin(Brush& b, Vec at)
{
    b.svg.fill(b.scallop(at + Vec{10, 1}, 10, 5, 5), Color(0x4c9a3e));
    const double r = b.random.between(7, 11);
    b.solid(Shape::ellipse(at - Vec{0, 4}, r, r * 0.78), 0xf58a24);
    b.svg.stroke(Shape::ellipse(at - Vec{0, 4}, r * 0.42, r * 0.74), Color(0xc25a20), 1);
    // The stem starts inside the fruit, whose top is at 4 + 0.78 * r, so no gap shows at any of
    // the sizes.
    b.line({at - Vec{0, r}, at - Vec{-2, r + 5}}, 0x3c6b30, 2.4);
}

void lavender(Brush& b, Vec at)
{
    b.svg.fill(b.scallop(at - Vec{0, 4}, 9, 9, 7), b.svg.vertical(b.varied(0xb88cf0, 0.12), 0x5b479e));
    b.dots(at - Vec{1, 9}, 6, 4, 3, 1.5, 0xdcc0ff);
}

void sunflower(Brush& b, Vec at)
{
    const Vec head = at - Vec{0, b.random.between(15, 21)};
    b.svg.fill(b.scallop(at - Vec{0, 5}, 10, 8, 5), b.varied(0x3f8f3c, 0.15));
    b.svg.fill(b.scallop(head, 8, 8, 9), Color(0xffd22e));
    b.svg.fill(Shape::circle(head, 3.8), Color(0x7a4128));
}

// The values are captured by copy, because the drawing runs after this call has returned.
Prop plot(Color soil, int rows, double gap, Plant plant)
{
    return {[=](Brush& b) { field(b, soil, rows, gap, plant); }, 122, 70, Stance::flat};
}

} // namespace

// Small plants need more rows and a smaller gap to fill the same plot: pumpkins come to 7 in each
// of 4 furrows, wheat to 39 in each of 8.
Props crops()
{
    return {
        {"wheat", plot(0xb98238, 8, 5, wheat)},           {"cabbages", plot(0x94603f, 5, 24, cabbage)},
        {"pumpkins", plot(0x8a583e, 4, 31, pumpkin)},     {"lavender", plot(0x9a7350, 5, 11, lavender)},
        {"sunflowers", plot(0x7d6a38, 5, 19, sunflower)},
    };
}

} // namespace bake::world
