/// The bodies of buildings, and free shapes.

#include "bake/houses/kit/brushes.h"
#include "bake/houses/kit/kits.h"

namespace bake::houses {
namespace {

/// One letter for each bay: "/", "\", "x" and "^" are braces, "-" a rail, "." nothing.
void framing(Canvas& canvas, const Outline& wall, double foot, std::string_view bays, Color color)
{
    const double top = boundsOf(wall).top;
    const Span low = spanAt(wall, foot), high = spanAt(wall, top);
    // Brace ends are fractions of a bay: x runs from its left post to its right one, y from the
    // foot to the top of the wall.
    const Named<std::vector<Outline>> braces{{".", {}},
                                             {"/", {{{0, 0}, {1, 1}}}},
                                             {"\\", {{{1, 0}, {0, 1}}}},
                                             {"x", {{{0, 0}, {1, 1}}, {{1, 0}, {0, 1}}}},
                                             {"^", {{{0, 0}, {0.5, 1}}, {{1, 0}, {0.5, 1}}}},
                                             {"-", {{{0, 0.5}, {1, 0.5}}}}};
    // Maps a bay position to a point on the wall, so that braces follow walls that narrow upward.
    // The inset of 11 is half the 22 of the posts, which keeps the outer posts within the wall's
    // sides.
    const auto at = [&](double bay, double up) {
        const double across = bay / bays.size();
        return mix(Vec{std::lerp(low.left + 11, low.right - 11, across), foot},
                   {std::lerp(high.left + 11, high.right - 11, across), top}, up);
    };
    // Braces come first, so that posts and then rails cover their ends. With two bays, "^" in the
    // second runs from 1 and from 2 at the foot to 1.5 at the top, which is three quarters of the
    // way across.
    for (std::size_t bay = 0; bay < bays.size(); ++bay)
        for (const Outline& brace : lookUp(braces, bays.substr(bay, 1), "bay"))
            timber(canvas, {at(bay + brace[0].x, brace[0].y), at(bay + brace[1].x, brace[1].y)}, 17, color);
    // There is one post more than there are bays, since neighbouring bays share one.
    for (std::size_t post = 0; post <= bays.size(); ++post)
        timber(canvas, {at(post, 0), at(post, 1)}, 22, color);
    timber(canvas, {{low.left, foot + 10}, {low.right, foot + 10}}, 22, color);
    timber(canvas, {{high.left, top - 10}, {high.right, top - 10}}, 22, color);
}

/// Visits both sides of a wall from `foot` upward, every `step`, with the side (-1 or 1) and the row.
void alongCorners(const Outline& wall, double foot, double step, auto visit)
{
    int row = 0;
    // A row is laid if nine tenths of it fit below the top. With a step of 40, a top at 120 gets
    // three rows, but a top at 100 gets two, as 80 + 36 is too high.
    for (double y = foot; y + step * 0.9 < boundsOf(wall).top; y += step, ++row) {
        // The sides are measured at the middle of the row, so a leaning wall is off by equal
        // amounts above and below.
        const Span span = spanAt(wall, y + step / 2);
        visit(Vec{span.left, y}, -1, row);
        visit(Vec{span.right, y}, 1, row);
    }
}

/// The right side of a body that is `w` wide at the foot and `top` wide at the top, and swells by `belly`.
Outline sideOf(const Args& args)
{
    const double width = args.number("w"), height = args.number("h"), top = args.number("top", width);
    // Without a belly the middle point lies on the straight line from foot to top. For w 200, top
    // 160 and belly 10 the three x values are 100, 110 and 80.
    return path(
        {{width / 2, 0}, {(width + top) / 4 + 2 * args.number("belly", 0), height / 2, pull}, {top / 2, height}});
}

// Paints from back to front: shadow, surface with its frame, corner stones or log ends, and last
// the footing, which covers the lowest of them.
void wall(Canvas& canvas, const Args& args)
{
    const Outline outline = symmetric(sideOf(args));
    const Finish finish = args.finish("of", "plaster");
    const double base = args.number("base", 0);
    // The shadow darkens whatever is already painted, so it has to come before the wall's own
    // surface.
    canvas.shadow(outline, args.number("depth", 14));
    surface(canvas, outline, finish, Form::flat, [&] {
        if (args.has("frame"))
            framing(canvas, outline, base, args.word("frame"), args.color("timber", "umber"));
    });
    if (args.has("quoins"))
        alongCorners(outline, base, 40, [&](Vec at, int side, int row) {
            // Long and short stones take turns up the corner. Moving the middle inward by half the
            // width less 6 lets both kinds stand out by the same 6. Their height of 40 must equal
            // the step above, or the stones would gap or overlap.
            const double width = row % 2 ? 40 : 62;
            solid(canvas, slab(at - Vec{side * (width / 2 - 6), 0}, width, 40, 7),
                  varied(canvas, args.color("quoins", "sand")), 4);
        });
    // Compares addresses, so it holds just for the kit's own "logs" entry. The log ends start at
    // the ground rather than at `base`, and their step is the height of one log at the finish's
    // size.
    if (finish.material == &args.kit.materials.at("logs"))
        alongCorners(outline, 0, logHeight * finish.size, [&](Vec at, int side, int) {
            const double radius = logHeight * finish.size / 2;
            // The centre sits half a log above the row's foot and 8 inside the wall's edge.
            const Vec centre = at + Vec{-side * 8.0, radius};
            solid(canvas, circle(centre, radius + 1), varied(canvas, finish.color.lit(0.45)));
            for (const double ring : {0.2, 0.55})
                canvas.stroke(circle(centre, radius * ring), finish.color.faded(0.8), 2.2);
        });
    if (base > 0)
        surface(canvas, slab({}, args.number("w") + 22, base, 9), args.finish("footing", "stone"));
}

void tower(Canvas& canvas, const Args& args)
{
    const Outline outline = lathed(sideOf(args));
    canvas.shadow(outline, args.number("depth", 16));
    surface(canvas, outline, args.finish("of", "stone"), Form::round);
    // The footing follows the body: 12 beyond the nominal half width at the ground, and 10 beyond
    // the width that the body really has at height `base`, whatever its slope or belly.
    if (const double base = args.number("base", 0); base > 0)
        surface(canvas, lathed({{args.number("w") / 2 + 12, 0}, {spanAt(outline, base).right + 10, base}}),
                args.finish("footing", "stone"), Form::round);
}

/// Covers an outline with the material `of`, or else with a smooth `color`.
void body(Canvas& canvas, const Args& args, const Outline& outline, Form form)
{
    const Named<Form> forms{{"flat", Form::flat}, {"sloping", Form::sloping}, {"round", Form::round}};
    canvas.shadow(outline, args.number("depth", 10));
    // The argument `form` counts only together with `of`; a body in a plain colour ignores it.
    if (args.has("of"))
        surface(canvas, outline, args.finish("of", ""),
                args.has("form") ? lookUp(forms, args.word("form"), "form") : form);
    else
        solid(canvas, outline, args.color("color", "oak"));
}

// With `symmetric`, the path gives one half of the outline and the other is mirrored from it.
void shape(Canvas& canvas, const Args& args)
{
    const Outline line = args.points("path");
    body(canvas, args, args.has("symmetric") ? symmetric(line) : line, Form::flat);
}

void disc(Canvas& canvas, const Args& args)
{
    const double width = args.number("w");
    body(canvas, args, oval({}, width / 2, args.number("h", width) / 2), Form::flat);
}

// A ribbon along the path that ends at a third of its width unless `tip` says otherwise, so 40
// runs out to about 13.
void limb(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 40);
    body(canvas, args, ribbon(args.points("path"), width, args.number("tip", width / 3)), Form::flat);
}

void band(Canvas& canvas, const Args& args)
{
    const double half = args.number("w") / 2, height = args.number("h", 24);
    const bool round = args.has("round");
    // Corbels are painted before the band, which hides their upper ends: they reach from -22 to
    // 12. Under a round band their height shifts with the square of the distance from the middle,
    // by nothing at the centre and by 57.76 times `bow` at x 76 when `half` is 100.
    if (args.has("corbels"))
        for (const Vec at : spaced({{-half + 24, 0}, {half - 24, 0}}, args.number("corbels", 56)))
            solid(canvas, slab({at.x, -22 + (round ? at.x * at.x / half * bow : 0)}, 20, 34, 7),
                  args.has("of") ? args.finish("of", "").color : args.color("color", "oak"), 4);
    body(canvas, args, round ? lathed({{half, 0}, {half, height}}) : slab({}, 2 * half, height, 8),
         round ? Form::round : Form::flat);
}

void battlements(Canvas& canvas, const Args& args)
{
    const double width = args.number("w"), height = args.number("h", 80);
    // The lower limit of two also holds for a count given in the description.
    const int teeth = std::max(2, args.count("teeth", int(width / 64)));
    // A tooth takes 0.6 of the pitch and a gap 0.4. As no gap follows the last tooth, it ends
    // exactly at the right edge. A width of 160 gives two teeth and a pitch of 100: -80 to -20 and
    // 20 to 80.
    const double pitch = width / (teeth - 0.4);
    // The outline runs along the foot from right to left and then over the teeth from left to
    // right, so the points must be added in this order to keep it from crossing itself.
    Outline outline{{width / 2, 0}, {-width / 2, 0}};
    for (int i = 0; i < teeth; ++i) {
        const double left = -width / 2 + i * pitch, right = left + pitch * 0.6;
        outline = joined(outline, {{left, height * 0.55}, {left, height}, {right, height}, {right, height * 0.55}});
    }
    canvas.shadow(outline, 16);
    surface(canvas, rounded(outline, 5), args.finish("of", "stone"), Form::flat);
}

void column(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 44), height = args.number("h");
    const Color color = args.color("color", "white");
    const Outline shaft = symmetric(path({{width / 2, 0}, {width * 0.55, height * 0.4, pull}, {width * 0.42, height}}));
    canvas.shadow(shaft, 14);
    surface(canvas, shaft, args.kit.finish("plain", color), Form::round, [&] {
        // The flutes draw together by 0.85 toward the top, close to the shaft's own taper of 0.42
        // to 0.5.
        for (const double flute : {-0.22, 0.0, 0.22})
            canvas.line({{width * flute, 0}, {width * flute * 0.85, height}}, shade.faded(0.18), 3);
    });
    // Base and capital are two slabs each, overlapping by 2. The wider one is painted second and
    // covers the joint, and the topmost ends exactly at `height`.
    for (const auto& [y, spread] : {std::pair{14.0, 1.25}, {0.0, 1.5}, {height - 30, 1.2}, {height - 16, 1.55}})
        solid(canvas, slab({0, y}, width * spread, 16, 6), color);
}

void stairs(Canvas& canvas, const Args& args)
{
    const double width = args.number("w", 180), top = args.number("top", width * 0.75);
    const int steps = args.count("steps", 3);
    const double rise = args.number("h", steps * 22) / steps;
    // Goes from the top step down, so each lower step is painted over the foot of the one behind
    // it.
    for (int step = steps - 1; step >= 0; --step) {
        // Three steps with the default widths measure 180, 157.5 and 135 from the ground up. A
        // single step takes the full width, and the test avoids a division by zero.
        const double up = steps > 1 ? double(step) / (steps - 1) : 0;
        solid(canvas, slab({0, step * rise}, std::lerp(width, top, up), rise, 7),
              varied(canvas, args.color("color", "grey"), 0.08));
    }
}

} // namespace

void addWalls(Kit& kit)
{
    kit.elements.insert({{"wall", wall},
                         {"tower", tower},
                         {"shape", shape},
                         {"disc", disc},
                         {"limb", limb},
                         {"band", band},
                         {"battlements", battlements},
                         {"column", column},
                         {"stairs", stairs}});
    kit.elements["beam"] = [](Canvas& canvas, const Args& args) {
        timber(canvas, args.points("path"), args.number("w", 22), args.color("color", "umber"));
    };
    kit.elements["rod"] = [](Canvas& canvas, const Args& args) {
        rod(canvas, args.points("path"), args.number("w", 7), args.color("color", "iron"));
    };
    // `w` is the full width, while the brush takes the radius: 14 by default. The glow below
    // halves its width likewise.
    kit.elements["ball"] = [](Canvas& canvas, const Args& args) {
        ball(canvas, {}, args.number("w", 28) / 2, args.color("color", "gold"));
    };
    kit.elements["glow"] = [](Canvas& canvas, const Args& args) {
        glow(canvas, {}, args.number("w", 160) / 2, args.color("color", "lamp"));
    };
}

} // namespace bake::houses
