/// Trees, bushes and undergrowth.

#include "bake/world/kit.h"

namespace bake::world {
namespace {

constexpr Leaves summer{0x23613f, 0x4ba23c, 0xb4de55}, lime{0x39773a, 0x7dbb3c, 0xdcee6c},
    deep{0x1c4d44, 0x2f8549, 0x86c95a}, autumn{0x9c3f34, 0xe58332, 0xffd75e}, pink{0xa8497f, 0xee8fb4, 0xffe0e6},
    teal{0x173a55, 0x1f8582, 0x7fe3b4}, violet{0x37286b, 0x7a52b8, 0xe0a5f0}, midnight{0x1b2a5a, 0x2f62a0, 0x77c6dd};
constexpr Color bark{0x80513a}, elderBark{0x7d5a6e};

// The outline goes up the left side, over the top and down the right, then back along the foot in
// three curves that make the roots. With a width of 14, w is 7: the foot spans 28 and the top
// 18.2. The bend moves only the middle, so the top stays centred under the crown.
void trunk(Brush& b, double width, double height, Color color)
{
    const double w = width / 2, bend = b.random.spread(w * 0.6);
    Shape shape = Shape()
                      .move({-w * 2, 1})
                      .cubic({-w * 0.7, -height * 0.12}, {bend - w * 0.7, -height * 0.5}, {-w * 1.3, -height});
    shape.line({w * 1.3, -height}).cubic({bend + w * 0.7, -height * 0.5}, {w * 0.7, -height * 0.12}, {w * 2, 1});
    shape.quad({w * 1.2, w * 0.3}, {w * 0.7, 0})
        .quad({0, w * 1.1}, {-w * 0.6, 0})
        .quad({-w * 1.2, w * 0.3}, {-w * 2, 1});
    b.solid(shape, color);
    b.svg.fill(shape, b.svg.linear({0, 0}, {0, 1}, {{0.3, plum.faded(0.6)}, {0.7, plum.faded(0)}}));
    for (const double x : {-0.5, 0.0, 0.45})
        b.line({{x * w * 1.6, -2},
                {x * w + bend * 0.3, -height * 0.25},
                {x * w + bend * 0.4, -height * b.random.between(0.4, 0.7)}},
               color.shaded(0.5).faded(0.6), 0.6 + w * 0.07);
}

void broadleaf(Brush& b, const Leaves& leaves)
{
    // The trunk ends at -62, inside the crown centred at -76, which is drawn after it and hides
    // the cut top.
    trunk(b, 14, 62, bark);
    b.foliage({0, -76}, b.random.between(48, 56), b.random.between(41, 48), leaves);
}

void appleTree(Brush& b)
{
    broadleaf(b, summer);
    // Scattered after the crown, or the leaves would cover the fruit.
    b.dots({0, -74}, 42, 33, 11, 4.2, 0xe8402f);
}

void cherryTree(Brush& b)
{
    // These petals lie on the ground, so they go in before the trunk.
    b.dots({6, 2}, 42, 13, 14, 1.8, pink.light);
    broadleaf(b, pink);
}

void poplar(Brush& b, const Leaves& leaves)
{
    trunk(b, 8, 30, bark);
    b.foliage({0, -52}, 24, 38, leaves);
    b.foliage({-1, -92}, 16, 32, leaves);
}

void fir(Brush& b, const Leaves& needles, bool snowy)
{
    trunk(b, 9, 30, bark);
    const double lean = b.random.spread(1.4);
    for (int tier = 0; tier < 5; ++tier) {
        // From the lowest tier to the top one, the half width shrinks from 42 to 12.4 and the hem
        // climbs from -20 to -104, which puts the last tip at -146. Each tier is centred where the
        // tip of the one below leans, so the tree tilts as one.
        const double w = 42 - tier * 7.4, hem = -20 - tier * 21.0, x = lean * tier;
        const auto skirt = [&](double width, double y) {
            // The tip ignores y and hangs on the tier's own hem, so that the shade, needles and
            // snow of a tier meet in one point.
            const Vec tip{x + lean, hem - 42};
            Shape shape = Shape().move(tip).quad({x - width * 0.35, y - 12}, {x - width, y});
            for (int i = 1; i <= 5; ++i) {
                // Runs from -0.6 to 1 in five steps. The sag, close to 9 around the middle and 0
                // at the rim, rounds the hem toward the viewer. Control points moved 6 up leave
                // hanging tips between them; moved 6 down, they give the soft lobes of a snowy
                // tree.
                const double along = i * 0.4 - 1, sag = (1 - along * along) * 9;
                shape.quad({x + (along - 0.2) * width, y + sag + (snowy ? 6 : -6)},
                           {x + along * width, y + sag + b.random.spread(2)});
            }
            return shape.quad({x + width * 0.35, y - 12}, tip);
        };
        b.svg.fill(skirt(w * 0.92, hem + 5), needles.dark);
        b.svg.fill(skirt(w, hem),
                   b.svg.linear({0, 0.4}, {1, 0.6}, {{0.1, needles.light}, {0.48, needles.mid}, {0.9, needles.dark}}));
        // Narrower and 9 higher than the needles, the snow leaves a green fringe showing below.
        if (snowy)
            b.svg.fill(skirt(w * 0.8, hem - 9), b.svg.linear({0, 0}, {1, 0}, {{0.4, snow}, {0.8, snowShade}}));
    }
}

void lantern(Brush& b, Vec hook, double drop, Color light)
{
    const Vec at = hook + Vec{0, drop};
    b.line({hook, at}, 0xd9c58f, 1);
    b.glow(at, 26, light.faded(0.6));
    b.svg.fill(Brush::leaf(at - Vec{0, 8}, at + Vec{0, 10}, 11), light.lit(0.5));
    b.svg.fill(Shape::polygon({at + Vec{-5, -3}, at + Vec{0, -10}, at + Vec{5, -3}}), bark);
}

void elder(Brush& b, const Leaves& leaves)
{
    // Roots and boughs come before the trunk, which hides their thick inner ends.
    for (const double side : {-1.0, 1.0}) {
        b.solid(Brush::limb({{side * 8, -44}, {side * 34, -8}, {side * 62, 0}, {side * 84, 10}}, 30, 2), elderBark);
        b.solid(Brush::limb({{0, -90}, {side * 40, -140}, {side * 84, -170}}, 26, 9), elderBark.shaded(0.3));
    }
    trunk(b, 48, 190, elderBark);
    b.svg.outlined(Shape::ellipse({6, -88}, 6, 10), plum, 2.5, elderBark.lit(0.2));
    for (int i = 0; i < 16; ++i) {
        const Vec at{std::sin(i * 0.55) * 17 - 4, -6 - i * 7.0};
        b.svg.fill(Brush::leaf(at, at + polar(11, i % 2 ? -20 : -160), 6),
                   mix(teal.mid, teal.light, b.random.unit() * 0.6));
    }
    b.foliage({0, -232}, 88, 54, leaves);
    b.foliage({68, -186}, 60, 38, leaves);
    b.foliage({-66, -188}, 62, 40, leaves);
    // Hung after the foliage, so the lanterns show in front of it, each at its own random drop.
    for (const double x : {-98.0, -52.0, 58.0, 100.0})
        lantern(b, {x, -158}, b.random.between(16, 52), lamplight);
}

void willow(Brush& b, const Leaves& leaves)
{
    trunk(b, 16, 80, elderBark);
    for (int layer = 0; layer < 4; ++layer) {
        Shape strands;
        // Each layer is narrower and on the whole shorter than the last and lies over it, so the
        // dark one at the back frames the lighter ones.
        const double reach = 58 - layer * 7;
        for (int i = 0; i < 18; ++i) {
            const double x = reach * (i / 8.5 - 1) + b.random.spread(3) - layer * 1.5;
            const double length = 66 - layer * 13 + std::abs(x) * 0.6 + b.random.spread(11);
            // A strand leaves the middle fast and then falls almost straight: after 17 down it has
            // covered 63% of x, after 51 about 95%.
            const auto at = [&](double down) { return Vec{x * (1 - std::exp(-down / 17)), down - 124}; };
            for (double down = 2; down < length + 10; down += 7)
                strands += Brush::leaf(at(down), at(down + 12) + Vec{b.random.spread(2.5), 0}, 5.5);
        }
        // The front layers mix in 2%, 44% and 86% of the light tone; layer 0 is handled apart
        // because its share would be negative.
        const Color color = layer == 0 ? leaves.dark : mix(leaves.mid, leaves.light, layer * 0.42 - 0.4);
        b.svg.fill(strands, b.svg.linear({0, 0.3}, {1, 0.6}, {{0.3, color}, {1, mix(color, leaves.dark, 0.55)}}));
    }
}

void deadTree(Brush& b)
{
    const Color wood{0x5b4254};
    for (const double side : {-1.0, 1.0}) {
        const double y = b.random.between(-48, -26);
        b.solid(Brush::limb({{0, y}, {side * 18, y - 10}, {side * 27, y - 34}}, 7, 1), wood);
        b.solid(Brush::limb({{side * 16, y - 9}, {side * 28, y - 9}, {side * 37, y - 18}}, 4, 1), wood);
    }
    b.solid(Brush::limb({{0, 2}, {-3, -26}, {3, -54}, {-4, -86}}, 15, 1), wood);
}

void bush(Brush& b, const Leaves& leaves, Color bloom)
{
    b.foliage({0, -15}, 27, 19, leaves);
    if (b.random.chance(0.5))
        b.dots({-1, -17}, 21, 12, 8, 2.6, bloom);
}

void blades(Brush& b, double height, Color dark, Color light)
{
    for (const Color color : {dark, light}) {
        Shape shape;
        for (int i = -2; i <= 2; ++i) {
            const Vec root{i * 2.6 + b.random.spread(1.5), 0};
            // Five blades fan out 15 degrees apart around straight up, which is -90, each with a
            // random tilt and length.
            shape += Brush::leaf(
                root, root + polar(height * b.random.between(0.6, 1), -90 + i * 15 + b.random.spread(9)), 2.8);
        }
        b.svg.fill(shape, color);
        // The light blades come second and shorter, with 16 shrunk to 12.8, so the dark ones show
        // behind them.
        height *= 0.8;
    }
}

void flowers(Brush& b, Color petal, Color green)
{
    // Collected over all six flowers and filled in this order, so no stalk crosses a neighbour's
    // petals and no petal covers a heart.
    Shape stalks, petals, hearts;
    for (int i = 0; i < 6; ++i) {
        const Vec at = b.within({0, -7}, 21, 10);
        stalks += Brush::leaf(at + Vec{0, 9}, at + Vec{-6, 2}, 3.5);
        stalks += Brush::leaf(at + Vec{0, 9}, at + Vec{5, 1}, 3.5);
        for (int k = 0; k < 5; ++k)
            petals += Shape::circle(at + polar(2.6, k * 72 + i * 20), 2);
        hearts += Shape::circle(at, 1.5);
    }
    b.svg.fill(stalks, green);
    b.svg.fill(petals, petal);
    b.svg.fill(hearts, Color(0xffb52e));
}

void reeds(Brush& b)
{
    for (const double x : {-7.0, 1.0, 8.0}) {
        // The head stands further out than the foot, -9.8 over -3.5 for the first, so the reeds
        // spread.
        const Vec head{x * 1.4, b.random.between(-42, -28)};
        b.line({{x * 0.5, 0}, head}, summer.mid, 1.4);
        b.line({head, head + Vec{x * 0.1, -8}}, bark, 4.4);
    }
    blades(b, 34, summer.dark, lime.mid);
}

void fern(Brush& b)
{
    // Outermost fronds first, the steepest last, so the middle ones lie in front.
    for (const double degrees : {-168.0, -12.0, -140.0, -42.0, -108.0, -76.0}) {
        Shape frond;
        const double length = b.random.between(24, 33);
        // Six pairs of leaflets, at t from 0.2 to 0.9, shrink from 10.4 to 4.8 toward the tip,
        // while the droop grows with the square of t.
        for (double t = 0.2; t < 1; t += 0.14)
            for (const double turn : {-55.0, 55.0}) {
                const Vec at = polar(length * t, degrees) + Vec{0, t * t * 6};
                frond += Brush::leaf(at, at + polar(12 - t * 8, degrees + turn), 3);
            }
        b.svg.fill(frond, mix(teal.mid, teal.light, b.random.between(0.1, 0.9)));
    }
}

void mushrooms(Brush& b, Color cap, double shine)
{
    b.glow({0, -16}, 50, cap.faded(shine));
    // The smaller two sit lower, by 3.6 and 4.6, and are drawn later, which brings them in front
    // of the big one.
    for (const auto& [x, size] : {std::pair{0.0, 1.0}, {-15.0, 0.55}, {14.0, 0.42}})
        b.svg.placed({x, (1 - size) * 8}, x + b.random.spread(9), {size, size}, [&] {
            b.solid(Shape("M-5 0Q-2-12-3-24H3Q3-12 6 0Q0 3-5 0Z"), 0xf0e2d8);
            b.svg.fill(Shape::ellipse({0, -22}, 17, 4.5), cap.shaded(0.5));
            b.solid(Shape("M-18-22C-17-42 17-42 18-22Q0-27-18-22Z"), cap);
            for (const Vec spot : {Vec{-9, -29}, {0, -33}, {8, -28}})
                b.svg.fill(Shape::ellipse(spot, 2.6, 1.8), cap.lit(0.85));
        });
}

void lilies(Brush& b)
{
    for (int i = 0; i < 4; ++i)
        b.svg.placed(b.within({0, 0}, 24, 11), 0, {b.oneOf({-1.0, 1.0}), 1}, [&] {
            b.svg.fill(Shape::ellipse({1, 2}, 10, 5), plum.faded(0.2));
            // The arc stops short of a full turn, which leaves the notch of a lily pad.
            b.svg.fill(Shape("M0 0L9 2.5A10 5.5 0 1 1 10-1Z"), b.varied(0x62bd58, 0.2));
        });
    // In C++ -1 % 2 is -1, which still counts as true, so the petals alternate on both sides of
    // the middle.
    for (int i = -2; i <= 2; ++i)
        b.svg.fill(Brush::leaf({0, 0}, polar(10, -90 + i * 33), 4.5), i % 2 ? pink.mid : pink.light);
}

} // namespace

// A draw with several palettes picks one with the brush's random numbers; as Placement::draw seeds
// these by the foot, a tree keeps its colours while it keeps its place. Naming summer or teal
// twice doubles its odds. The numbers after the draw are radius and height, and a missing stance
// means upright, which brings a shadow.
Props plants()
{
    using enum Stance;
    // clang-format off
    return {
        {"oak", {[](Brush& b) { broadleaf(b, b.oneOf({summer, summer, lime, deep})); }, 44, 120}},
        {"maple", {[](Brush& b) { broadleaf(b, autumn); }, 44, 120}},
        {"dusk-tree", {[](Brush& b) { broadleaf(b, b.oneOf({teal, teal, midnight, violet})); }, 44, 120}},
        {"apple", {appleTree, 44, 120}},
        {"cherry", {cherryTree, 44, 120}},
        {"poplar", {[](Brush& b) { poplar(b, b.oneOf({lime, summer})); }, 22, 125}},
        {"cypress", {[](Brush& b) { poplar(b, deep); }, 22, 125}},
        {"fir", {[](Brush& b) { fir(b, {0x1b4148, 0x2b7355, 0x6cb765}, false); }, 32, 145}},
        {"snow-fir", {[](Brush& b) { fir(b, {0x233a58, 0x2b6468, 0x4e9a84}, true); }, 32, 145}},
        {"elder", {[](Brush& b) { elder(b, teal); }, 84, 285}},
        {"violet-elder", {[](Brush& b) { elder(b, violet); }, 84, 285}},
        {"golden-elder", {[](Brush& b) { elder(b, {0x93494f, 0xeba345, 0xfff3a0}); }, 84, 285}},
        {"willow", {[](Brush& b) { willow(b, lime); }, 48, 130}},
        {"wisteria", {[](Brush& b) { willow(b, b.oneOf({violet, pink})); }, 48, 130}},
        {"dead-tree", {deadTree, 20, 86}},
        {"bush",
         {[](Brush& b) { bush(b, b.oneOf({summer, lime, deep}), b.oneOf<Color>({0xff8fa8, 0xfff4dc})); }, 23, 34}},
        {"dusk-bush", {[](Brush& b) { bush(b, b.oneOf({teal, midnight, violet}), 0xc8f8ff); }, 23, 34}},
        {"tuft", {[](Brush& b) { blades(b, 16, 0x4a9a3c, 0xb9e264); }, 9, 14, flat}},
        {"dry-tuft", {[](Brush& b) { blades(b, 16, 0x7a5f52, 0xc9a86e); }, 9, 14, flat}},
        {"dusk-tuft", {[](Brush& b) { blades(b, 17, 0x1c5563, 0x58c0a2); }, 9, 14, flat}},
        {"flowers",
         {[](Brush& b) { flowers(b, b.oneOf<Color>({0xffffff, 0xffe35c, 0xf2584a, 0xa9a0ff}), 0x37863c); }, 19, 16, flat}},
        {"moonflowers", {[](Brush& b) { flowers(b, b.oneOf<Color>({0xbdf4ff, 0xf5b8ff}), 0x19495a); }, 19, 16, flat}},
        {"reeds", {reeds, 12, 44, weightless}},
        {"fern", {fern, 21, 30, weightless}},
        {"toadstool", {[](Brush& b) { mushrooms(b, 0xe2483a, 0); }, 17, 38}},
        {"glowcap", {[](Brush& b) { mushrooms(b, b.oneOf<Color>({0x52dcf5, 0xf07ad8, 0xffb957}), 0.45); }, 18, 38}},
        {"lilies", {lilies, 26, 10, flat}},
    };
    // clang-format on
}

} // namespace bake::world
