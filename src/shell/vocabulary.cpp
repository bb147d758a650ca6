/*
 * Turns the game's enums into the words that paths and messages use, and level numbers into houses
 * and the places of their files.
 */
#include "shell/vocabulary.h"

#include <fmt/core.h>

namespace shell {
namespace {

constexpr int lastShippedHouse = 12;
// This reaches further than the houses do: level 13 has its miniature in the game, while its
// pictures are looked up among the documents.
constexpr int lastShippedMiniature = 14;

// Indexes by the enumerator's value without a check, so `names` must hold one name for each
// enumerator, in the enum's order.
template <class Noun>
std::string spelled(Noun noun, std::initializer_list<const char*> names)
{
    return names.begin()[static_cast<int>(noun)];
}

FilePath shippedOrFetched(bool shipped, const std::string& path)
{
    return shipped ? FilePath("image/" + path) : document(path);
}

std::string folderOf(HouseId house)
{
    return fmt::format("houses/{}/{}/", nameOf(house.loc), house.lvl);
}

} // namespace

std::string nameOf(Element element)
{
    return spelled(element, {"crystal", "fire", "green", "sun", "water"});
}

std::string nameOf(Booster booster)
{
    return spelled(booster, {"magnet", "mstick", "robot"});
}

std::string nameOf(DragonKind kind)
{
    return "dragon_" + colourOf(kind);
}

std::string colourOf(DragonKind kind)
{
    return spelled(kind, {"red", "blue", "black", "ice", "stone"});
}

std::string nameOf(Location location)
{
    return spelled(location, {"village", "city", "dwarves", "elves"});
}

HouseId HouseId::ofLevel(int levelNumber)
{
    // Level 41 gives 40 / 20 = 2, dwarves, and 40 % 20 + 1 = 1; level 20 is still village 20.
    // Level 81 makes `at` throw `std::out_of_range`.
    return {locations.at((levelNumber - 1) / housesPerLocation), (levelNumber - 1) % housesPerLocation + 1};
}

std::string HouseId::text() const
{
    // The locations' first letters must differ, since the profile keys are built on this text.
    return nameOf(loc).front() + std::to_string(lvl);
}

FilePath HouseId::resource(const std::string& name) const
{
    return shippedOrFetched(true, folderOf(*this) + name);
}

FilePath HouseId::picture(const std::string& name) const
{
    return shippedOrFetched(levelNumber() <= lastShippedHouse, folderOf(*this) + name);
}

FilePath HouseId::miniature() const
{
    return shippedOrFetched(levelNumber() <= lastShippedMiniature,
                            fmt::format("houses/minis/{}/{}.png", nameOf(loc), text()));
}

std::vector<HouseId> allHouses()
{
    std::vector<HouseId> houses;
    for (int level = 1; level <= levelCount; ++level)
        houses.push_back(HouseId::ofLevel(level));
    return houses;
}

} // namespace shell
