/// Rocks, mountains and crystals, and what dwarves and elves have made of them.

#include "bake/world/kit.h"

namespace bake::world {
namespace {

// bare has an opacity of zero: given as a cap, it stands for a rock without moss or snow.
constexpr Color granite{0x9a8fa8}, basalt{0x7c6488}, frost{0x8088b4}, marble{0xd9d6ee}, iron{0x4f4660}, bare{0, 0};

void boulders(Brush& b, Color color, Color cap)
{
    b.rock({0, 0}, 46, b.random.between(26, 38), color, cap);
    // The small stone stands nearer the viewer, on one side or the other, and is painted over the
    // large one.
    b.rock({b.oneOf({-22.0, 22.0}), 6}, 21, 14, color);
}

void crag(Brush& b, Color color, Color cap)
{
    // One sign for all four rocks mirrors the crag as a whole, which keeps its balance. The rocks
    // are painted in the order of their feet, from -8 to 14, so that nearer ones overlap those
    // behind.
    const double side = b.oneOf({-1.0, 1.0});
    b.rock({side * 28, -8}, 54, b.random.between(70, 100), color.shaded(0.08), cap);
    b.rock({-side * 4, 0}, 68, b.random.between(105, 140), color, cap);
    b.rock({-side * 34, 8}, 44, b.random.between(40, 62), color, cap);
    b.rock({side * 24, 14}, 34, 24, color);
}

/// A broken line between two points.
std::vector<Vec> jagged(Brush& b, Vec from, Vec to, int steps, Vec reach)
{
    std::vector<Vec> points{from};
    // Only the points between the ends are moved, by turns along reach and against it. Four steps
    // give points at a quarter, a half and three quarters, pushed one way, back and again the
    // first way. The ends stay exact, so that broken lines can be joined.
    for (int i = 1; i < steps; ++i)
        points.push_back(mix(from, to, double(i) / steps) + reach * (b.random.between(0.3, 1) * (i % 2 ? 1 : -1)));
    points.push_back(to);
    return points;
}

// The foot lies at y 0, so top.y has to be negative. All the shading is clipped to the body, which
// lets the faces run past its outline freely.
void mountain(Brush& b, Vec top, double halfWidth, Color color, bool snowy)
{
    // The toe is the near corner of the base, a little right of the middle and lower than the
    // sides. The line from top to toe parts the lit face from the shaded one.
    const Vec left{top.x - halfWidth, 0}, right{top.x + halfWidth, 0}, toe{top.x + halfWidth * 0.2, 24};
    // Closes a broken edge through two more corners. The edge must run from the side of the first
    // corner to the side of the second, or the polygon would cross itself. It is taken by value
    // because the corners are added to it.
    const auto face = [&](Vec from, Vec to, std::vector<Vec> edge) {
        edge.insert(edge.end(), {to, from});
        return Shape::polygon(edge);
    };
    std::vector<Vec> rim = jagged(b, left, top, 7, {7, 3});
    for (const Vec point : jagged(b, top, right, 7, {7, -3}))
        rim.push_back(point);
    const Shape body = face(mix(left, toe, 0.5) + Vec{0, 8}, toe, rim);
    b.svg.fill(body, b.svg.vertical(color.lit(0.4), color));
    b.svg.clipped(body, [&] {
        // The snow is everything above a ragged line at 56 percent of the height: with the top at
        // -200, the line wavers about -112.
        if (snowy)
            b.svg.fill(face({left.x, top.y}, {right.x, top.y},
                            jagged(b, {left.x, top.y * 0.56}, {right.x, top.y * 0.56}, 17, {4, 22})),
                       snow);
        for (int i = 0; i < 9; ++i) {
            // Each crease starts a quarter to three quarters of the way down from the top and goes
            // on in the same direction by 55 percent of that way. The longest would pass the base
            // and are cut off by the clip.
            const Vec from = mix(top, mix(left, right, b.random.unit()), b.random.between(0.25, 0.75));
            const Vec to = from + (from - top) * 0.55;
            b.svg.fill(face(from, mix(from, to, 0.8) + Vec{halfWidth * 0.17, 0}, jagged(b, from, to, 4, {4, 0})),
                       Color(0x3d3478, 0.2));
        }
        // The shadow comes last, so that it darkens snow and creases along with the rock.
        b.svg.fill(face({right.x, top.y}, right + Vec{0, 30}, jagged(b, top, toe, 7, {15, 0})), Color(0x372a6e, 0.42));
    });
}

void peak(Brush& b, Color color, bool snowy)
{
    const double side = b.oneOf({-1.0, 1.0});
    // The lower mountain is painted first and stands behind the higher one, on the opposite side.
    mountain(b, {side * 66, b.random.between(-170, -140)}, 90, color, snowy);
    mountain(b, {-side * 14, b.random.between(-250, -215)}, 130, color, snowy);
    // Rocks hide the foot of both mountains. Those further out stand higher up, at 8.4 for -110
    // and 19.6 for 40, and come first, as they lie further back.
    for (const double x : {-110.0, 104.0, -48.0, 40.0})
        b.rock({x, 26 - std::abs(x) * 0.16}, b.random.between(40, 62), b.random.between(28, 50), color,
               snowy ? snow : bare);
}

void volcano(Brush& b)
{
    // Counts down, so that the small, dense puff at the crater is painted over the larger ones
    // that have drifted off. The square in x bends the plume to the right as it rises.
    for (int i = 5; i >= 0; --i)
        b.svg.fill(b.scallop({i * i * 3.0, -212 - i * 21.0}, 24 + i * 7, 17 + i * 4, 9),
                   b.svg.vertical({0xb9a3b8, 0.9 - i * 0.1}, mix(Color(0xe08a62), {0x6d5273, 0.6}, i / 4.0)));
    const Shape cone("M-160 4Q-70-70-40-186L-20-178L2-188L22-179L42-188Q70-70 160 4Q0 46-160 4Z");
    b.solid(cone, 0x75566c);
    // The grooves start close together at the rim and fan out with the cone, at 38, 70 and 138
    // times x.
    for (double x = -0.9; x < 1; x += 0.22)
        b.svg.fill(Brush::limb({{x * 38, -176}, {x * 70, -80}, {x * 138, 14}}, 1, b.random.between(6, 18)),
                   plum.faded(0.22));
    b.glow({0, -186}, 90, ember.faded(0.65));
    b.svg.outlined(Shape::ellipse({1, -185}, 37, 9), Color(0xffd34d), 5, ember);
    for (const double x : {-1.0, 0.2, 1.0}) {
        // The course is fixed before it is painted, because it holds a random number: the bright
        // core has to follow the same line as the wider stream beneath it.
        const std::vector<Vec> run{
            {x * 20, -180}, {x * 36 - 6, -132}, {x * 38 + 8, -92}, {x * 70, b.random.between(-60, 0)}};
        b.svg.fill(Brush::limb(run, 17, 3), Color(0xf2541f));
        b.svg.fill(Brush::limb(run, 8, 0), Color(0xffce45));
    }
    // The middle rock has the lowest foot, at 32, and comes last, in front of the outer ones.
    for (const double x : {-136.0, 128.0, -76.0, 70.0, 0.0})
        b.rock({x, 32 - std::abs(x) * 0.16}, 58, b.random.between(28, 50), basalt);
}

void crystals(Brush& b, Color color)
{
    b.glow({0, -20}, 62, color.faded(0.5));
    // The crystals that lean most come first and are the shortest, about 33 for -42 degrees; the
    // upright one, 62 before the random factor, stands in front.
    for (const double lean : {-42.0, 38.0, -19.0, 17.0, 0.0})
        b.crystal({lean * 0.3, 0}, lean + b.random.spread(6), (62 - std::abs(lean) * 0.7) * b.random.between(0.8, 1.1),
                  color);
    // The two stones cover the point where all the crystals meet.
    b.rock({-13, 6}, 19, 11, granite.shaded(0.25));
    b.rock({12, 7}, 23, 12, granite.shaded(0.25));
}

void runestone(Brush& b, Color cap)
{
    b.rock({0, 0}, 46, 88, granite, cap);
    b.rune({-3, -31}, 34);
}

void brazier(Brush& b)
{
    // The rectangle is the box around the shape, from -14 to 14 and from -30 to 2, and has to be
    // changed with it.
    b.masonry(Shape("M-14 2L-10-30H10L14 2Z"), {-14, -30, 28, 32}, granite, 10);
    // The flame goes before the bowl, whose rim then hides its base.
    b.flame({0, -36}, 36);
    b.solid(Shape("M-19-41H19L11-28H-11Z"), iron);
    b.line({{-19, -41}, {19, -41}}, 0xe0a847, 3);
}

/// A dwarf king in stone, leaning on his hammer.
void colossus(Brush& b)
{
    const Color stone{0xa89bb0}, gold{0xe8b04a};
    b.masonry(Shape::rect(-66, -34, 132, 38, 3), {-66, -34, 132, 38}, granite.shaded(0.15), 18);
    b.solid(Shape::rect(-71, -44, 142, 13, 3), stone);
    // From here the figure is built from back to front: the dark cloak, the legs, the trunk and
    // belt, the arms, the head and at last the hammer.
    b.solid(Shape("M-56-44L-46-160H46L56-44Z"), stone.shaded(0.35));
    b.solid(Shape("M-44-44V-54L-34-62V-92H-8V-44ZM44-44V-54L34-62V-92H8V-44Z"), stone);
    b.solid(Shape("M-44-78L-38-165H38L44-78Z"), stone);
    b.solid(Shape::rect(-42, -104, 84, 11), gold);
    // Both arms come from one drawing, mirrored. side also enters the tones, so that light falls
    // from the left: the shoulder plate is lit by 0.34 there and by 0.02 on the right.
    for (const double side : {-1.0, 1.0})
        b.svg.placed({0, 0}, 0, {side, 1}, [&] {
            b.svg.fill(Shape("M40-160L62-150L60-116L12-100L6-118L40-130Z"), stone.shaded(0.1 + side * 0.14));
            b.svg.outlined(Shape("M26-172Q66-180 70-142L36-146Z"), stone.lit(0.18 - side * 0.16), 2.5, gold);
            b.svg.fill(Shape("M20-206Q50-206 48-244Q60-196 22-190Z"), stone.lit(0.5));
        });
    b.solid(Shape::rect(-21, -198, 42, 34), stone.lit(0.15));
    // The beard covers the lower part of the face and the top of the chest, so it has to follow
    // both.
    b.solid(Shape("M-25-184Q0-170 25-184L29-150L14-132L0-114L-14-132L-29-150Z"), stone.lit(0.35));
    b.svg.stroke(Shape("M-17-162L-11-140M0-160V-128M17-162L11-140M-21-164Q-10-178 0-172Q10-178 21-164"),
                 stone.shaded(0.4), 2.2);
    b.solid(Shape("M-25-192C-25-230 25-230 25-192Z"), stone);
    // The bar in the middle of the helmet's rim comes down between the eyes stroked next.
    b.solid(Shape("M-27-199H27V-191H4V-177H-4V-191H-27Z"), gold);
    b.svg.stroke(Shape("M-15-186H-8M8-186H15"), runeLight, 3.5);
    // The shaft is painted first of the three, as the hands cover its upper end and the hammer's
    // head its lower one.
    b.solid(Shape::rect(-4, -112, 8, 44), stone.shaded(0.3));
    b.solid(Shape::rect(-14, -120, 28, 19, 7), stone.lit(0.2));
    b.svg.outlined(Shape::rect(-27, -73, 54, 28, 4), stone.lit(0.12), 2.5, gold);
    b.svg.stroke(Shape("M0-68L9-59L0-50L-9-59Z"), runeLight, 2.4);
}

void mineCart(Brush& b)
{
    for (double x = -54; x <= 54; x += 15)
        b.line({{x + 3, -7}, {x - 3, 9}}, timber.shaded(0.2), 5);
    b.svg.stroke(Shape("M-60-4H62M-64 5H58"), granite.lit(0.4), 2.4);
    b.glow({0, -38}, 40, lamplight.faded(0.4));
    // The gold goes before the cart, whose front hides the lower part of the heap.
    b.dots({0, -38}, 21, 7, 22, 5.5, 0xffc533);
    b.solid(Shape("M-29-35H29L22-5H-22Z"), 0x7b6a82);
    b.svg.stroke(Shape("M-30-34H30M-12-33L-10-6M12-33L10-6"), iron, 4);
    for (const double x : {-14.0, 14.0})
        b.svg.outlined(Shape::circle({x, -2}, 5), Color(0xe0a847), 4, iron);
}

void mineMouth(Brush& b)
{
    // Two rocks at the sides and a larger one over them form the hill, into which the opening is
    // then painted.
    b.rock({-62, -10}, 84, 110, basalt);
    b.rock({66, -8}, 78, 92, basalt);
    b.rock({0, -12}, 140, 150, basalt);
    b.svg.fill(Shape("M-36 6L-30-70H30L36 6Z"), b.svg.vertical(plum.shaded(1), 0x8a4434));
    b.soft({0, -8}, 32, 44, lamplight.faded(0.7));
    // The sleepers widen from 26 to 42 as they come nearer, and the rails laid over them part in
    // the same way.
    for (int i = 0; i < 5; ++i)
        b.line({{-13.0 - i * 2, i * 9 - 10.0}, {13.0 + i * 2, i * 9 - 10.0}}, timber.shaded(0.2), 4);
    b.svg.stroke(Shape("M-7-18L-16 32M7-18L16 32"), granite.lit(0.4), 2.4);
    // The beam is the last of the three, to rest on the tops of the posts.
    for (const char* prop : {"M-43 8L-37-72H-26L-31 8Z", "M43 8L37-72H26L31 8Z", "M-48-82L47-85L48-70L-47-68Z"})
        b.solid(Shape(prop), timber.lit(0.15));
    b.glow({46, -54}, 26, lamplight.faded(0.7));
    b.svg.outlined(Shape::rect(41, -62, 10, 15, 3), lamplight.lit(0.4), 1.6, iron);
    b.dots({-62, 10}, 17, 6, 14, 4.5, 0xffc533);
    b.rock({70, 14}, 40, 28, basalt);
}

/// A cone of ash with a glowing throat.
void vent(Brush& b)
{
    b.solid(Shape("M-30 1Q-16-8-12-25H12Q16-8 30 1Q0 12-30 1Z"), basalt.shaded(0.2));
    b.glow({0, -26}, 34, ember.faded(0.6));
    b.svg.outlined(Shape::ellipse({0, -25}, 11, 4), lamplight, 2.5, ember);
    b.svg.fill(Brush::limb({{-3, -23}, {-7, -12}, {-4, 2}}, 5, 1), ember);
    // The puffs grow, drift to the right and thin out as they rise, with opacities of 0.53, 0.36
    // and 0.19.
    for (int i = 1; i <= 3; ++i)
        b.svg.fill(b.scallop({i * i * 1.5, -27 - i * 13.0}, 5 + i * 3, 4 + i * 2.5, 6),
                   Color(0xf2dcdc, 0.7 - i * 0.17));
}

void snowman(Brush& b)
{
    // The arms are stroked before the body, which covers their inner ends.
    b.svg.stroke(Shape("M-12-34L-32-46L-38-44M12-34L30-42L33-49"), timber, 2.4);
    // From the bottom up, each ball sinks into the one below: the lowest reaches up to -35, while
    // the next begins at -25.
    for (const auto& [y, radius] : {std::pair{-15.0, 20.0}, {-39.0, 14.0}, {-57.0, 10.5}})
        b.svg.fill(Shape::circle({0, y}, radius),
                   b.svg.radial({0.35, 0.3}, 0.8, {{0.4, snow}, {1, snowShade.shaded(0.15)}}));
    b.svg.stroke(Shape("M-9-48Q0-44 9-48L13-34"), Color(0xd8493e), 4.5);
    b.svg.stroke(Shape("M-5-59V-58M3-59V-58M-1-36V-35M-1-22V-21"), plum, 2.6);
    b.svg.fill(Shape("M-1-57L-13-53L-1-53Z"), ember);
    // The horns come before the helmet, so that it covers their roots.
    b.svg.fill(Shape("M-9-66Q-19-68-18-80Q-14-72-7-71ZM9-66Q19-68 18-80Q14-72 7-71Z"), lamplight);
    b.solid(Shape("M-11-62C-11-77 11-77 11-62Z"), iron.lit(0.2));
}

void bones(Brush& b)
{
    const Color bone{0xf2e4cc};
    b.line({{-40, -4}, {10, -8}, {60, -2}, {92, 8}}, bone.shaded(0.25), 6);
    for (int i = 0; i < 6; ++i) {
        // The second and third ribs are the tallest, at 51.4, and the last is only 22.6 high,
        // which gives the chest its arch.
        const double x = i * 15 - 22.0, h = 52 - (i - 1.5) * (i - 1.5) * 2.4;
        // The far rib is darker and set off to the right. It is painted within the same turn as
        // the near one, so each pair lies over the pair before it.
        b.solid(Brush::limb({{x + 6, -10}, {x + 14, -h * 0.75}, {x + 3, -h - 4}}, 5, 1), bone.shaded(0.3));
        b.solid(Brush::limb({{x, 6}, {x - 11, -h * 0.5}, {x, -h}}, 8, 2), bone);
    }
    // The horn comes before the skull, which hides its root.
    b.solid(Brush::limb({{-52, -22}, {-44, -40}, {-30, -50}}, 9, 1), bone.shaded(0.15));
    b.solid(Shape("M-40 0C-34-34-66-34-74-18L-102-10Q-108 2-98 4L-94 11L-89 4L-84 11L-79 4L-74 10L-68 4Z"), bone);
    b.svg.fill(Shape::ellipse({-60, -13}, 7, 5.5), plum.faded(0.8));
}

void moonGate(Brush& b)
{
    b.solid(Shape::ellipse({0, 0}, 66, 17), marble.shaded(0.3));
    b.solid(Shape::ellipse({0, -6}, 58, 14), marble);
    b.glow({0, -62}, 110, runeLight.faded(0.5));
    // The same circle serves for the light within and the stone around it. The stroke of 15 covers
    // radii from 42.5 to 57.5.
    const Shape ring = Shape::circle({0, -62}, 50);
    b.svg.fill(ring, b.svg.radial({0.5, 0.5}, 0.5, {{0, 0xf2ffff}, {0.5, runeLight.faded(0.8)}, {1, {0x7a62e0, 0.8}}}));
    b.svg.stroke(ring, b.svg.linear({0, 0}, {1, 1}, {{0.2, marble.lit(0.5)}, {1, marble.shaded(0.4)}}), 15);
    // The joints run from 43 to 57 and so stay just inside the stone ring; a change of its radius
    // or width must be made here too.
    for (int degrees = 0; degrees < 360; degrees += 30)
        b.line({Vec{0, -62} + polar(43, degrees), Vec{0, -62} + polar(57, degrees)}, marble.shaded(0.45), 1.4);
    for (const double degrees : {125.0, 150.0, 178.0, 205.0, 40.0, 62.0})
        b.solid(b.scallop(Vec{0, -62} + polar(54, degrees), 11, 8, 6), 0x35a88c);
    b.crystal({0, -110}, 0, 28, runeLight);
}

void moonLamp(Brush& b)
{
    b.soft({16, 2}, 70, 36, lamplight.faded(0.34));
    // The post bends over to 19, -62, the point from which the lamp hangs; the glow, the lamp and
    // its cap are placed to match.
    b.svg.fill(Brush::limb({{0, 1}, {-4, -30}, {-3, -60}, {10, -72}, {19, -62}}, 8, 3), Color(0x4a3868));
    b.glow({19, -50}, 38, lamplight.faded(0.65));
    b.svg.fill(Brush::leaf({19, -62}, {19, -39}, 14), lamplight.lit(0.55));
    b.svg.fill(Shape("M12-55L19-65L26-55Z"), Color(0x4a3868));
}

/// Water that falls 100 to its foot.
void falls(Brush& b)
{
    // The water starts with no opacity at the top, so that it shows no hard edge where it leaves
    // the rock.
    b.svg.fill(Shape("M-30-112Q-36-96-38 0H38Q36-96 30-112Z"),
               b.svg.linear({0, 0}, {0, 1}, {{0, {0x58c8e0, 0}}, {0.1, 0xa5ecf7}, {0.35, 0x58b4e0}, {1, 0xd8f8ff}}));
    for (int i = 0; i < 26; ++i) {
        // The streaks lean outward by 8 percent as they fall, because the water widens toward its
        // foot. One in four is blue and the others are white.
        const Vec from{b.random.spread(32), b.random.between(-106, -36)};
        b.svg.fill(Brush::leaf(from, {from.x * 1.08, from.y + b.random.between(22, 50)}, 2.6),
                   Color(i % 4 ? 0xffffff : 0x3d8ccc, 0.65));
    }
    b.svg.stroke(Shape::ellipse({0, 7}, 60, 14), Color(0xffffff, 0.4), 1.6);
    // The foam follows the streaks, some of which run down past the foot, and covers their ends.
    for (int i = 0; i < 12; ++i)
        b.svg.fill(b.scallop(b.within({0, 1}, 40, 6), 12, 8, 6), b.svg.vertical(0xffffff, 0xc0e8f8));
    b.soft({0, -8}, 74, 36, {0xffffff, 0.45});
}

} // namespace

// The first number beside a painter is near its half width and the second near its height, as
// drawn: far-peak has 190 and 250, the half width and greatest height it gives to mountain.
// Whoever resizes a drawing has to adjust them. The amethyst lists one color twice, so that it
// comes up twice as often as the other.
Props stones()
{
    using enum Stance;
    // clang-format off
    return {
        {"boulder", {[](Brush& b) { boulders(b, basalt.lit(0.1), bare); }, 25, 34}},
        {"mossy-boulder", {[](Brush& b) { boulders(b, granite, 0x86c454); }, 25, 34}},
        {"dusk-boulder", {[](Brush& b) { boulders(b, frost.shaded(0.15), 0x45b596); }, 25, 34}},
        {"snow-boulder", {[](Brush& b) { boulders(b, frost, snow); }, 25, 34}},
        {"pebbles", {[](Brush& b) { b.dots({0, 0}, 15, 7, 4, 3.2, granite.lit(0.15)); }, 13, 6, flat}},
        {"crag", {[](Brush& b) { crag(b, basalt, bare); }, 48, 130}},
        {"snow-crag", {[](Brush& b) { crag(b, frost, snow); }, 48, 130}},
        {"peak", {[](Brush& b) { peak(b, basalt, false); }, 125, 240}},
        {"snow-peak", {[](Brush& b) { peak(b, frost, true); }, 125, 240}},
        {"far-peak",
         {[](Brush& b) { mountain(b, {0, b.random.between(-250, -170)}, 190, frost, true); }, 190, 250, weightless}},
        {"volcano", {volcano, 150, 360}},
        {"amethyst", {[](Brush& b) { crystals(b, b.oneOf<Color>({0xb765f0, 0xb765f0, 0xf0609a})); }, 25, 60}},
        {"ice-crystal", {[](Brush& b) { crystals(b, 0x4cc8f5); }, 25, 60}},
        {"runestone", {[](Brush& b) { runestone(b, bare); }, 23, 84}},
        {"mossy-runestone", {[](Brush& b) { runestone(b, 0x45b596); }, 23, 84}},
        {"brazier", {brazier, 16, 70}},
        {"colossus", {colossus, 70, 245}},
        {"mine-cart", {mineCart, 48, 46, weightless}},
        {"mine", {mineMouth, 92, 160}},
        {"vent", {vent, 26, 48}},
        {"snowman", {snowman, 24, 80}},
        {"bones", {bones, 78, 56}},
        {"moon-gate", {moonGate, 62, 140}},
        {"moon-lamp", {moonLamp, 12, 74}},
        {"falls", {falls, 44, 112, weightless}},
    };
    // clang-format on
}

} // namespace bake::world
