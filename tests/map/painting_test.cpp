/// The baked map against what the game lays over it.

#include "headless/host.h"
#include "map/positions.h"
#include "stage/codecs.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

constexpr int width = 1200, tileHeight = 781, tileCount = 20;

/// The twenty tiles, one below the other.
class Painting {
public:
    Painting()
    {
        for (int tile = 1; tile <= tileCount; ++tile) {
            std::ifstream file(headless::buildFolder() / fmt::format("resources/image/maps/map/{}.jpg", tile));
            tiles_.push_back(stage::decodePicture(std::string(std::istreambuf_iterator(file), {})).value());
            EXPECT_EQ(std::pair(tiles_.back().width, tiles_.back().height), std::pair(width, tileHeight));
        }
    }

    int red(int x, int y) const { return channel(x, y, 0); }
    int green(int x, int y) const { return channel(x, y, 1); }

    /// How much row `y` differs from the one above it.
    int stepAt(int y) const
    {
        int sum = 0;
        for (int x = 0; x < width; ++x)
            sum += std::abs(green(x, y) - green(x, y - 1));
        return sum;
    }

private:
    int channel(int x, int y, int index) const { return tiles_.at(y / tileHeight).at(x, y % tileHeight)[index]; }

    std::vector<stage::Bitmap> tiles_;
};

TEST(Painting, TilesJoinWithoutASeam)
{
    const Painting painting;
    // Each tile is compressed alone, which makes a join a little rougher than the rows beside it.
    for (int y = tileHeight; y < tileHeight * tileCount; y += tileHeight)
        EXPECT_LT(painting.stepAt(y), 2 * std::max(painting.stepAt(y - 1), painting.stepAt(y + 1))) << "at " << y;
}

TEST(Painting, EveryHouseStandsInAClearing)
{
    const Painting painting;
    for (const auto position : map::housePositions) {
        const int x = position.x * width / map::positionFrame;
        const int y = position.y * tileHeight * tileCount / map::positionFrame;
        // Road is pale and warm in every land, which grass, rock, snow and water are not.
        int onRoad = 0;
        for (int dx = -50; dx < 50; dx += 10)
            for (int dy = 20; dy < 120; dy += 10) {
                const int green = painting.green(x + dx, y + dy);
                onRoad += green > 140 && painting.red(x + dx, y + dy) > green;
            }
        EXPECT_GT(onRoad, 70) << "of 100 points under the house at " << position.x << ", " << position.y;
    }
}

} // namespace
