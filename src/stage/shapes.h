/// Plain shapes: rectangles, rounded rectangles, circles and lines.
#pragma once

#include "stage/node.h"

namespace stage {

/// The centre and the radii are fractions of the shape's size.
struct RadialGradient {
    Color inner, outer;
    Vec centre{0.5, 0.5};
    double innerRadius = 0, outerRadius = 0.5;
};

class Rect : public Placeable<Rect> {
public:
    Rect(Stage& stage, double width, double height, Color fill = white())
        : Placeable(stage), size{width, height}, fill(fill)
    {
    }

    Vec size;
    Color fill;

    Rect& rounded(double radius) { return cornerRadius_ = radius, *this; }
    /// The outline straddles the edge. On a round shape it needs an opaque fill.
    Rect& stroked(Color color, double lineWidth) { return stroke_ = color, strokeWidth_ = lineWidth, *this; }
    /// In place of the plain fill.
    Rect& filledWith(const RadialGradient& gradient);
    std::optional<Box> bounds() const override { return Box::around({}, size); }

protected:
    void draw(const Canvas& canvas) override;

private:
    void drawRounded(const Canvas& canvas, double grownBy, Color color) const;
    void drawFrame(const Canvas& canvas) const;

    double cornerRadius_ = 0;
    Color stroke_;
    double strokeWidth_ = 0;
    std::shared_ptr<const Texture> gradient_;
};

class Circle : public Placeable<Circle, Rect> {
public:
    Circle(Stage& stage, double radius, Color color = white()) : Placeable(stage, 2 * radius, 2 * radius, color)
    {
        rounded(radius);
        hitRadius = radius;
    }
};

/// Its position is its first point, so a scale shortens it toward that end.
class Line : public Placeable<Line> {
public:
    Line(Stage& stage, Vec from, Vec to, double strokeWidth = 1, Color color = white())
        : Placeable(stage), reach(to - from), strokeWidth(strokeWidth), color(color)
    {
        moveTo(from);
    }

    /// From the first point to the second.
    Vec reach;
    double strokeWidth;
    Color color;

    std::optional<Box> bounds() const override;

protected:
    void draw(const Canvas& canvas) override;

private:
    Transform along() const;
};

} // namespace stage
