/*
 * Halves a picture step by step and cuts each copy down to its own ink, with a repeated border
 * around it. It works on plain memory and shares no state, so several pictures can be readied on
 * different threads at once.
 */
#include "host/render/levels.h"

#include "stage/pixels.h"

namespace host {
namespace {

using namespace stage;

constexpr int mostHalvings = 3;
constexpr int smallestSide = 12;

struct Area {
    int left, top, right, bottom;
};

/// With one clear pixel around the ink, for the edge to fade into.
Area inkArea(const Bitmap& bitmap)
{
    // Starts inside out, so that a bitmap without ink comes back with `left >= right`, which
    // `cutOut` tests for.
    Area ink{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y) {
        const std::uint8_t* row = bitmap.at(0, y);
        int left = 0, right = bitmap.width;
        while (left < right && pixelAt(row, left) == 0)
            ++left;
        while (left < right && pixelAt(row, right - 1) == 0)
            --right;
        // The right and bottom ends are exclusive: ink in rows 5 to 9 gives 4 to 11.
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
    // An empty level still takes its place in the list, where the index tells how often the
    // picture was halved.
    if (left >= right)
        return {};
    const int width = right - left;
    Bitmap cut(width + 2, bottom - top + 2);
    for (int y = 0; y < cut.height; ++y) {
        // The clamp reads the first and last row of the area twice, which makes the border above
        // and below.
        const std::uint8_t* row = bitmap.at(left, std::clamp(top + y - 1, top, bottom - 1));
        std::copy_n(row, 4, cut.at(0, y));
        std::copy_n(row, 4 * width, cut.at(1, y));
        std::copy_n(row + 4 * (width - 1), 4, cut.at(width + 1, y));
    }
    return {std::move(cut), {left / span.x, top / span.y, right / span.x, bottom / span.y}, isOpaque(bitmap)};
}

} // namespace

std::vector<Level> makeLevels(Bitmap picture, Vec fullSize, int halvings)
{
    std::vector<Level> levels;
    for (;; ++halvings, picture = halved(picture)) {
        levels.push_back(cutOut(picture, fullSize / (1 << halvings)));
        // A picture of 100 by 40 also gets a copy of 50 by 20 and ends there, since 20 is less
        // than 24.
        if (halvings >= mostHalvings || std::min(picture.width, picture.height) < 2 * smallestSide)
            return levels;
    }
}

} // namespace host
