/// Bitmaps in memory, and how they are shrunk.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace stage {

/// Red, green, blue and alpha bytes, premultiplied, from the top row down.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(std::size_t{4} * width * height) {}

    std::uint8_t* at(int x, int y) { return &pixels[(std::size_t{1} * y * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &pixels[(std::size_t{1} * y * width + x) * 4]; }

    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;
};

inline std::uint32_t pixelAt(const std::uint8_t* row, int x)
{
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, sizeof pixel);
    return pixel;
}

/// Half as wide and half as high, rounded up.
Bitmap halved(const Bitmap& source);
/// One row of that, from the source's row `top` and the one below it.
void halveRows(const Bitmap& source, int top, std::uint8_t* row);

} // namespace stage
