/// Builds an SVG drawing from code: outlines, paints and groups.
#pragma once

#include "bake/core/geometry.h"
#include "bake/core/picture.h"

#include <functional>
#include <map>

namespace bake {

/// An outline, as SVG path data.
class Shape {
public:
    Shape() = default;
    explicit Shape(std::string data) : data_(std::move(data)) {}

    static Shape rect(double x, double y, double width, double height, double radius = 0);
    static Shape circle(Vec centre, double radius) { return ellipse(centre, radius, radius); }
    static Shape ellipse(Vec centre, double rx, double ry);
    static Shape polygon(const std::vector<Vec>& corners);
    static Shape polyline(const std::vector<Vec>& points);
    /// A curve through the points.
    static Shape curve(const std::vector<Vec>& points);

    Shape& move(Vec to);
    Shape& line(Vec to);
    Shape& quad(Vec control, Vec to);
    Shape& cubic(Vec first, Vec second, Vec to);
    Shape& arc(double rx, double ry, bool clockwise, Vec to);
    Shape& close();
    Shape& operator+=(const Shape& other);

    const std::string& data() const { return data_; }

private:
    std::string data_;
};

/// A colour, or a gradient made by `Svg`.
struct Paint {
    Paint(Color color) : css(color.css()) {}
    explicit Paint(std::string reference) : css(std::move(reference)) {}

    std::string css;
};

struct Stop {
    double offset;
    Color color;
};

class Svg {
public:
    using Drawing = std::function<void()>;

    /// Gradients in fractions of the painted shape's box: {0, 0} is its top left, {1, 1} its bottom right.
    Paint linear(Vec from, Vec to, const std::vector<Stop>& stops);
    Paint radial(Vec centre, double radius, const std::vector<Stop>& stops);
    Paint vertical(Color top, Color bottom) { return linear({0, 0}, {0, 1}, {{0, top}, {1, bottom}}); }
    /// A gradient in the drawing's own coordinates, which runs on across shapes.
    Paint across(Vec from, Vec to, const std::vector<Stop>& stops);

    void fill(const Shape& shape, const Paint& paint);
    /// With round joins and caps.
    void stroke(const Shape& shape, const Paint& paint, double width);
    void outlined(const Shape& shape, const Paint& paint, double width, Color outline = plum);

    /// Draws inside a group with the given attributes, such as `opacity="0.5"`.
    void group(std::string_view attributes, const Drawing& draw);
    void placed(Vec origin, double degrees, Vec scale, const Drawing& draw);
    void clipped(const Shape& window, const Drawing& draw);

    /// The document that shows the `view` part of the drawing, enlarged by `scale`.
    std::string document(Box view, double scale = 1) const;
    Picture render(Box view, double scale = 1) const { return Picture::fromSvg(document(view, scale)); }

private:
    /// Defines an element once, however often it is asked for, and gives its id. `rest` follows the id attribute:
    /// `define("g", "><path .../>")`.
    std::string define(std::string_view tag, const std::string& rest);
    Paint gradient(std::string_view tag, std::string geometry, const std::vector<Stop>& stops);

    std::map<std::string, std::string> ids_;
    std::string definitions_;
    std::string body_;
};

} // namespace bake
