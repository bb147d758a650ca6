/// Points, boxes, transforms, colours and time: the plain values that everything on the stage is made of.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>

namespace stage {

using namespace std::chrono_literals;
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr double pi = std::numbers::pi;

constexpr double toRadians(double degrees)
{
    return degrees * pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / pi;
}

/// In content units; y grows downwards.
struct Vec {
    double x = 0, y = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
    friend Vec operator/(Vec a, double k) { return {a.x / k, a.y / k}; }
    bool operator==(const Vec&) const = default;

    double length() const { return std::sqrt(x * x + y * y); }
    /// In radians, clockwise from the right.
    double angle() const { return std::atan2(y, x); }
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    static Box around(Vec centre, Vec size)
    {
        return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
    }

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Vec size() const { return {width(), height()}; }
    Vec centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    /// The edge is outside.
    bool contains(Vec p) const { return left < p.x && p.x < right && top < p.y && p.y < bottom; }
    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    Box joined(const Box& o) const
    {
        return {std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
    }
};

/// Maps a point p to `origin + xAxis * p.x + yAxis * p.y`.
struct Transform {
    Vec xAxis{1, 0}, yAxis{0, 1}, origin;

    /// Scales, then turns, then moves.
    static Transform placing(Vec position, double degrees, Vec scale)
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const double sin = std::sin(toRadians(degrees)), cos = std::cos(toRadians(degrees));
        return {Vec{cos, sin} * scale.x, Vec{-sin, cos} * scale.y, position};
    }

    Vec direction(Vec v) const { return xAxis * v.x + yAxis * v.y; }
    Vec operator()(Vec p) const { return origin + direction(p); }
    Box operator()(const Box& box) const
    {
        const Vec across = xAxis * box.width(), down = yAxis * box.height();
        return Box::around((*this)(box.centre()),
                           {std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)});
    }
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }
    /// Of a transform that flattens everything, one that maps every point to not-a-number, which no box contains.
    Transform inverse() const
    {
        const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        const double k = determinant == 0 ? NAN : 1 / determinant;
        Transform result{Vec{yAxis.y, -xAxis.y} * k, Vec{-yAxis.x, xAxis.x} * k, {}};
        result.origin = result.direction(origin) * -1;
        return result;
    }
};

/// Fractions from 0 to 1, not premultiplied.
struct Color {
    double r = 1, g = 1, b = 1, a = 1;

    bool operator==(const Color&) const = default;
};

/// From the 0-255 scale.
constexpr Color rgb(int r, int g, int b, double alpha = 1)
{
    return {r / 255.0, g / 255.0, b / 255.0, alpha};
}

constexpr Color black(double alpha = 1)
{
    return {0, 0, 0, alpha};
}

constexpr Color white(double alpha = 1)
{
    return {1, 1, 1, alpha};
}

inline Color mix(Color a, Color b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace stage
