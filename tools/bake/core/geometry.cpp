/*
 * Does the arithmetic behind shapes, colours and seeded chance. Colours hold their channels as
 * doubles, not multiplied by alpha, and turn into bytes only in `pixel` and `css`, which clamp and
 * round through `byte`. A random number depends on nothing but the seed and how many were drawn
 * before it.
 */
#include "bake/core/geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace bake {
namespace {

std::uint32_t byte(double channel)
{
    return std::lround(std::clamp(channel, 0.0, 1.0) * 255);
}

} // namespace

Vec unit(Vec v)
{
    // The floor avoids a division by zero: a zero vector stays zero.
    return v * (1 / std::max(v.length(), 1e-9));
}

std::vector<Vec> starCorners(int points, double outer, double inner, double degrees)
{
    std::vector<Vec> corners;
    // Five points give ten corners 36 degrees apart, the outer ones at even indices.
    for (int i = 0; i < 2 * points; ++i)
        corners.push_back(polar(i % 2 ? inner : outer, degrees + 180.0 * i / points));
    return corners;
}

Color Color::parse(std::string_view text)
{
    int rgb = 0;
    const char* end = text.data() + text.size();
    // `from_chars` must reach the end, so "#12345g" is refused although its first digits parse.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end)
        throw std::runtime_error(fmt::format("\"{}\" is not a colour like #3b2140", text));
    return rgb;
}

Color Color::faded(double alpha) const
{
    Color result = *this;
    result.a *= alpha;
    return result;
}

Color Color::lit(double amount) const
{
    // The target borrows this colour's alpha, so mixing leaves the alpha as it was.
    return mix(*this, {0xfff8e0, a}, amount);
}

Color Color::shaded(double amount) const
{
    return mix(*this, plum.faded(a), amount);
}

std::uint32_t Color::pixel() const
{
    // Channels are multiplied by alpha, as cairo expects: white at alpha 0.5 becomes 0x80808080.
    return byte(a) << 24 | byte(r * a) << 16 | byte(g * a) << 8 | byte(b * a);
}

std::string Color::css() const
{
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
    return a >= 1 ? opaque : fmt::format("{}{:02x}", opaque, byte(a));
}

Color mix(Color a, Color b, double t)
{
    Color result;
    result.r = std::lerp(a.r, b.r, t);
    result.g = std::lerp(a.g, b.g, t);
    result.b = std::lerp(a.b, b.b, t);
    result.a = std::lerp(a.a, b.a, t);
    return result;
}

Random::Random(std::string_view seed)
{
    for (const unsigned char letter : seed)
        state_ = (state_ ^ letter) * 0x100000001b3 + 1;
}

double Random::unit()
{
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    // The top 53 bits fit a double exactly, so the result stays below 1.
    return std::ldexp(static_cast<double>((bits ^ bits >> 31) >> 11), -53);
}

} // namespace bake
