#include "host/render/levels.h"

#include <cstring>

namespace host {
namespace {

using namespace stage;

constexpr int mostHalvings = 3;
constexpr int smallestSide = 12;

std::uint32_t pixelAt(const std::uint8_t* row, int x)
{
    std::uint32_t pixel;
    std::memcpy(&pixel, row + 4 * x, sizeof pixel);
    return pixel;
}

/// Two channels at a time, each with room to carry.
std::uint32_t average(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    constexpr std::uint32_t lanes = 0x00ff00ff, half = 0x00020002;
    const auto mean = [&](int shift) {
        const auto sum = (a >> shift & lanes) + (b >> shift & lanes) + (c >> shift & lanes) + (d >> shift & lanes);
        return ((sum + half) >> 2 & lanes) << shift;
    };
    return mean(0) | mean(8);
}

Bitmap halved(const Bitmap& source)
{
    Bitmap result((source.width + 1) / 2, (source.height + 1) / 2);
    const int width = result.width, lastColumn = source.width - 1;
    for (int y = 0; y < result.height; ++y) {
        const std::uint8_t *upper = source.at(0, 2 * y), *lower = source.at(0, std::min(2 * y + 1, source.height - 1));
        std::uint8_t* row = result.at(0, y);
        for (int x = 0; x < width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, lastColumn);
            const std::uint32_t pixel =
                average(pixelAt(upper, left), pixelAt(upper, right), pixelAt(lower, left), pixelAt(lower, right));
            std::memcpy(row + 4 * x, &pixel, sizeof pixel);
        }
    }
    return result;
}

struct Area {
    int left, top, right, bottom;
};

/// With one clear pixel around the ink, for the edge to fade into.
Area inkArea(const Bitmap& bitmap)
{
    Area ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.at(0, y);
        int left = 0, right = bitmap.width;
        while (left < right && pixelAt(row, left) == 0)
            ++left;
        while (left < right && pixelAt(row, right - 1) == 0)
            --right;
        if (left < right)
            ink = {std::min(ink.left, left - 1), std::min(ink.top, y - 1), std::max(ink.right, right + 1), y + 2};
    }
    return {std::max(ink.left, 0), std::max(ink.top, 0), std::min(ink.right, bitmap.width),
            std::min(ink.bottom, bitmap.height)};
}

bool isOpaque(const Bitmap& bitmap)
{
    for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4)
        if (bitmap.pixels[alpha] != 255)
            return false;
    return true;
}

/// `span` is the picture's size in the bitmap's pixels: less than the bitmap's when an odd side was halved.
Level cutOut(const Bitmap& bitmap, Vec span)
{
    const auto [left, top, right, bottom] = inkArea(bitmap);
    if (left >= right)
        return {};
    const int width = right - left;
    Bitmap cut(width + 2, bottom - top + 2);
    for (int y = 0; y < cut.height; ++y) {
        const std::uint8_t* row = bitmap.at(left, std::clamp(top + y - 1, top, bottom - 1));
        std::copy_n(row, 4, cut.at(0, y));
        std::copy_n(row, 4 * width, cut.at(1, y));
        std::copy_n(row + 4 * (width - 1), 4, cut.at(width + 1, y));
    }
    return {std::move(cut), {left / span.x, top / span.y, right / span.x, bottom / span.y}, isOpaque(bitmap)};
}

} // namespace

std::vector<Level> makeLevels(Bitmap picture, int halvings)
{
    std::vector<Level> levels;
    Vec span{static_cast<double>(picture.width), static_cast<double>(picture.height)};
    for (int done = 0;; ++done) {
        if (done >= halvings) {
            levels.push_back(cutOut(picture, span));
            if (done >= mostHalvings || std::min(picture.width, picture.height) < 2 * smallestSide)
                return levels;
        }
        picture = halved(picture);
        span = span / 2;
    }
}

} // namespace host
