/*
 * Shrinks bitmaps to half size by averaging blocks of two by two pixels, one result row at a time.
 */
#include "stage/pixels.h"

#include <algorithm>

namespace stage {
namespace {

/// Two channels at a time, each with room to carry.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    constexpr std::uint32_t lanes = 0x00ff00ff, half = 0x00020002;
    const auto mean = [&](int shift) {
        // Four bytes sum to at most 1020, which fits a 16-bit lane. Adding 2 before the shift
        // rounds to nearest, and the second mask drops bits that slid in from the upper lane.
        const auto sum = (a >> shift & lanes) + (b >> shift & lanes) + (c >> shift & lanes) + (d >> shift & lanes);
        return ((sum + half) >> 2 & lanes) << shift;
    };
    return mean(0) | mean(8);
}

} // namespace

Bitmap halved(const Bitmap& source)
{
    Bitmap result((source.width + 1) / 2, (source.height + 1) / 2);
    for (int y = 0; y < result.height; ++y)
        halveRows(source, 2 * y, result.at(0, y));
    return result;
}

void halveRows(const Bitmap& source, int top, std::uint8_t* row)
{
    // An odd last row is paired with itself, as is an odd last column below.
    const std::uint8_t *upper = source.at(0, top), *lower = source.at(0, std::min(top + 1, source.height - 1));
    for (int left = 0, width = source.width; left < width; left += 2) {
        const int right = std::min(left + 1, width - 1);
        const std::uint32_t pixel =
            average(pixelAt(upper, left), pixelAt(upper, right), pixelAt(lower, left), pixelAt(lower, right));
        // left advances by 2 for each 4-byte result pixel, hence the factor 2.
        std::memcpy(row + 2 * left, &pixel, sizeof pixel);
    }
}

} // namespace stage
