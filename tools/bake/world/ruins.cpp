/*
 * Draws four burnt-out buildings as pictures of 380 by 300. Each public function gives ruin() a
 * starting point for the smoke and a function that paints the remains; ruin() lays down ash and
 * smoke, calls that function and renders the result. The painters work from back to front, so the
 * order of their statements is the depth of the scene. The random numbers come from a fixed seed:
 * a picture comes out the same on each run, and adding or removing a random draw changes those
 * after it.
 */
#include "bake/world/ruins.h"

#include "bake/world/brush.h"

namespace bake::world {
namespace {

constexpr Box canvas{0, 0, 380, 300};
constexpr Color soot{0x2c1c30}, brass{0xe0a847};
constexpr double outline = 4;

/// Blackens a piece from its broken top down, and outlines it.
void scorch(Brush& b, const Shape& piece, double strength = 0.75)
{
    // The soot thins from the given strength at the top to nothing at the middle, so the lower
    // half keeps its own colour.
    b.svg.outlined(piece, b.svg.linear({0.6, 0}, {0.45, 1}, {{0, soot.faded(strength)}, {0.5, soot.faded(0)}}),
                   outline);
}

void wall(Brush& b, const char* rim, Color color, double course)
{
    b.masonry(Shape(rim), canvas, color, course);
    scorch(b, Shape(rim), 0.6);
}

void piece(Brush& b, const Shape& shape, Color color)
{
    b.solid(shape, color);
    b.svg.stroke(shape, plum, outline * 0.85);
}

void roofing(Brush& b, const char* rim, Color color)
{
    b.shingles(Shape(rim), canvas, color, 15);
    scorch(b, Shape(rim), 0.55);
}

/// A timber whose far end is charred and still glows.
void beam(Brush& b, Vec foot, double degrees, double length, Color wood = timber)
{
    b.svg.placed(foot, degrees, {1, 1}, [&] {
        // The timber points up from its foot before it is turned. At a length of 100 its broken
        // end zigzags between -100 and -88, and 90 degrees lays it flat.
        const Shape shape = Shape::polygon(
            {{-7, 0}, {-7, 6 - length}, {-3, -length}, {0, 9 - length}, {4, 3 - length}, {7, 12 - length}, {7, 0}});
        b.svg.outlined(shape, b.svg.linear({0, 0}, {0, 1}, {{0.1, soot.lit(0.1)}, {0.6, wood}}), outline * 0.85);
        b.line({{-3, -4}, {-3, -length * 0.55}}, wood.lit(0.35), 1.8);
        b.line({{2.5, -10}, {2, -length * 0.6}}, wood.shaded(0.45), 1.3);
        b.svg.stroke(Shape::polyline({{-3, 14 - length}, {1, 18 - length}, {-1, 24 - length}}), ember, 1.8);
    });
}

void rubble(Brush& b, Vec centre, double reach, int count, Color color, double size)
{
    for (int i = 0; i < count; ++i) {
        // Early stones lie far back and, near the middle, high; later ones come down to the front,
        // which makes a heap. With a reach of 38 and 9 stones, one at x 0 sits 19.6 above the
        // centre if it is the first and 6 below if it is the last.
        const double x = b.random.spread(reach), nearness = (i + 1.0) / count;
        b.svg.placed(centre + Vec{x, -(1 - nearness) * (reach - std::abs(x)) * 0.6 + nearness * 6}, b.random.spread(32),
                     {1, 1}, [&] {
                         const double w = size * b.random.between(0.75, 1.2), h = w * 0.62;
                         const Color stone = b.varied(color, 0.2);
                         b.svg.outlined(Shape::rect(-w / 2, -h / 2, w, h, 3),
                                        b.svg.vertical(stone.lit(0.2), stone.shaded(0.25)), 2.6);
                         // Inset by 4 and 6, this highlight needs a stone wider than 10; the
                         // smallest size used, 19, gives at least 14.25.
                         b.line({{4 - w / 2, 3.5 - h / 2}, {w / 2 - 6, 3.5 - h / 2}}, stone.lit(0.55), 1.6);
                     });
    }
}

void cracks(Brush& b, const char* lines)
{
    b.svg.stroke(Shape(lines), plum.faded(0.8), 2.2);
}

void embers(Brush& b, Vec centre)
{
    b.soft(centre, 46, 30, ember.faded(0.75));
    b.dots(centre, 24, 7, 10, 4.5, soot.lit(0.12));
    b.dots(centre, 22, 6, 8, 2.4, 0xffb43a);
}

/// Draws the remains on a bed of ash, under a wisp of smoke.
Picture ruin(Vec smokeFrom, void (*remains)(Brush&))
{
    Svg svg;
    Brush b(svg, Random(7));
    b.soft({194, 250}, 186, 49, plum.faded(0.85));
    b.dots({190, 262}, 168, 26, 70, 2.4, soot.lit(0.2));
    // Seven puffs rise 19 apart, widening from 12 to 27.6 and fading from 0.5 to 0.14. A tenth
    // would bring the opacity below zero.
    for (int i = 0; i < 7; ++i)
        svg.fill(b.scallop(smokeFrom + Vec{std::sin(i * 1.1) * 11 + i * 2, -i * 19.0}, 12 + i * 2.6, 11 + i * 1.6, 7),
                 Color(0x8d7f9a, 0.5 - i * 0.06));
    // Painted over the smoke, so the plume seems to rise from behind the walls.
    remains(b);
    return svg.render(canvas);
}

void cottage(Brush& b)
{
    const Color plaster{0xf3dfb6}, stone{0xaaa0b8};
    wall(b, "M110 230V150L140 138L160 162L196 150L214 176L262 160V230Z", stone.shaded(0.45), 17);
    wall(b, "M250 244L256 132L266 118V52L280 44L288 58L304 50V118L316 134L322 244Z", stone, 17);
    piece(b, Brush::arch({286, 242}, 38, 48), soot);
    // Drawn before the gable, so it stands in front of these two wherever they cross.
    beam(b, {72, 140}, 42, 128);
    beam(b, {212, 222}, 24, 110);
    const Shape gable("M62 250L66 136L116 84L128 108L146 104L150 140L174 152L180 186L206 198L212 250Z");
    b.solid(gable, plaster);
    scorch(b, gable);
    cracks(b, "M150 142L140 160L148 172L142 186M180 188L168 198");
    beam(b, {66, 148}, 90, 100);
    beam(b, {68, 226}, 2, 104);
    beam(b, {142, 226}, -2, 132);
    piece(b, Brush::arch({104, 208}, 38, 46), soot.lit(0.06));
    b.svg.stroke(Shape("M104 164V186L112 194M86 186H104"), timber.lit(0.2), 3.5);
    piece(b, Shape("M120 176L138 182L130 216L112 209Z"), 0x2f8f9c);
    roofing(b, "M34 152Q72 116 94 62L118 56L114 74L128 80L106 100L104 118L84 126L74 152Z", 0xdc5a3c);
    wall(b, "M54 258V220H158L164 232H196L202 242H222V258Q140 266 54 258Z", stone, 15);
    embers(b, {240, 246});
    beam(b, {196, 268}, 68, 92);
    rubble(b, {316, 258}, 38, 9, stone, 25);
    // The same colour as the roofing makes these read as fallen tiles.
    rubble(b, {64, 266}, 36, 6, 0xdc5a3c, 19);
}

void mansion(Brush& b)
{
    const Color brick{0xc8654e}, dressing{0xe2d2ba};
    wall(b, "M120 236V128H150V142H186V164H226V140H256V116H292V236Z", brick.shaded(0.5), 12);
    beam(b, {168, 220}, 34, 130);
    wall(b,
         "M56 "
         "256V62H72V44H104V32H128V58H142V86H160V112H150V134H176V170H198V204H226V190H252V160H272V128H298V104H324V256Q190"
         " 266 56 256Z",
         brick, 12);
    piece(b, Shape("M48 142H152L146 148L156 154H48Z"), dressing);
    for (const Vec sill : {Vec{100, 130}, {296, 218}}) {
        piece(b, Brush::arch(sill, 44, 60), dressing);
        // The dark opening is smaller and set 5 higher than the dressing, which leaves a frame
        // around it; the pane stays as a jagged shard at the bottom.
        piece(b, Brush::arch(sill - Vec{0, 5}, 30, 48), soot.lit(0.06));
        b.svg.fill(Shape::polygon({sill + Vec{-13, -7}, sill + Vec{-13, -34}, sill + Vec{-4, -18}, sill + Vec{3, -24},
                                   sill + Vec{9, -7}}),
                   Color(0x8fd0e8));
    }
    piece(b, Brush::arch({116, 258}, 72, 92), dressing);
    piece(b, Brush::arch({116, 258}, 50, 80), soot);
    cracks(b, "M116 167V178M92 178L99 186M140 178L133 186M81 204H91M141 204H151M81 230H91M141 230H151M170 176L160 "
              "196L170 208L162 226");
    piece(b, Shape("M92 202L112 208L108 220L116 226L110 262L88 256Z"), 0x3c6fa8);
    // Four blocks at 164, 186, 208 and 230 alternate 22 and 15 wide, because y % 44 gives 32 and
    // 10 by turns.
    for (int y = 164; y < 250; y += 22)
        piece(b, Shape::rect(52, y, y % 44 > 20 ? 22 : 15, 21, 2), dressing);
    embers(b, {216, 232});
    roofing(b, "M196 262L226 208L246 218L258 208L284 232L274 268Z", 0x6682b4);
    rubble(b, {182, 266}, 36, 11, brick, 19);
    rubble(b, {318, 262}, 36, 10, brick, 19);
    rubble(b, {46, 266}, 20, 3, dressing, 24);
}

void hall(Brush& b)
{
    const Color granite{0xaeb2cc};
    wall(b, "M96 236V136L134 128L150 152L196 160L214 138L270 150V236Z", granite.shaded(0.55), 24);
    // Placed this early, the glow lies behind the pillars and the door.
    embers(b, {186, 228});
    wall(b, "M26 256L34 196L58 190L66 164H96V256Z", granite.shaded(0.12), 23);
    wall(b, "M286 256V186L314 194L322 216L346 220L354 256Z", granite.shaded(0.12), 23);
    wall(b, "M78 260L88 96H138L144 260Z", granite, 27);
    wall(b, "M236 260L240 132L256 116L266 134L290 124L300 260Z", granite, 27);
    const Shape lintel("M70 100L82 54H178L168 68L196 76L182 86L190 100Z");
    b.solid(lintel, granite.lit(0.15));
    scorch(b, lintel, 0.45);
    b.svg.stroke(Shape("M88 88V68H104V80H114V68H130V88H142V68H158V80"), brass, 3.5);
    // The y tells foot from head: the bands at 232 are 70 wide, the one at 112 is 60.
    for (const Vec at : {Vec{82, 112}, {76, 232}, {234, 232}})
        piece(b, Shape::rect(at.x, at.y, at.y > 200 ? 70 : 60, 13, 2), brass);
    b.rune({113, 178}, 54);
    b.rune({268, 190}, 50);
    cracks(b, "M140 132L126 142L132 152M242 150L254 156L250 170");
    const Shape door("M150 262L170 178L200 170L206 186L226 184L214 268Z");
    piece(b, door, 0x6b6482);
    b.svg.stroke(Shape("M166 204L220 208M158 240L215 246"), brass, 6);
    b.svg.stroke(Shape::circle({194, 226}, 7), brass.lit(0.3), 3);
    rubble(b, {314, 264}, 34, 6, granite, 33);
    rubble(b, {58, 268}, 28, 4, granite, 30);
    rubble(b, {232, 274}, 16, 2, granite, 22);
}

void treeHouse(Brush& b)
{
    const Color wood{0xb07a58}, ivory{0xe8e2f4}, leaf{0x3fb08a};
    const auto bough = [&](const std::vector<Vec>& spine, double width, Color color) {
        b.solid(Brush::limb(spine, width, 4), color);
        scorch(b, Brush::limb(spine, width, 4));
    };
    // The dark hollow and its glow come before the trunk and show only past its broken rim.
    piece(b, Shape("M122 150L140 84L158 106L184 70L200 104L226 88L244 150Z"), soot.lit(0.12));
    b.soft({184, 130}, 56, 46, ember.faded(0.8));
    bough({{128, 160}, {84, 128}, {66, 84}, {44, 62}}, 30, wood);
    bough({{236, 150}, {274, 116}, {282, 70}}, 26, wood);
    bough({{322, 256}, {326, 190}, {300, 134}}, 22, ivory);
    // Kept as one shape, since it is filled, used as the clip for the grain and scorched.
    const Shape trunk(
        "M48 258Q116 236 116 170L110 76L126 44L138 104L154 92L170 136L190 118L206 142L226 106L236 116L250 66L252 170"
        "Q254 236 316 258Q276 270 244 254Q226 272 184 264Q140 274 118 254Q84 268 48 258Z");
    b.solid(trunk, wood);
    b.svg.stroke(Shape("M126 110Q136 200 98 246M142 124Q148 190 128 244M238 132Q234 200 272 248M224 140Q222 200 236 "
                       "246M160 140V164M204 152V166"),
                 wood.shaded(0.45), 2.4);
    // The streaks are scattered wider than the trunk, so the clip trims them to its outline.
    b.svg.clipped(trunk, [&] {
        for (int i = 0; i < 70; ++i) {
            const Vec at = b.within({184, 190}, 100, 110);
            // Each streak slants away from the middle, by 8 at x 284, following the trunk's spread
            // to its roots; light and dark take turns.
            b.svg.fill(Brush::leaf(at, at + Vec{(at.x - 184) * 0.08, 26}, 3),
                       (i % 2 ? wood.lit(0.4) : wood.shaded(0.5)).faded(0.55));
        }
        b.soft({184, 104}, 130, 76, soot);
    });
    b.svg.stroke(Shape("M154 100L150 116L157 126M190 126L194 140L188 150M228 116L230 132L224 142"), ember, 2.2);
    // Comes after the clipped grain, so the outline covers the cut ends.
    scorch(b, trunk, 0.6);
    piece(b, Shape("M148 262Q140 196 184 162Q228 196 220 262Z"), ivory);
    piece(b, Shape("M160 262Q154 204 184 178Q214 204 208 262Z"), soot);
    cracks(b, "M150 214L160 218M210 200L203 206M218 236H209");
    embers(b, {184, 254});
    b.line({{70, 96}, {68, 132}}, plum, 2);
    piece(b, Brush::leaf({68, 126}, {66, 162}, 20), 0x9fc8d8);
    roofing(b, "M232 266Q244 214 290 196L288 214L306 212L300 230L322 238L314 268Z", 0x8a62c4);
    // Two leaves to a sprout, one to the left and one nearly upright, each turned a little at
    // random.
    for (const Vec at : {Vec{70, 252}, {96, 238}, {116, 210}, {112, 262}, {330, 216}, {334, 256}})
        for (const double degrees : {-150.0, -70.0})
            b.svg.outlined(Brush::leaf(at, at + polar(23, degrees + b.random.spread(20)), 11), b.varied(leaf, 0.2),
                           2.2);
    rubble(b, {48, 270}, 18, 3, ivory, 21);
}

} // namespace

// The painters are passed as plain function pointers, so they take all they need from the brush
// and the file's constants.
Picture villageRuin()
{
    return ruin({206, 156}, cottage);
}

Picture cityRuin()
{
    return ruin({206, 156}, mansion);
}

Picture dwarvenRuin()
{
    return ruin({212, 150}, hall);
}

// The smoke starts near the glow in the hollow of the trunk.
Picture elvenRuin()
{
    return ruin({186, 142}, treeHouse);
}

} // namespace bake::world
