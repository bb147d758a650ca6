/*
 * Drawing goes to a layer, and `commit` merges that layer into the painting and notes which part
 * owns each pixel. Every outline passes through `trace` and `toPixel`, which apply the lenses, the
 * crookedness and the flip of y, so cairo itself only sees pixels. The scale, the facing, the
 * lenses and the clip count are shared state that `placed`, `bent` and `clipped` change just for
 * the drawing they are given.
 */
#include "bake/houses/workshop/canvas.h"

#include <algorithm>

namespace bake::houses {

Ink Ink::radial(Vec centre, double radius, std::vector<Stop> stops)
{
    // The radius is kept as a second point, so that it passes through the lenses like any other
    // and scales with the drawing.
    Ink ink(centre, centre + Vec{radius, 0}, std::move(stops));
    ink.round = true;
    return ink;
}

Canvas::Canvas(std::string_view seed, double crookedness)
    : random(seed),
      painting_{Picture(width, height), std::vector<std::uint8_t>(width * height)},
      layer_(width, height),
      below_(painting_.picture.cairo()),
      pen_(layer_.cairo()),
      crookedness_(crookedness),
      phase_{random.between(0, 2 * pi), random.between(0, 2 * pi)}
{
    cairo_set_line_cap(pen_.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen_.get(), CAIRO_LINE_JOIN_ROUND);
}

void Canvas::fill(const Outline& outline, const Ink& ink)
{
    trace(pen_.get(), outline, true);
    use(ink);
    cairo_fill(pen_.get());
}

void Canvas::line(const Outline& points, const Ink& ink, double thickness)
{
    trace(pen_.get(), points, false);
    use(ink);
    // Points are already pixels here, so cairo does not scale the pen and the scale has to be
    // applied by hand.
    cairo_set_line_width(pen_.get(), thickness * scale_);
    cairo_stroke(pen_.get());
}

void Canvas::stroke(const Outline& outline, const Ink& ink, double thickness)
{
    line(joined(outline, {outline.front()}), ink, thickness);
}

void Canvas::edge(const Outline& outline, double thickness)
{
    // Divides by the scale that `line` multiplies by: at a scale of 0.5, 5 becomes 10 and then 5
    // again.
    stroke(outline, plum, thickness / scale_);
}

void Canvas::shadow(const Outline& outline, double depth)
{
    for (cairo_t* context : {pen_.get(), below_.get()}) {
        // The clip belongs to the pen alone, so inside one the shadow would spill over the
        // painting below.
        if (context == below_.get() && clips_ > 0)
            continue;
        // This operator paints only where something is and leaves its alpha alone, which keeps the
        // sky free of shadow.
        cairo_set_operator(context, CAIRO_OPERATOR_ATOP);
        cairo_set_source_rgba(context, 0.33, 0.07, 0.33, 0.14);
        // Three faint copies make a soft edge: a depth of 14 shifts them down by 9.8, 14 and 17.5,
        // and by half that to the right.
        for (const double reach : {0.7, 1.0, 1.25}) {
            trace(context, outline, true, Vec{0.5, 1} * (depth * reach * scale_));
            cairo_fill(context);
        }
        cairo_set_operator(context, CAIRO_OPERATOR_OVER);
    }
}

// Painting into a group and masking it once is far quicker than clipping every tile to a curve.
void Canvas::clipped(const Outline& window, const Drawing& draw)
{
    cairo_t* pen = pen_.get();
    double left = 0, top = 0, right = 0, bottom = 0;
    trace(pen, window, true);
    cairo_path_extents(pen, &left, &top, &right, &bottom);
    cairo_new_path(pen);
    cairo_save(pen);
    // A slightly larger rectangle limits the size of the group; the curve itself is applied by the
    // fill at the end.
    cairo_rectangle(pen, int(left) - 1, int(top) - 1, int(right - left) + 4, int(bottom - top) + 4);
    cairo_clip(pen);
    cairo_push_group(pen);
    ++clips_;
    draw();
    --clips_;
    cairo_pop_group_to_source(pen);
    trace(pen, window, true);
    cairo_fill(pen);
    cairo_restore(pen);
}

void Canvas::placed(Vec at, double degrees, Vec scale, const Drawing& draw)
{
    const double formerScale = scale_, formerFacing = facing_;
    // Lines have one thickness, so unequal scales are averaged: 2 by 0.5 leaves it as it is.
    scale_ *= std::sqrt(std::abs(scale.x * scale.y));
    facing_ *= scale.x < 0 ? -1 : 1;
    const Vec right = polar(scale.x, degrees), up = polar(scale.y, degrees + 90);
    bent([=](Vec point) { return at + right * point.x + up * point.y; }, draw);
    scale_ = formerScale;
    facing_ = formerFacing;
}

void Canvas::bent(Lens lens, const Drawing& draw)
{
    lenses_.push_back(std::move(lens));
    draw();
    lenses_.pop_back();
}

void Canvas::commit(int part)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (const int alpha = layer_.alpha(x, y); alpha >= 128 || alpha > painting_.picture.alpha(x, y))
                painting_.owners[y * width + x] = part;
    painting_.picture.draw(layer_, 0, 0);
    std::fill_n(&layer_.at(0, 0), width * height, 0);
}

Vec Canvas::toPixel(Vec point) const
{
    // The innermost lens was added last and applies first.
    for (auto lens = lenses_.rbegin(); lens != lenses_.rend(); ++lens)
        point = (*lens)(point);
    // The stray grows from nothing at the ground to its full size at 200, so that feet stay on the
    // ground.
    const double stray = crookedness_ * std::clamp(point.y / 200, 0.0, 1.0);
    return {originX + point.x + stray * std::sin(point.y / 130 + point.x / 310 + phase_.x),
            originY - point.y + stray * std::sin(point.x / 120 + point.y / 270 + phase_.y)};
}

void Canvas::trace(cairo_t* context, const Outline& points, bool closed, Vec shift) const
{
    constexpr double longestStraight = 16;
    const auto add = [&](Vec point) {
        const Vec pixel = toPixel(point) + shift;
        cairo_line_to(context, pixel.x, pixel.y);
    };
    add(points.front());
    // A closed outline takes one more round, back to the first point.
    for (std::size_t i = 1; i < points.size() + closed; ++i) {
        const Vec from = points[i - 1], to = points[i % points.size()];
        // Only points are bent, so long lines are cut up: a length of 40 becomes three pieces.
        const int steps = 1 + int((to - from).length() / longestStraight);
        for (int step = 1; step <= steps; ++step)
            add(mix(from, to, double(step) / steps));
    }
}

void Canvas::use(const Ink& ink)
{
    if (ink.stops.size() == 1) {
        const Color color = ink.stops[0].color;
        cairo_set_source_rgba(pen_.get(), color.r, color.g, color.b, color.a);
        return;
    }
    const Vec from = toPixel(ink.from), to = toPixel(ink.to);
    cairo_pattern_t* gradient =
        ink.round ? cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, (to - from).length())
                  : cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    for (const auto& [offset, color] : ink.stops)
        cairo_pattern_add_color_stop_rgba(gradient, offset, color.r, color.g, color.b, color.a);
    cairo_set_source(pen_.get(), gradient);
    // The pen holds its own reference to the gradient, so this one can go.
    cairo_pattern_destroy(gradient);
}

} // namespace bake::houses
