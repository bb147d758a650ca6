/// What farmers, boatmen and travellers leave about the land.

#include "bake/world/kit.h"

namespace bake::world {
namespace {

// Lengths here are in a prop's own units. The origin is its foot on the ground and y grows
// downwards, so what stands up has negative y.
constexpr Color straw{0xecb94c}, canvas{0xf8ecd2}, red{0xd8493e}, hoof{0x4d3a4c};

// The rails go down first and the post over them, so the post hides the middle of both.
void fence(Brush& b)
{
    // Each rail end gets its own random shift, so the two rails tilt apart a little. The test on y
    // gives the upper rail, at -18, the lighter tone.
    for (const double y : {-18.0, -9.0})
        b.line({{-20, y + b.random.spread(1.5)}, {20, y + b.random.spread(1.5)}}, timber.lit(y < -10 ? 0.35 : 0.15),
               3.6);
    b.svg.placed({0, 1}, b.random.spread(6), {1, 1},
                 [&] { b.solid(Shape("M-3.5 0V-24L0-28L3.5-24V0Z"), timber.lit(0.15)); });
}

// The pole is drawn before the stack, which covers its lower part. Its tip at y = -62 stands 11
// above the stack's top at -51.
void haystack(Brush& b)
{
    b.line({{0, -40}, {2, -62}}, timber, 3);
    b.solid(Shape("M-29 0C-32-28-14-48 0-51C14-48 32-28 29 0Q0 11-29 0Z"), straw);
    for (int i = 0; i < 34; ++i) {
        const Vec at = b.within({0, -22}, 23, 22);
        // The slant grows with the distance from the middle, which makes the heap look round. A
        // stalk at x = 20 leans out by 3.2 over its fall of 9, and one at x = 0 hangs straight.
        b.line({at, at + Vec{at.x * 0.16, 9}}, i % 2 ? straw.lit(0.5) : straw.shaded(0.25), 1.3);
    }
}

// Hips stand at -length and feet at y = 0, with only the feet shifted at random. Callers draw the
// legs before the body, which then hides the hips.
void legs(Brush& b, double stride, double length, Color color)
{
    for (const double x : {-1.0, -0.55, 0.55, 1.0})
        b.line({{x * stride, -length}, {x * stride + b.random.spread(2), 0}}, color, 3.6);
}

void sheep(Brush& b)
{
    // The sheep is drawn facing left, and a width factor of -1 mirrors the whole of it to face
    // right.
    b.svg.placed({0, 0}, 0, {b.oneOf({-1.0, 1.0}), 1}, [&] {
        legs(b, 10, 10, hoof);
        b.svg.fill(b.scallop({0, -18}, 19, 13, 10), b.svg.vertical(0xffffff, 0xd6c8dc));
        // The head is either raised or down at the grass. The ear, the tuft of wool and the eye
        // are placed from `head`, so they move with it.
        const Vec head{-19, b.oneOf({-22.0, -10.0})};
        b.svg.fill(Shape::ellipse(head, 6.5, 7.5), hoof);
        b.svg.fill(Brush::leaf(head + Vec{2, -4}, head + Vec{12, 0}, 4), hoof);
        b.svg.fill(b.scallop(head - Vec{0, 7}, 6, 4, 5), Color(0xffffff));
        b.svg.fill(Shape::circle(head - Vec{2.5, 0.5}, 1.3), canvas);
    });
}

// Glow, legs, body, antlers and face are laid from back to front, and each covers the joins of
// what came before.
void stag(Brush& b)
{
    const Color coat{0xeef4ff};
    b.glow({0, -36}, 70, {0xaee8ff, 0.45});
    legs(b, 15, 28, coat.shaded(0.2));
    b.solid(Shape("M22-40L27-44L23-32Q20-22 8-25Q-8-21-18-28L-22-50L-33-51Q-35-55-24-62L-15-61L-8-42Q8-39 22-40Z"),
            coat);
    // Each antler is a curved beam followed by two short tines that start on it. All six pieces
    // are in one path, so they share a colour and width.
    b.svg.stroke(Shape("M-21-62Q-32-72-28-88M-28-72L-37-77M-29-79L-22-85M-18-62Q-6-72-8-88M-11-70L-1-73M-8-79L-15-85"),
                 lamplight.lit(0.4), 2);
    b.svg.fill(Brush::leaf({-16, -60}, {-6, -63}, 4), coat);
    b.svg.fill(Shape::circle({-24, -56}, 1.2), plum);
}

// The crossbar reaches 28 to either side and the sleeves only 22, so about 6 of bare straw sticks
// out at each hand. The hat comes last because its brim has to cover the top of the head.
void scarecrow(Brush& b)
{
    b.svg.stroke(Shape("M0 0V-50M-28-42L28-45"), straw.shaded(0.2), 4);
    b.solid(Shape("M-22-48L22-50V-39L10-38L13-17L5-21L0-15L-5-21L-12-17L-9-37L-22-37Z"), 0x4d86c8);
    b.solid(Shape::circle({0, -56}, 8.5), 0xf5a040);
    b.solid(Shape("M-17-58L-8-63L-2-77L8-64L17-62Q0-56-17-58Z"), timber);
}

void wheel(Brush& b, Vec hub, double radius)
{
    // The angles are 10, 55, 100 and 145, and each line runs through the hub to both sides, which
    // makes eight spokes from four lines. Starting at 10 keeps them off the exact level and
    // upright. The rim then covers their ends.
    for (int degrees = 10; degrees < 180; degrees += 45)
        b.line({hub - polar(radius, degrees), hub + polar(radius, degrees)}, timber.lit(0.35), 1.8);
    b.svg.stroke(Shape::circle(hub, radius), timber.shaded(0.45), 3.6);
    b.svg.fill(Shape::circle(hub, 3), straw);
}

/// The builders' covered wagon and its pony, going right.
void wagon(Brush& b)
{
    const Color pony{0xc98a52}, skin{0xffc9a0};
    // The pony has its own origin, 62 to the right of the wagon's. Its darker legs are drawn first
    // and so lie behind the lighter pair, and the body covers the tops of both.
    b.svg.placed({62, 0}, 0, {1, 1}, [&] {
        b.svg.stroke(Shape("M-9-22L-6-11L-9-1M9-22L8-1"), pony.shaded(0.45), 4.4);
        b.svg.stroke(Shape("M-14-24L-19-12L-20-1M14-23L23-16L20-7"), pony.shaded(0.12), 5);
        b.svg.stroke(Shape("M-10 0H-7M7 0H10M-21 0H-18M19-6L21-5"), hoof, 4);
        b.svg.fill(Brush::limb({{-18, -35}, {-26, -30}, {-26, -12}}, 4, 8), canvas);
        b.solid(Shape("M-20-34Q-14-43 6-39L16-59L19-66L23-59L37-45Q37-37 29-40L23-43L19-24Q12-15 0-18Q-24-14-20-34Z"),
                pony);
        b.svg.fill(Brush::limb({{20, -60}, {11, -53}, {4, -38}}, 7, 6), canvas);
        b.svg.fill(Shape("M-9-40H3V-25H-9Z"), red);
        b.svg.fill(Shape::circle({25, -52}, 1.4), plum);
    });
    // The shaft comes after the pony so that it lies over its flank. Its far end at x = 64 is x =
    // 2 in the pony's own units.
    b.line({{20, -23}, {64, -30}}, timber.shaded(0.3), 2.6);
    // The driver is drawn before the canvas and the cart, which then cover the back and the lower
    // edge of the coat, so he sits inside.
    b.solid(Shape("M14-34Q14-54 22-54Q30-52 30-34Z"), 0x3f8fb0);
    b.solid(Shape::circle({23, -58}, 6.5), skin);
    b.svg.fill(Shape("M18-58Q23-54 30-56Q30-47 25-44Q18-49 18-58Z"), canvas.lit(0.6));
    b.svg.fill(Shape::circle({29.5, -57.5}, 1.9), skin.shaded(0.12));
    b.svg.fill(Shape::circle({26, -59.5}, 0.9), plum);
    b.solid(Shape("M12-60L18-65L15-78Q26-74 28-66L35-64Z"), red);
    // The rein starts at the hand and ends at x = 92, which is 30 in the pony's units, at its
    // head. Moving the pony means moving this end too. The hand is drawn after rein and sleeve to
    // cover where they meet.
    b.line({{34, -44}, {58, -40}, {92, -44}}, hoof, 0.9);
    b.line({{19, -47}, {24, -42}, {32, -44}}, 0x2f6f94, 4.4);
    b.svg.fill(Shape::circle({34, -44}, 2.4), skin);
    b.solid(Shape("M-58-34C-66-60-62-78-52-80Q-24-72 6-80C16-76 16-56 11-34Z"), canvas);
    b.svg.stroke(Shape("M-40-35Q-44-58-38-76M-22-35V-75M-4-35Q0-58-6-77"), canvas.shaded(0.25), 1.5);
    b.svg.fill(Shape("M-36-60L-26-62L-25-51L-35-50Z"), straw);
    // The cart's top edge at -37 overlaps the canvas, which ends at -34, so no gap shows between
    // them.
    b.solid(Shape("M-60-37H32L29-17H-57Z"), timber.lit(0.1));
    b.svg.stroke(Shape("M-58-30H30M-57-23H29"), timber.shaded(0.35), 1);
    b.pennant({-52, -79}, 20, red);
    // Hub height and radius belong together: -13 + 14 and -11 + 12 both put the rim's lowest point
    // at y = 1, so the two wheels stand on the same ground.
    wheel(b, {-38, -13}, 14);
    wheel(b, {12, -11}, 12);
}

void signpost(Brush& b)
{
    b.solid(Shape::rect(-3, -54, 6, 55, 2), timber);
    b.solid(Shape("M-16-51L16-53L25-46L17-39L-16-38Z"), timber.lit(0.4));
    b.solid(Shape("M15-34L-15-35L-23-28L-15-22H15Z"), timber.lit(0.3));
    b.svg.stroke(Shape("M-10-45L13-46M-12-28H9"), timber.shaded(0.4), 1.8);
}

void barrels(Brush& b)
{
    b.solid(Shape::rect(0, -27, 27, 25, 2), timber.lit(0.35));
    // Closing the frame with Z takes the pen back to (2, -25), so the last L draws the crate's
    // diagonal brace from that corner.
    b.svg.stroke(Shape("M2-25H25V-4H2ZL25-4"), timber, 2.6);
    b.solid(Shape("M-20 2Q-26-12-20-26H0Q6-12 0 2Q-10 6-20 2Z"), timber.lit(0.1));
    b.svg.stroke(Shape("M-22-18Q-10-14 2-18M-22-5Q-10-1 2-5"), hoof, 2);
    b.svg.outlined(Shape::ellipse({-10, -26}, 10, 3.6), timber.lit(0.45), 1.4, timber);
}

// The part that rowboat() and ship() share. They call it first and build upwards from it.
void hull(Brush& b, Color color)
{
    b.soft({4, 3}, 56, 13, plum.faded(0.4));
    b.svg.stroke(Shape("M-46 2Q0 16 44 2"), Color(0xffffff, 0.6), 1.6);
    b.svg.fill(Shape("M-42-17Q0-24 46-21Q0 4-42-17Z"), timber.shaded(0.4));
    // The near side overlaps the dark inside drawn before it. In the middle the inside sags to y =
    // -7.5 and this edge only to -11.5, so no gap opens. The rim stroked last repeats this upper
    // curve, and the two must change together.
    b.solid(Shape("M-42-17Q0-4 46-21Q38 5 12 6H-20Q-38 3-42-17Z"), color);
    b.svg.stroke(Shape("M-38-7Q0 4 40-9"), color.shaded(0.35), 1.2);
    b.svg.stroke(Shape("M-42-17Q0-4 46-21"), straw.lit(0.3), 2.6);
}

void rowboat(Brush& b)
{
    // The type has to be named, because a list that mixes colours with a plain number gives the
    // compiler no single type to deduce.
    hull(b, b.oneOf<Color>({timber, red, 0x3f7fb8}));
    b.svg.stroke(Shape("M-14-19L-17-13M14-20L12-13M-4-18L-26 12"), timber.lit(0.45), 3);
}

void ship(Brush& b)
{
    hull(b, timber);
    b.svg.stroke(Shape("M0-12V-96M44-21L0-92L-40-18"), timber.shaded(0.3), 1.2);
    b.line({{0, -12}, {0, -94}}, timber, 3);
    b.solid(Shape("M6-82Q34-54 41-26Q22-33 8-24Z"), canvas);
    // The outline is kept because it is used twice, to fill the sail and to clip its stripes. The
    // stripes start above the sail and would otherwise stick out over the yard.
    const Shape sail("M-28-80H16Q28-52 16-28Q-6-35-28-26Q-17-52-28-80Z");
    b.solid(sail, canvas);
    b.svg.clipped(sail, [&] { b.svg.stroke(Shape("M-15-82Q-4-52-15-24M4-82Q15-52 4-24"), red.faded(0.9), 8); });
    b.line({{-31, -80}, {19, -80}}, timber, 2.6);
    b.pennant({0, -88}, 18, red);
}

// The neck is a plain white line, so it merges with the body, and the beak goes over its end.
void swan(Brush& b)
{
    b.svg.stroke(Shape::ellipse({1, 1}, 22, 5), Color(0xffffff, 0.45), 1.3);
    b.solid(Shape("M-14-4Q-4-16 8-10L18-15Q17 3 2 3Q-13 4-14-4Z"), 0xffffff);
    b.line({{-11, -3}, {-12, -12}, {-8, -21}, {-12, -25}, {-15, -23}}, 0xffffff, 4.2);
    b.svg.fill(Shape("M-16-25L-22-20L-15-21Z"), ember);
}

void windmill(Brush& b)
{
    // The bounds must hold the whole tower: from -78 down 80 to y = 2, and 28 to either side.
    b.masonry(Shape("M-28 2L-18-78H18L28 2Z"), {-28, -78, 56, 80}, canvas.shaded(0.05), 11);
    // A dark strip on the right side, away from the light.
    b.svg.fill(Shape("M10 2L6-78H18L28 2Z"), plum.faded(0.2));
    b.shingles(Shape("M-25-76Q-16-100 0-110Q16-100 25-76Z"), {-25, -110, 50, 36}, red, 8);
    b.svg.fill(Brush::arch({-3, 2}, 14, 24), timber.shaded(0.2));
    // One sail is drawn along the x axis and turned to 28, 118, 208 and 298 degrees about the hub.
    // Its far corner is about 69.6 from the hub, so with the hub at -80 no angle brings it lower
    // than -10.4 or higher than -149.6.
    for (int degrees = 28; degrees < 360; degrees += 90)
        b.svg.placed({-3, -80}, degrees, {1, 1}, [&] {
            b.svg.fill(Shape::rect(14, 0, 54, 15), canvas.lit(0.5));
            b.svg.stroke(Shape("M0 0H68V15H14V0M28 0V15M41 0V15M54 0V15"), timber, 1.7);
        });
}

} // namespace

// The second number follows the height of the drawing and has to grow with it: the scarecrow's hat
// ends at y = -77 and the stag's antlers at -88. What floats on water is `weightless`.
Props countryside()
{
    using enum Stance;
    return {
        {"fence", {fence, 14, 28}},
        {"haystack", {haystack, 29, 60}},
        {"sheep", {sheep, 20, 32}},
        {"stag", {stag, 34, 88}},
        {"scarecrow", {scarecrow, 12, 77}},
        {"wagon", {wagon, 66, 96}},
        {"signpost", {signpost, 14, 54}},
        {"barrels", {barrels, 24, 30}},
        {"windmill", {windmill, 34, 150}},
        {"rowboat", {rowboat, 44, 24, weightless}},
        {"ship", {ship, 44, 108, weightless}},
        {"swan", {swan, 20, 26, weightless}},
    };
}

} // namespace bake::world
