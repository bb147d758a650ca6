/// Points, colours and repeatable chance, for everything that is drawn or composed by code.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

inline constexpr double pi = std::numbers::pi;

struct Vec {
    double x = 0, y = 0;

    friend Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec operator*(Vec a, double k) { return {a.x * k, a.y * k}; }
    double length() const { return std::hypot(x, y); }
    /// Its direction, as `polar` takes it.
    double degrees() const { return std::atan2(y, x) * 180 / pi; }
    Vec stretched(double across, double down) const { return {x * across, y * down}; }
};

/// The point `radius` away from the origin; 0 degrees is to the right, 90 straight down.
inline Vec polar(double radius, double degrees)
{
    return {radius * std::cos(degrees * pi / 180), radius * std::sin(degrees * pi / 180)};
}

inline Vec mix(Vec a, Vec b, double t)
{
    return a + (b - a) * t;
}

/// Of length 1, unless it has none.
Vec unit(Vec v);

/// Spreads points evenly over the unit disc, as the seeds of a sunflower lie: the `index`-th has `share` of the disc
/// inside it.
inline Vec seedSpot(int index, double share, double turn = 0)
{
    constexpr double goldenAngle = 137.5;
    return polar(std::sqrt(share), turn + index * goldenAngle);
}

/// Around the origin, with the first point toward `degrees`.
std::vector<Vec> starCorners(int points, double outer, double inner, double degrees);

struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    /// From 0xRRGGBB.
    constexpr Color(int rgb, double alpha = 1)
        : r((rgb >> 16) / 255.0), g((rgb >> 8 & 255) / 255.0), b((rgb & 255) / 255.0), a(alpha)
    {
    }
    /// From "#rrggbb".
    static Color parse(std::string_view text);

    Color faded(double alpha) const;
    /// Toward warm sunlight.
    Color lit(double amount) const;
    /// Toward plum, as every shadow in the game is.
    Color shaded(double amount) const;
    /// Lit when the amount is above 0, else shaded.
    Color relit(double amount) const { return amount > 0 ? lit(amount) : shaded(-amount); }
    /// As a `Picture` keeps it.
    std::uint32_t pixel() const;
    /// As an SVG paint.
    std::string css() const;
};

Color mix(Color a, Color b, double t);

/// The outline of everything the player touches.
inline constexpr Color plum{0x3b2140};

/// Gives the same numbers on every machine, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    explicit Random(std::string_view seed);

    /// In [0, 1).
    double unit();
    double between(double low, double high) { return low + (high - low) * unit(); }
    /// In [-reach, reach).
    double spread(double reach) { return between(-reach, reach); }
    /// In [0, count).
    int below(int count) { return static_cast<int>(unit() * count); }
    bool chance(double probability) { return unit() < probability; }

private:
    std::uint64_t state_ = 0;
};

} // namespace bake
