/// The city's walls, back streets and squares. Its houses are small, pale and in rows, so that nobody takes one for a
/// house to rebuild.

#include "bake/world/kit.h"

namespace bake::world {
namespace {

// Most props below tint these shared tones with lit() and shaded(), so a change to sandstone
// alters walls, towers, gate, belfry, fountain, statue and flower bed together.
constexpr Color sandstone{0xd5bfa8}, slate{0x6682b4}, copper{0x58b09c}, tile{0xcf6e52}, banner{0xc93d4c},
    glass{0x6a6398}, iron{0x463c5c}, water{0x62c6ea};

void stonework(Brush& b, int x, int y, int width, int height)
{
    b.masonry(Shape::rect(x, y, width, height), {x, y, width, height}, sandstone, 13);
}

// Fits whole merlons into the width by stretching their pitch. A width of 94 gives 94 / 23 = 4
// merlons at a pitch of 23.5, and 168 gives 7 at 24. A width under 23 gives none, and only the two
// bands below are drawn.
void battlements(Brush& b, int x, int y, int width)
{
    const int count = width / 23;
    const double pitch = double(width) / count;
    for (int i = 0; i < count; ++i) {
        // The margin of 0.17 on both sides of a 0.66 merlon leaves half a gap at each end, so wall
        // pieces set side by side keep the rhythm: at a pitch of 23.5 the gap is about 8 units,
        // across the joint too.
        b.solid(Shape::rect(x + (i + 0.17) * pitch, y - 14, pitch * 0.66, 16, 1.5), sandstone.lit(0.15));
        b.svg.fill(Shape::rect(x + (i + 0.17) * pitch, y - 17, pitch * 0.66, 5, 1.5), sandstone.lit(0.65));
    }
    // Drawn after the merlons, which reach two units below y, so that the band hides their lower
    // edges.
    b.svg.fill(Shape::rect(x, y, width, 8), sandstone.lit(0.3));
    b.svg.fill(Shape::rect(x, y + 8, width, 6), plum.faded(0.28));
}

// The foot of a prop is at y = 0 and up is negative. The layers go from back to front, the cast
// shadow first.
void wall(Brush& b)
{
    b.svg.fill(Shape::rect(-46, -2, 92, 26), b.svg.vertical(plum.faded(0.45), plum.faded(0)));
    // This strip lies behind the battlements and shows between the merlons and 9 units above them.
    // The stonework covers its last 4 units, so no gap opens at -78.
    b.svg.fill(Shape::rect(-47, -104, 94, 30), b.svg.vertical(sandstone.lit(0.3), sandstone.shaded(0.45)));
    stonework(b, -47, -78, 94, 78);
    b.svg.fill(Shape::rect(-46, -40, 92, 40), b.svg.vertical(plum.faded(0), plum.faded(0.3)));
    battlements(b, -47, -78, 94);
    b.svg.fill(Brush::arch({0, -32}, 7, 22), plum.faded(0.7));
}

void tower(Brush& b)
{
    // The shaft narrows from 84 units at the foot to 72 at the top. Its curved foot dips to y = 8,
    // which is why the masonry box below runs on to 16 and not to 0.
    const Shape shaft("M-42 0L-36-140H36L42 0Q0 16-42 0Z");
    b.masonry(shaft, {-42, -140, 84, 156}, sandstone, 13);
    // Light on the left and shade on the right make the flat shaft look round.
    b.svg.fill(shaft, b.svg.linear({0, 0}, {1, 0}, {{0, {0xfff8e0, 0.3}}, {0.4, plum.faded(0)}, {1, plum.faded(0.5)}}));
    // The shadow of the eaves has to come before the roof. At the middle it hangs to about -114
    // and the roof to -125, so some ten units of it stay visible.
    b.svg.fill(Shape("M-36-140H36V-120Q0-108-37-122Z"), plum.faded(0.3));
    b.shingles(Shape("M-50-134Q-16-166 0-218Q16-166 50-134Q0-116-50-134Z"), {-50, -218, 100, 100}, slate, 11);
    b.pennant({0, -214}, 28, banner);
    b.solid(Shape("M-14-100H12V-52L-1-40L-14-52Z"), banner);
    b.svg.fill(Shape("M-1-88L7-75L-1-62L-9-75Z"), lamplight);
    b.line({{-17, -100}, {15, -100}}, iron, 3);
}

// Passage and grating are painted first and the masonry last, so that the edge of the opening
// trims them both.
void gate(Brush& b)
{
    Shape front("M-84 0V-140H84V0H40V-58A40 40 0 0 0-40-58V0Z");
    // The opening is 80 wide and 98 high. The dark arch is a little larger, 82 by 99, so no
    // background shows along the edge.
    b.svg.fill(Brush::arch({0, 0}, 82, 99), b.svg.vertical(plum.faded(0.95), plum.faded(0.25)));
    // The bars start above the curve of the opening, where the masonry hides their ends, and stop
    // at -62 to leave the way through free.
    b.svg.stroke(Shape("M-28-90V-62M-14-98V-62M0-98V-62M14-98V-62M28-90V-62M-38-72H38M-32-85H32"), Color(0x9a8aa0),
                 2.6);
    b.masonry(front, {-84, -140, 168, 140}, sandstone, 13);
    // A stroke of 11 on a radius of 45 covers 39.5 to 50.5, which hides the rim of the opening at
    // 40. The joints below run from 40 to 50 to match.
    b.svg.stroke(Shape("M-45-4V-58A45 45 0 0 1 45-58V-4"), sandstone.lit(0.5), 11);
    for (int degrees = 180; degrees <= 360; degrees += 18)
        b.line({Vec{0, -58} + polar(40, degrees), Vec{0, -58} + polar(50, degrees)}, sandstone.shaded(0.3), 1.4);
    battlements(b, -84, -142, 168);
    b.svg.outlined(Shape("M-13-130H13V-114Q11-104 0-99Q-11-104-13-114Z"), banner, 3, lamplight);
}

// Rows start 12 above the ground and climb by 19 while y stays above 10 - height. A height of 46
// gives two rows, 64 gives three and the belfry's 80 gives four.
void windows(Brush& b, double halfWidth, double height)
{
    // Windows of one kind gather in one shape, so each kind takes a single drawing call.
    Shape dark, lit;
    for (double y = -12; y > 10 - height; y -= 19)
        for (const double x : {-0.58, 0.0, 0.58})
            (b.random.chance(0.2) ? lit : dark) += Brush::arch({x * halfWidth, y}, 7, 11);
    b.svg.outlined(dark, glass, 1, {0xfff8e0, 0.7});
    b.svg.outlined(lit, lamplight, 1, {0xfff8e0, 0.7});
}

// Draws one of two fronts, a gable facing the viewer or a roof sloping towards him. Both use the
// same ridge and bounds.
void backStreetHouse(Brush& b)
{
    // Repeated entries weight the draw towards the lower house. A height of 46 puts the ridge at
    // -70, and 64 puts it at -88.
    const double w = 23, h = b.oneOf({46.0, 46.0, 64.0}), ridge = -h - 24;
    const Color plaster = b.oneOf<Color>({0xf0dcc0, 0xe8bfa8, 0xd9cfdc, 0xecd29a, 0xc98f80});
    const Color roof = b.varied(b.oneOf({tile, tile, tile, slate, slate, copper}), 0.12);
    // The box must hold either roof. At a height of 46 it spans -94 to -38, and the gabled roof
    // spans -92 to -44.
    const Box bounds{-28, int(ridge) - 24, 56, 56};
    b.solid(Shape::rect(-w, -h, 2 * w, h), plaster);
    if (b.random.chance(0.55)) {
        b.shingles(
            Shape::polygon(
                {{-w - 3, -h + 2}, {-w - 3, -h - 22}, {0, ridge - 22}, {w + 3, -h - 22}, {w + 3, -h + 2}, {0, ridge}}),
            bounds, roof, 7);
        b.svg.fill(Shape::polygon({{0, ridge - 22}, {w + 3, -h - 22}, {w + 3, -h + 2}, {0, ridge}}), plum.faded(0.2));
        b.solid(Shape::polygon({{-w, -h + 1}, {0, ridge + 1}, {w, -h + 1}}), plaster);
        // Covers the seam where the shingles meet the plaster of the gable.
        b.svg.stroke(Shape::polyline({{-w - 2, -h + 2}, {0, ridge}, {w + 2, -h + 2}}), roof.shaded(0.3), 2.6);
        b.svg.fill(Shape::circle({0, -h - 8}, 3.4), glass);
    } else {
        b.svg.fill(Shape::rect(-w, -h, 2 * w, 7), plum.faded(0.25));
        b.shingles(Shape::polygon({{-w - 4, -h + 2}, {-w + 3, ridge - 8}, {w - 3, ridge - 8}, {w + 4, -h + 2}}), bounds,
                   roof, 7);
        // The chimney's lower half overlaps the shingles and its upper 8 units rise above them.
        b.solid(Shape::rect(b.random.spread(12), ridge - 16, 7, 16), tile.shaded(0.15));
    }
    windows(b, w, h);
    // The door comes last because it covers the middle window of the lowest row.
    b.svg.fill(Brush::arch({0, 0}, 10, 22), timber.shaded(0.2));
}

void belfry(Brush& b)
{
    b.solid(Shape::rect(-20, -118, 40, 118), sandstone.lit(0.2));
    // A height of 80 ends the windows at -80, which leaves room for the clock, whose upper and
    // lower edges are at -108 and -88.
    windows(b, 18, 80);
    b.svg.outlined(Shape::circle({0, -98}, 10), Color(0xfff8e0), 2, sandstone.shaded(0.35));
    b.svg.stroke(Shape("M0-105V-98L5-95"), iron, 1.5);
    b.solid(Shape::rect(-24, -122, 48, 7, 2), sandstone.lit(0.4));
    b.shingles(
        Shape(b.oneOf({"M-23-121Q-7-146 0-192Q7-146 23-121Z", "M-20-121C-36-150-4-152 0-186C4-152 36-150 20-121Z"})),
        {-28, -192, 56, 72}, copper, 7);
    // The tips of the two roofs are at -192 and -186. A pole starting at -182 is rooted in either.
    b.pennant({0, -182}, 18, banner);
}

void streetLamp(Brush& b)
{
    b.solid(Shape("M-6 1L-2-12V-52H2V-12L6 1Z"), iron);
    // The glow goes under the lantern, so the panes and cap keep sharp edges.
    b.glow({0, -60}, 24, lamplight.faded(0.55));
    b.svg.outlined(Shape("M-4-52L-7-66H7L4-52Z"), lamplight.lit(0.3), 1.6, iron);
    b.svg.fill(Shape("M-10-66L0-76L10-66Z"), iron);
}

// Here y is the middle of the rim and depth the height of the side below it. The ellipses are
// flattened to 0.4 of their radius, as if seen from above, and the base is painted first so that
// rim and water close the top.
void basin(Brush& b, double y, double radius, double depth)
{
    b.solid(Shape::ellipse({0, y + depth}, radius, radius * 0.4), sandstone.shaded(0.12));
    b.solid(Shape::rect(-radius, y, radius * 2, depth), sandstone.shaded(0.12));
    b.svg.fill(Shape::ellipse({0, y}, radius, radius * 0.4), sandstone.lit(0.55));
    b.svg.fill(Shape::ellipse({0, y}, radius * 0.84, radius * 0.31),
               b.svg.vertical(water.shaded(0.25), water.lit(0.3)));
}

void fountain(Brush& b)
{
    basin(b, -12, 58, 13);
    b.svg.stroke(Shape::ellipse({0, -11}, 32, 10), Color(0xffffff, 0.6), 1.5);
    b.solid(Shape("M-11-10Q-2-26-6-46H6Q2-26 11-10Q0-5-11-10Z"), sandstone);
    basin(b, -50, 23, 3);
    // The strands end at x * 36, the outer ones at y = -12 and the inner at -10. Zero is left out,
    // since that strand would fall straight down the pillar.
    for (const double x : {-1.0, -0.5, 0.5, 1.0}) {
        b.svg.stroke(Shape().move({0, -52}).cubic({0, -98}, {x * 34, -96}, {x * 36, -8 - std::abs(x) * 4}),
                     Color(0xe2f8ff, 0.8), 2.2);
        b.svg.fill(b.scallop({x * 36, -9 - std::abs(x) * 4}, 6, 3, 5), Color(0xffffff));
    }
}

void stall(Brush& b)
{
    const Color stripe = b.oneOf<Color>({banner, 0x3f86c8, 0x4da35a, 0xe89a30});
    b.svg.fill(Shape::rect(-29, -46, 58, 30), plum.faded(0.45));
    b.svg.stroke(Shape("M-29 0V-46M29 0V-46"), timber, 3);
    b.solid(Shape::rect(-31, -17, 62, 17, 2), timber.lit(0.25));
    for (const double x : {-19.0, 0.0, 19.0})
        b.dots({x, -20}, 7, 3, 7, 3.2, b.oneOf<Color>({0xe8402f, 0xffc533, 0x8ccf4a, 0xa060d0}));
    // Seven strips of 10 units run from -35 to 35. An odd number gives both ends the coloured
    // cloth.
    for (int i = 0; i < 7; ++i) {
        const double x = i * 10 - 35.0;
        const Color cloth = i % 2 ? Color(0xfff4e0) : stripe;
        // Scaling both upper corners by 0.78 narrows the awning towards the top, yet neighbours
        // still share an edge, because one strip's x + 10 is the next one's x.
        Shape strip = Shape::polyline({{x, -42}, {x * 0.78, -66}, {(x + 10) * 0.78, -66}, {x + 10, -42}});
        b.svg.fill(strip.arc(5, 6, true, {x, -42}), b.svg.vertical(cloth.lit(0.2), cloth.shaded(0.15)));
    }
}

void statue(Brush& b)
{
    // The blocks of the plinth overlap by a unit or two, so that no gap shows between them.
    b.solid(Shape::rect(-24, -10, 48, 13, 2), sandstone.shaded(0.1));
    b.solid(Shape::rect(-17, -40, 34, 31), sandstone.lit(0.2));
    b.solid(Shape::rect(-21, -45, 42, 7, 2), sandstone.lit(0.4));
    b.solid(Shape("M-8-90Q-22-70-19-46H10L8-90Z"), copper.shaded(0.3));
    b.solid(Shape("M-9-45L-7-70L-11-90H10L20-103L24-99L9-79L7-70L10-45H3L0-64L-2-45Z"), copper);
    b.solid(Shape::circle({0, -97}, 7), copper);
    b.svg.stroke(Shape("M22-99L27-132M17-106L29-104"), copper.lit(0.5), 2.6);
    b.svg.outlined(Shape("M-20-85H-3V-72L-11-62L-20-72Z"), copper.lit(0.2), 1.5, copper.shaded(0.4));
}

void flowerBed(Brush& b)
{
    b.solid(Shape::ellipse({0, 1}, 38, 18), sandstone.shaded(0.2));
    b.svg.fill(Shape::ellipse({0, -4}, 38, 17), sandstone.lit(0.5));
    b.solid(b.scallop({0, -8}, 33, 15, 13), 0x3f9648);
    // The blooms spread over 27 by 11 and the leaves over 33 by 15, which keeps the flowers on the
    // green.
    b.dots({0, -10}, 27, 11, 22, 2.8, b.oneOf<Color>({0xf2584a, 0xffd84a, 0xf79ad0}));
}

void citizen(Brush& b)
{
    const Color coat = b.oneOf<Color>({banner, slate, copper, 0x9560b8, 0xe89a30});
    b.svg.stroke(Shape("M-3-6V0M3-6V0"), iron, 3);
    b.solid(Shape("M-9-4Q-8-24 0-24Q8-24 9-4Q0-1-9-4Z"), coat);
    b.solid(Shape::circle({0, -27}, 5.5), 0xffc9a0);
    b.solid(Shape("M-9-28Q-4-31-3-37H3Q4-31 9-28Z"), b.oneOf({timber, iron, sandstone}));
}

} // namespace

// The numbers follow the drawings and should change with them: 58 is the radius of the fountain's
// lower basin, and 104 the top of the wall's highest strip.
Props townscape()
{
    return {
        {"wall", {wall, 56, 104, Stance::weightless}},
        {"tower", {tower, 44, 240}},
        {"gate", {gate, 84, 160, Stance::weightless}},
        {"town-house", {backStreetHouse, 27, 100}},
        {"belfry", {belfry, 26, 200}},
        {"street-lamp", {streetLamp, 9, 76}},
        {"fountain", {fountain, 58, 90}},
        {"stall", {stall, 36, 66}},
        {"statue", {statue, 26, 130}},
        {"flower-bed", {flowerBed, 36, 26}},
        {"citizen", {citizen, 10, 37}},
    };
}

} // namespace bake::world
