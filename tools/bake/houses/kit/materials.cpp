/// What walls and roofs are made of.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"
#include "bake/houses/kit/patterns.h"

namespace bake::houses {
namespace {

/// Visits a spot by chance for every `area` of the box.
void scatter(Canvas& canvas, Bounds box, double area, auto visit)
{
    // The bound is a fraction, so the count rounds up: 300 by 200 with an area of 5000 gives 12
    // visits, and a box smaller than `area` still gets one.
    for (int i = 0; i < box.width() * box.height() / area; ++i) {
        // Drawn in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated; two draws inside the call could swap x and y between compilers.
        const double x = canvas.random.unit();
        visit(box.at(x, canvas.random.unit()));
    }
}

/// Visits the cells of staggered rows from the bottom up. A cell's width strays by the fraction `uneven`.
void courses(Canvas& canvas, Bounds box, Vec size, double uneven, auto visit)
{
    // Rows start left of `-box.right`, and `box.left` is not looked at, so the box should not
    // reach further left than right of zero. With cells 58 wide and a right side of 100, even rows
    // start at -116 and odd ones at -145. `uneven` has to stay below 1, or a row might not
    // advance.
    int row = 0;
    for (double y = box.bottom; y < box.top + size.y / 2; y += size.y, ++row)
        for (double x = -size.x * (std::ceil(box.right / size.x) + row % 2 * 0.5); x < box.right;) {
            const double width = size.x * (1 + canvas.random.spread(uneven));
            visit(Bounds{x, y, x + width, y + size.y});
            x += width;
        }
}

Outline stoneIn(Canvas& canvas, Bounds cell, double joint, double rough, double radius)
{
    // Half the joint comes off each side, so two neighbours together leave a whole one before
    // their corners stray.
    Outline corners = rect(cell.left + joint / 2, cell.bottom + joint / 2, cell.width() - joint, cell.height() - joint);
    for (Vec& corner : corners)
        corner = corner + Vec{canvas.random.spread(rough), canvas.random.spread(rough)};
    return rounded(corners, radius);
}

void plaster(Canvas& canvas, Bounds box, Color color)
{
    wash(canvas, box, color);
    scatter(canvas, box, 5000, [&](Vec spot) {
        const double size = canvas.random.between(14, 42);
        canvas.fill(oval(spot, size, size * 0.55),
                    canvas.random.chance(0.5) ? Color(0xffffff, 0.16) : Color(0xc07a48, 0.07));
    });
    scatter(canvas, box, 2600, [&](Vec spot) { canvas.fill(oval(spot, 2.6, 1.8), shade.faded(0.13)); });
    scatter(canvas, box, 36000, [&](Vec spot) {
        for (const Vec brick : {Vec{0, 0}, {29, 0}, {14, 15}})
            block(canvas, slab(spot + brick, 26, 13, 4), mix(color, 0xc8683e, canvas.random.between(0.3, 0.5)));
    });
}

auto masonry(Vec size, double uneven, double rough, double radius, double mortar)
{
    // Captures by value, since the parameters are gone by the time the kit calls this. The sign of
    // `mortar` picks the ground: 0.6, as for brick, mixes the colour 60 percent toward a pale
    // tone, while -0.5, as for stone, darkens the wall's own colour by 0.5.
    return [=](Canvas& canvas, Bounds box, Color color) {
        wash(canvas, box, mortar > 0 ? mix(color, 0xe8d5bd, mortar).shaded(0.15) : color.shaded(-mortar));
        courses(canvas, box, size, uneven, [&](Bounds cell) {
            block(canvas, stoneIn(canvas, cell, 3.5, rough, radius), varied(canvas, color, 0.2));
            // Only tall stones get pits: rows of 38 and 42 pass, brick with 21 does not.
            if (size.y > 25 && canvas.random.chance(0.3)) {
                const Vec pit = cell.at(canvas.random.between(0.3, 0.65), 0.42);
                canvas.fill(oval(pit, 4, 2.5), shade.faded(0.17));
                canvas.fill(circle(pit + Vec{9, 5}, 2), shade.faded(0.17));
            }
        });
    };
}

void planks(Canvas& canvas, Bounds box, Color color)
{
    Random& random = canvas.random;
    // Planks start left of the box and run 30 past its top and bottom, so their ends stay out of
    // sight. Each leaves 1.6 free on both sides, which makes a gap of 3.2 between neighbours.
    for (double x = box.left - 8; x < box.right;) {
        const double width = random.between(30, 42);
        const Color tint = varied(canvas, color, 0.13);
        canvas.fill(rect(x + 1.6, box.bottom - 30, width - 3.2, box.height() + 60), tint);
        canvas.line({{x + 4, box.bottom}, {x + 4, box.top}}, tint.lit(0.25), 3);
        for (double y = box.bottom + random.between(0, 60); y < box.top; y += random.between(50, 110)) {
            const double across = x + random.between(11, width - 8);
            if (random.chance(0.16))
                canvas.stroke(oval({x + width / 2, y}, 4.5, 8), tint.shaded(0.3), 2.4);
            else
                canvas.line(path({{across, y}, {across + 4, y + 20, pull}, {across, y + random.between(35, 60)}}),
                            tint.shaded(0.22), 2.2);
        }
        x += width;
    }
}

void boards(Canvas& canvas, Bounds box, Color color)
{
    courses(canvas, box, {210, 31}, 0.35, [&](Bounds cell) {
        const Color tint = varied(canvas, color, 0.11);
        // The 29 is the row height of 31 less the gap of 2, so it has to change with the size
        // given to `courses`. The dark strip above it reads as the shadow of the next board.
        canvas.fill(rect(cell.left + 1, cell.bottom + 2, cell.width() - 2, 29), tint);
        canvas.fill(rect(cell.left + 1, cell.top - 7, cell.width() - 2, 7), tint.shaded(0.2));
        canvas.line({cell.at(0.02, 0.14), cell.at(0.98, 0.14)}, tint.lit(0.3), 2.6);
        const Vec grain = cell.at(canvas.random.between(0.1, 0.6), canvas.random.between(0.35, 0.6));
        canvas.line({grain, grain + Vec{48, 1}}, tint.shaded(0.18), 2);
        canvas.fill(circle(cell.at(0.06, 0.45), 2.4), tint.shaded(0.5));
    });
}

void logs(Canvas& canvas, Bounds box, Color color)
{
    // Rows are counted from the bottom of the box in steps of the shared `logHeight`, so changing
    // that constant moves them all.
    for (double y = box.bottom; y < box.top; y += logHeight) {
        const Color tint = varied(canvas, color, 0.1);
        canvas.fill(rect(box.left - 20, y + 1.5, box.width() + 40, logHeight - 3),
                    {{0, y + logHeight},
                     {0, y},
                     {{0, tint.shaded(0.1)}, {0.25, tint.lit(0.28)}, {0.55, tint}, {1, tint.shaded(0.4)}}});
        scatter(canvas, {box.left, y + 10, box.right, y + 32}, 1500, [&](Vec spot) {
            canvas.line({spot, spot + Vec{44, 1}}, shade.faded(0.2), 2.2);
        });
    }
}

/// Overlapping roof tiles; `radius` rounds their lower corners.
auto tiling(Vec size, double uneven, double radius, double slip)
{
    return [=](Canvas& canvas, Bounds box, Color color) {
        box.bottom += 5;
        courses(canvas, box, size, uneven, [&](Bounds cell) {
            const double foot = cell.bottom + canvas.random.spread(slip);
            // A tile is 2.1 rows high but only its lowest row stays in view: `courses` works
            // upward, and later rows cover the rest. Painted from the top down, the roof would
            // show the tiles' upper ends.
            const Outline tile = rect(cell.left, foot, cell.width(), size.y * 2.1, radius);
            const Color tint = varied(canvas, color, canvas.random.chance(0.12) ? 0.34 : 0.14);
            canvas.fill(moved(tile, {1, -7}), shade.faded(0.24));
            canvas.fill(tile, tint);
            // A corner cannot turn wider than half the tile, so the highlight limits the radius
            // likewise. Shingles, 46 wide with a radius of 23, are just at that limit.
            const double turn = std::min(radius, cell.width() / 2);
            canvas.line(path({{cell.left + 6, foot + size.y * 0.72},
                              {cell.left + 6, foot + 7 + turn * 0.1, pull},
                              {cell.left + 8 + turn * 0.55, foot + 7}}),
                        tint.lit(0.42), 3.2);
            canvas.stroke(tile, color.shaded(0.6), 2.8);
        });
    };
}

void thatch(Canvas& canvas, Bounds box, Color color)
{
    Random& random = canvas.random;
    wash(canvas, box, color.shaded(0.3));
    const Color deep = mix(color, 0x8a4420, 0.55);
    // Layers are 74 apart but reach up 130, so each one covers the top of the layer below and
    // leaves its fringe free.
    for (double y = box.bottom - 12; y < box.top; y += 74) {
        Outline layer{{box.left - 40, y + 130}};
        // The outline goes from the upper left corner along the fringe to the upper right. Its
        // size is odd at first and grows by one with each point, so low points and points raised
        // by 6 to 20 alternate, which makes the jagged ends of the straw.
        for (double x = box.left - 40; x < box.right + 40; x += random.between(7, 15))
            layer.push_back({x, y + 7 * std::sin(x / 37 + y) + (layer.size() % 2 ? 0 : random.between(6, 20))});
        layer.push_back({box.right + 40, y + 130});
        canvas.fill(moved(layer, {2, -13}), deep.shaded(0.3).faded(0.45));
        canvas.fill(layer, {{0, y}, {0, y + 90}, {{0, color.lit(0.3)}, {0.45, color}, {1, mix(color, deep, 0.5)}}});
        canvas.stroke(layer, deep.shaded(0.2), 2.4);
        scatter(canvas, {box.left, y + 16, box.right, y + 60}, 190, [&](Vec spot) {
            canvas.line({spot, spot + Vec{random.spread(3), random.between(14, 36)}},
                        random.chance(0.5) ? deep.faded(0.45) : color.lit(0.55).faded(0.8), 2.2);
        });
    }
}

void sheets(Canvas& canvas, Bounds box, Color color)
{
    constexpr double width = 44;
    // The half width puts a sheet, not a seam, over zero: with a right side of 100 the seams fall
    // at -154, -110, -66, -22, 22 and 66. As in `courses`, the left side is taken to mirror the
    // right.
    for (double x = -width * (std::ceil(box.right / width) + 0.5); x < box.right; x += width) {
        // Each column starts at its own depth below the box, so that the cross joints of
        // neighbours do not line up.
        for (double y = box.bottom - canvas.random.between(20, 90); y < box.top; y += 105)
            canvas.fill(rect(x, y, width, 103), varied(canvas, color, 0.1));
        const Outline seam{{x, box.bottom - 20}, {x, box.top + 20}};
        canvas.line(moved(seam, {2, 0}), color.shaded(0.5), 7);
        canvas.line(seam, color.lit(0.4), 3.5);
    }
}

void bark(Canvas& canvas, Bounds box, Color color)
{
    wash(canvas, box, color);
    // Furrows grow upward from their spot, by 60 to 150. Spots up to 100 below the box let some of
    // them enter from beneath, or the foot of the wall would look bare.
    scatter(canvas, {box.left, box.bottom - 100, box.right, box.top}, 1100, [&](Vec spot) {
        const double length = canvas.random.between(60, 150), sway = canvas.random.spread(16);
        const Outline furrow =
            moved(path({{0, 0}, {sway, length * 0.3, pull}, {-sway, length * 0.7, pull}, {0, length}}), spot);
        canvas.fill(ribbon(moved(furrow, {-5, 0}), 2, 7), color.lit(0.2));
        // The light ribbon lies 5 to the left and is painted first, so the dark furrow keeps its
        // full width. The two taper in opposite directions.
        canvas.fill(ribbon(furrow, 6, 1), color.shaded(0.38));
    });
}

} // namespace

// Assigns the whole table instead of inserting into it, so it has to run before whatever adds
// materials of its own; `kitFor` calls it first.
void addMaterials(Kit& kit)
{
    kit.materials = {{"plain", {wash, 0xd8cfdc}},
                     {"plaster", {plaster, 0xfdebc6}},
                     {"stone", {masonry({58, 38}, 0.4, 3, 15, -0.5), 0xb9b0c2, 0.6}},
                     {"ashlar", {masonry({80, 42}, 0.15, 0.8, 5, -0.45), 0xdcc8ab, 0.6}},
                     {"brick", {masonry({44, 21}, 0.04, 0.6, 4, 0.6), 0xc65c42, 0.6}},
                     {"planks", {planks, 0xbf8348, 1}},
                     {"boards", {boards, 0xd89c55, 0.6}},
                     {"logs", {logs, 0xbb7a40, 0.6}},
                     {"bark", {bark, 0x96603c, 1}},
                     {"shingles", {tiling({46, 33}, 0, 23, 1.2), 0xe4573a, 0.45}},
                     {"slate", {tiling({42, 29}, 0.12, 6, 1.5), 0x6679b4, 0.45}},
                     {"shakes", {tiling({34, 40}, 0.35, 5, 5), 0xb57a48, 0.45}},
                     {"thatch", {thatch, 0xefb94e, 0.8}},
                     {"copper", {sheets, 0x52b8a0, 1}}};
}

} // namespace bake::houses
