/// What hangs in the air: clouds, lights, birds and dragons.

#include "bake/world/kit.h"

namespace bake::world {
namespace {

// Two rows of puffs, the second smaller and in front, over a soft shade that joins them below.
void cloud(Brush& b, Color top, Color belly)
{
    b.soft({0, -4}, 150, 20, belly.faded(0.7));
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < 6; ++i) {
            // The puffs go outward in pairs, left and right in turn: i / 2 is a whole division, so
            // the places are -14, 14, -46, 46, -78 and 78 before the random shift.
            const double x = (i % 2 ? 1 : -1) * (i / 2 * 32 + 14) + b.random.spread(10);
            // Puffs shrink toward the ends, from about 40 at the middle pair to about 21 at the
            // outer one, which rounds off the cloud.
            const double r = (44 - std::abs(x) * 0.3) * b.random.between(0.8, 1.15) * (layer ? 0.62 : 1);
            // The centre lies 0.8 r up and the half height is 0.9 r, so puffs of any size end near
            // the same flat underside.
            b.svg.fill(
                b.scallop({x * (1 + layer * 0.15), -r * 0.8}, r * 1.25, r * 0.9, 9),
                b.svg.across({0, layer ? -44.0 : -64.0}, {0, 4}, {{0.15, top}, {0.8, belly}, {1, belly.faded(0.3)}}));
        }
}

void mist(Brush& b)
{
    b.soft({0, 0}, 200, 40, {0xe8f0ff, 0.45});
}

void moon(Brush& b)
{
    const Color pale{0xfff6dc};
    b.glow({0, 0}, 170, pale.faded(0.5));
    b.svg.fill(Shape::circle({0, 0}, 50), b.svg.linear({0, 0}, {1, 1}, {{0.3, pale}, {1, 0xe0d0f0}}));
    for (const auto& [at, radius] :
         {std::pair{Vec{14, -16}, 11.0}, {{-18, 12}, 8.0}, {{16, 22}, 6.0}, {{-14, -24}, 4.0}})
        b.svg.fill(Shape::circle(at, radius), Color(0xb8a8dc, 0.3));
}

void spark(Brush& b, Color color)
{
    b.glow({0, -24}, 11, color.faded(0.65));
    b.svg.fill(Shape::circle({0, -24}, 2), color.lit(0.7));
}

void star(Brush& b)
{
    // The strength is drawn anew at each painting, so stars differ in brightness.
    b.svg.fill(Shape("M0-6Q1-1 6 0Q1 1 0 6Q-1 1-6 0Q-1-1 0-6Z"), Color(0xfff8e0, b.random.between(0.4, 1)));
}

void birds(Brush& b)
{
    for (int i = 0; i < 4; ++i)
        b.svg.placed({i * 24 - 36.0, b.random.spread(18)}, b.random.spread(18), {1, 1},
                     [&] { b.svg.fill(Shape("M-10-3Q-4-7 0-1Q4-7 10-3Q4-4 0 2Q-4-4-10-3Z"), Color(0x4d5a94, 0.75)); });
}

// Draws the web first, then the fingers, the leading edge and the arm, so that the limbs cover the
// edges of the web and the arm covers the roots of the fingers.
void wing(Brush& b, Color hide, Color web)
{
    b.svg.fill(Shape("M-14-6Q-4-48-26-84Q30-128 104-132Q78-112 92-86Q62-80 72-48Q42-50 44-16Q26-18 22 0Z"),
               b.svg.linear({0, 0.6}, {1, 0.2}, {{0, web.shaded(0.3)}, {1, web.lit(0.25)}}));
    // The tips repeat three corners of the web's outline above, so the two must be changed
    // together. The middle of each finger is raised to bend it: for the tip at 44, -16 it lies at
    // 17.4, -55.6.
    for (const Vec tip : {Vec{92, -86}, {72, -48}, {44, -16}})
        b.svg.fill(Brush::limb({{-24, -84}, mix(Vec{-24, -84}, tip, 0.55) + Vec{4, -9}, tip}, 5, 1), hide.shaded(0.2));
    b.svg.fill(Brush::limb({{-26, -84}, {34, -118}, {104, -132}}, 9, 1), hide);
    b.svg.fill(Brush::limb({{-6, 2}, {-6, -42}, {-26, -86}}, 19, 8), hide);
    b.svg.fill(Shape("M-30-82L-39-99L-21-88Z"), Color(0xfff0cc));
}

// Painted from the far horn to the near one. The skull comes after the mouth and the teeth,
// because its lower edge hides the roots of the upper teeth.
void dragonHead(Brush& b, Color hide, Color belly)
{
    const Color horn{0xfff0cc};
    b.svg.fill(Brush::limb({{6, -14}, {18, -30}, {36, -36}}, 9, 1), horn.shaded(0.2));
    b.svg.fill(Shape("M4 4L-42 2L-34 22L0 16Z"), Color(0x7a1f3c));
    b.svg.fill(Shape("M16 4Q6 26-16 26L-36 29Q-42 24-35 20Q-10 18 0 6Z"), mix(hide, belly, 0.5));
    b.svg.fill(Shape("M-40 3L-36 12L-32 4L-27 11L-23 4L-18 10L-14 4ZM-33 21L-30 14L-26 20Z"), horn);
    b.svg.fill(Shape("M20 4C24-22-6-28-18-14L-34-12Q-42-19-47-10Q-53 2-42 5L-6 6Q6 16 20 4Z"),
               b.svg.vertical(hide.lit(0.25), hide));
    b.svg.fill(Brush::limb({{12, -10}, {28, -20}, {48, -20}}, 10, 1), horn);
    b.svg.fill(Shape::ellipse({-6, -9}, 6.5, 6), Color(0xffe45c));
    b.svg.fill(Shape::ellipse({-8, -8.5}, 2, 4.5), plum);
    b.svg.stroke(Shape("M-15-12L2-17M-42-8L-40-7"), hide.shaded(0.65), 3);
}

/// In full flight to the left, centred on its body.
void dragon(Brush& b, Color hide, Color belly, bool breathing)
{
    // The far wing is the near one turned, made smaller and darkened; it goes first, to lie behind
    // the body.
    b.svg.placed({-12, -8}, -38, {0.8, 0.9}, [&] { wing(b, hide.shaded(0.3), belly.shaded(0.3)); });
    const std::vector<Vec> neck{{-10, 6}, {-48, -2}, {-66, -28}, {-88, -42}},
        tail{{20, 10}, {72, 26}, {120, 16}, {150, 28}, {176, 12}};
    // The spines stand along neck and tail and are painted before the body, which covers their
    // bases.
    for (const Vec at : {Vec{-68, -42}, {-54, -28}, {-40, -16}, {42, 0}, {60, 8}, {80, 12}, {100, 9}, {120, 8}})
        b.svg.fill(Shape::polygon({at + Vec{-8, 6}, at + Vec{7, -11}, at + Vec{8, 10}}), belly.shaded(0.12));
    b.svg.fill(Shape("M168 8L196-6L184 26L179 14Z"), belly);
    // Neck, tail and trunk in one, so that belly and back can be painted from the same lines.
    // Girth changes the thickness but not the length, save that the tail keeps its thin end.
    const auto body = [&](double girth, const Paint& paint) {
        b.svg.fill(Brush::limb(neck, 44 * girth, 24 * girth), paint);
        b.svg.fill(Brush::limb(tail, 38 * girth, 3), paint);
        b.svg.fill(Shape::ellipse({0, 10}, 44, 27 * girth), paint);
    };
    // The belly is the same body moved down by 7. Its trunk reaches to about 40 and that of the
    // hide over it to about 34, which leaves a pale strip along the underside.
    b.svg.placed({-3, 7}, 0, {1, 1}, [&] { body(0.85, belly); });
    body(0.9, b.svg.across({0, -40}, {0, 40}, {{0, hide.lit(0.2)}, {0.6, hide}, {1, hide.shaded(0.25)}}));
    for (int i = 0; i < 22; ++i) {
        const Vec at = b.within({2, 6}, 44, 15);
        b.svg.stroke(Shape().move(at).arc(3, 3, true, at + Vec{0, 6}), hide.lit(0.3).faded(0.6), 1.2);
    }
    // The claws are stroked before the leg that hides their roots.
    for (const auto& [hip, size] : {std::pair{Vec{-24, 22}, 0.7}, {{26, 20}, 1.0}})
        b.svg.placed(hip, 0, {size, size}, [&] {
            b.svg.stroke(Shape("M26 34L30 43M30 32L38 39M32 29L41 31"), Color(0xfff0cc), 3);
            b.solid(Shape("M-14-4C-8-18 16-14 14 6L12 18L32 24Q36 34 26 36L0 28Q-18 14-14-4Z"), hide);
        });
    // The near wing has to follow the body and the legs, as it crosses them.
    wing(b, hide, belly);
    b.svg.placed({-96, -44}, -12, {1, 1}, [&] {
        // The flame is painted before the head, so that it comes from behind the jaws. It turns
        // with the head: 76 degrees within a frame at -12 make 64 in all.
        if (breathing)
            b.svg.placed({-150, 42}, 76, {0.75, 1.35}, [&] { b.flame({0, 22}, 122); });
        dragonHead(b, hide, belly);
    });
}

// Gives the prop the same size for both of its measures.
Prop airborne(std::function<void(Brush&)> draw, double size)
{
    return {std::move(draw), size, size, Stance::weightless};
}

} // namespace

// Painters that need only a brush stand by themselves; those that also take colors are wrapped,
// which is how one cloud, spark or dragon serves under several names.
Props skyborne()
{
    return {
        {"cloud", airborne([](Brush& b) { cloud(b, 0xffffff, 0xcfe2f8); }, 130)},
        {"evening-cloud", airborne([](Brush& b) { cloud(b, 0xffe2c4, 0xd596b4); }, 130)},
        {"mist", airborne(mist, 200)},
        {"moon", airborne(moon, 170)},
        {"star", airborne(star, 6)},
        {"birds", airborne(birds, 46)},
        {"firefly", airborne([](Brush& b) { spark(b, 0xeaff8a); }, 4)},
        {"cinder", airborne([](Brush& b) { spark(b, ember); }, 4)},
        {"red-dragon", airborne([](Brush& b) { dragon(b, 0xd23a34, 0xffb45a, true); }, 200)},
        {"blue-dragon", airborne([](Brush& b) { dragon(b, 0x3f74cf, 0xa8e8f5, false); }, 200)},
        {"ice-dragon", airborne([](Brush& b) { dragon(b, 0x86d0ec, 0xf0fcff, false); }, 200)},
        {"stone-dragon", airborne([](Brush& b) { dragon(b, 0x8a8494, 0xd8c49a, false); }, 200)},
        {"black-dragon", airborne([](Brush& b) { dragon(b, 0x3c2c54, 0xf0709c, true); }, 200)},
    };
}

} // namespace bake::world
