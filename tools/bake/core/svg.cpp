/*
 * Turns drawing calls into SVG text. Shape collects path data, and Svg appends painted shapes to
 * body_ in calling order, so later ones cover earlier ones. Gradients and clip paths go through
 * define() into definitions_ instead, and are referred to by id, which lets them be made even
 * while a group is open. document() joins both parts and changes nothing, so one drawing can be
 * rendered in several views.
 */
#include "bake/core/svg.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake {
namespace {

// The trailing space lets pieces of path data be joined without separators.
std::string text(Vec point)
{
    return fmt::format("{:.2f} {:.2f} ", point.x, point.y);
}

std::string ends(Vec from, Vec to)
{
    return fmt::format(R"( x1="{:.3f}" y1="{:.3f}" x2="{:.3f}" y2="{:.3f}")", from.x, from.y, to.x, to.y);
}

} // namespace

Shape Shape::rect(double x, double y, double width, double height, double radius)
{
    // The radius is held to half the shorter side, so that corners never overlap: a 10 x 40 box
    // with radius 8 gets 5. From 0 downwards there is nothing to round, and a plain polygon is
    // made.
    const double right = x + width, bottom = y + height, r = std::min({radius, width / 2, height / 2});
    if (r <= 0)
        return polygon({{x, y}, {right, y}, {right, bottom}, {x, bottom}});
    Shape shape;
    shape.move({x + r, y}).line({right - r, y}).arc(r, r, true, {right, y + r});
    shape.line({right, bottom - r}).arc(r, r, true, {right - r, bottom});
    shape.line({x + r, bottom}).arc(r, r, true, {x, bottom - r});
    return shape.line({x, y + r}).arc(r, r, true, {x + r, y}).close();
}

Shape Shape::ellipse(Vec centre, double rx, double ry)
{
    const Vec left{centre.x - rx, centre.y}, right{centre.x + rx, centre.y};
    // Two halves are needed, because an SVG arc that ends where it starts draws nothing.
    return Shape().move(left).arc(rx, ry, true, right).arc(rx, ry, true, left).close();
}

Shape Shape::polygon(const std::vector<Vec>& corners)
{
    return polyline(corners).close();
}

Shape Shape::polyline(const std::vector<Vec>& points)
{
    Shape shape;
    for (const Vec& point : points)
        shape.data_.empty() ? shape.move(point) : shape.line(point);
    return shape;
}

Shape Shape::curve(const std::vector<Vec>& points)
{
    const int count = std::ssize(points);
    // Neighbours beyond either end are replaced by the end point itself, so the loop below needs
    // no special case there.
    const auto at = [&](int i) { return points[std::clamp(i, 0, count - 1)]; };
    Shape shape;
    // The checked access makes an empty list throw before `at` can clamp to an empty range.
    shape.move(points.at(0));
    // Each control point lies a sixth of the way along the line between its point's neighbours,
    // which gives both sides of a point the same direction. For (0,0), (6,0), (12,6) the controls
    // around (6,0) are (4,-1) and (8,1), in line with it.
    for (int i = 0; i < count - 1; ++i)
        shape.cubic(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                    at(i + 1));
    return shape;
}

Shape& Shape::move(Vec to)
{
    return *this += Shape("M" + text(to));
}

Shape& Shape::line(Vec to)
{
    return *this += Shape("L" + text(to));
}

Shape& Shape::quad(Vec control, Vec to)
{
    return *this += Shape("Q" + text(control) + text(to));
}

Shape& Shape::cubic(Vec first, Vec second, Vec to)
{
    return *this += Shape("C" + text(first) + text(second) + text(to));
}

Shape& Shape::arc(double rx, double ry, bool clockwise, Vec to)
{
    // The flags are rotation, large arc and sweep. Large arc is 0, so an arc covers at most half
    // of the ellipse.
    return *this += Shape("A" + text({rx, ry}) + (clockwise ? "0 0 1 " : "0 0 0 ") + text(to));
}

Shape& Shape::close()
{
    return *this += Shape("Z");
}

Shape& Shape::operator+=(const Shape& other)
{
    data_ += other.data_;
    return *this;
}

Paint Svg::linear(Vec from, Vec to, const std::vector<Stop>& stops)
{
    return gradient("linearGradient", ends(from, to), stops);
}

Paint Svg::radial(Vec centre, double radius, const std::vector<Stop>& stops)
{
    return gradient("radialGradient", fmt::format(R"( cx="{:.3f}" cy="{:.3f}" r="{:.3f}")", centre.x, centre.y, radius),
                    stops);
}

Paint Svg::across(Vec from, Vec to, const std::vector<Stop>& stops)
{
    return gradient("linearGradient", R"( gradientUnits="userSpaceOnUse")" + ends(from, to), stops);
}

Paint Svg::gradient(std::string_view tag, std::string geometry, const std::vector<Stop>& stops)
{
    // This ends the start tag that define() leaves open after the attributes; the stops become the
    // element's content.
    geometry += '>';
    for (const Stop& stop : stops)
        geometry += fmt::format(R"(<stop offset="{:.3f}" stop-color="{}"/>)", stop.offset, stop.color.css());
    return Paint("url(#" + define(tag, geometry) + ")");
}

void Svg::fill(const Shape& shape, const Paint& paint)
{
    body_ += fmt::format("<path d=\"{}\" fill=\"{}\"/>\n", shape.data(), paint.css);
}

void Svg::stroke(const Shape& shape, const Paint& paint, double width)
{
    body_ += fmt::format("<path d=\"{}\" fill=\"none\" stroke=\"{}\" stroke-width=\"{:.2f}\"/>\n", shape.data(),
                         paint.css, width);
}

void Svg::outlined(const Shape& shape, const Paint& paint, double width, Color outline)
{
    body_ += fmt::format("<path d=\"{}\" fill=\"{}\" stroke=\"{}\" stroke-width=\"{:.2f}\"/>\n", shape.data(),
                         paint.css, outline.css(), width);
}

void Svg::group(std::string_view attributes, const Drawing& draw)
{
    body_ += fmt::format("<g {}>", attributes);
    // The callback gets no argument: it draws by calling this same Svg, whose output lands between
    // the two tags.
    draw();
    body_ += "</g>\n";
}

void Svg::placed(Vec origin, double degrees, Vec scale, const Drawing& draw)
{
    // SVG applies these from right to left: scale, turn, then move. With origin (100, 50), 90
    // degrees and scale 2, the point (10, 0) becomes (20, 0), then (0, 20), then (100, 70).
    group(fmt::format("transform=\"translate({}) rotate({:.2f}) scale({:.4f} {:.4f})\"",
                      fmt::format("{:.2f} {:.2f}", origin.x, origin.y), degrees, scale.x, scale.y),
          draw);
}

void Svg::clipped(const Shape& window, const Drawing& draw)
{
    group("clip-path=\"url(#" + define("clipPath", "><path d=\"" + window.data() + "\"/>") + ")\"", draw);
}

std::string Svg::define(std::string_view tag, const std::string& rest)
{
    // The element's whole text is the key, so equal definitions share an id. Entries are not
    // removed, so the map's size is a number not yet used: d0, d1 and so on.
    const auto [entry, isNew] = ids_.try_emplace(std::string(tag) + rest, fmt::format("d{}", ids_.size()));
    if (isNew)
        definitions_ += fmt::format("<{0} id=\"{1}\"{2}</{0}>\n", tag, entry->second, rest);
    return entry->second;
}

std::string Svg::document(Box view, double scale) const
{
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
                       R"(stroke-linejoin="round" stroke-linecap="round"><defs>{}</defs>{}</svg>)",
                       std::lround(view.width * scale), std::lround(view.height * scale), view.x, view.y, view.width,
                       view.height, definitions_, body_);
}

} // namespace bake
