/*
 * Answers from fixed tables what the game expects of each house, and works out where its files go.
 * Most answers depend on the location and the number within it, while the lifts and the choice
 * between shipped and packed files go by the level, which runs through all locations from 1 to 80.
 */
#include "bake/houses/workshop/plot.h"

#include <fmt/core.h>

#include <cmath>

namespace bake::houses {
namespace {

// Both limits are levels, so they fall within the village: its houses from 13 and miniatures from
// 15 on go into packs.
constexpr int lastShippedHouse = 12;
constexpr int lastShippedMiniature = 14;

/// In the level screen's units.
int liftOf(const Plot& plot)
{
    switch (plot.level()) {
    case 43:
    case 72:
    case 75: return 27;
    case 50:
    case 53: return 17;
    case 58:
    case 59: return 31;
    default: return plot.location == Location::city ? 3 : 0;
    }
}

} // namespace

std::string nameOf(Location location)
{
    // The order must match the Location enum, whose value is the index.
    constexpr const char* names[] = {"village", "city", "dwarves", "elves"};
    return names[int(location)];
}

std::string Plot::folder() const
{
    return fmt::format("houses/{}/{}", nameOf(location), number);
}

int Plot::partCount() const
{
    // One row for each location in enum order, one column for each number from 1 to 20.
    constexpr int counts[][housesPerLocation] = {
        {3, 4, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 10, 10},
        {7, 7, 8, 8, 9, 9, 9, 10, 10, 10, 10, 10, 11, 11, 11, 12, 12, 12, 13, 14},
        {9, 9, 10, 10, 11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13, 13, 14, 14, 15, 15},
        {8, 9, 9, 10, 10, 10, 11, 11, 11, 12, 12, 12, 12, 13, 13, 13, 14, 14, 15, 16}};
    return counts[int(location)][number - 1];
}

int Plot::drop() const
{
    constexpr double houseScale = 0.15;
    // Converts screen units to picture pixels: a lift of 27 becomes 180, and the city's 3 becomes
    // 20.
    return std::lround(liftOf(*this) / houseScale);
}

std::optional<Box> Plot::trimmedFrame(int part) const
{
    // Only the size counts here; framed() sets the position.
    if (location == Location::city && number == 13 && part == 9)
        return Box{0, 0, 270, 420};
    if (location == Location::elves && number == 15 && part == 9)
        return Box{0, 0, 368, 402};
    return std::nullopt;
}

Path Plot::shipped(const Output& output, const Path& name) const
{
    return output.resource(Path("image") / folder() / name);
}

Path Plot::large(const Output& output, const Path& name) const
{
    if (level() <= lastShippedHouse)
        return shipped(output, name);
    // The village goes into part2 and the elves into part5, as part1 holds the miniatures.
    return output.packed(fmt::format("part{}", int(location) + 2), folder() / name);
}

Path Plot::miniature(const Output& output) const
{
    // The file name starts with the location's first letter, as in houses/minis/city/c7.png.
    const std::string name = fmt::format("houses/minis/{}/{}{}.png", nameOf(location), nameOf(location)[0], number);
    return level() <= lastShippedMiniature ? output.resource("image/" + name) : output.packed("part1", name);
}

} // namespace bake::houses
