/// The game's nouns, and how files and messages spell them.
#pragma once

#include "stage/platform.h"

#include <array>

namespace shell {

using namespace stage;

enum class Element { crystal, fire, green, sun, water };
enum class Booster { magnet, mstick, robot };
enum class DragonKind { red, blue, black, ice, stone };
enum class Location { village, city, dwarves, elves };

inline constexpr std::array elements{Element::crystal, Element::fire, Element::green, Element::sun, Element::water};
inline constexpr std::array boosters{Booster::magnet, Booster::mstick, Booster::robot};
inline constexpr std::array allDragonKinds{DragonKind::red, DragonKind::blue, DragonKind::black, DragonKind::ice,
                                           DragonKind::stone};
inline constexpr std::array locations{Location::village, Location::city, Location::dwarves, Location::elves};

std::string nameOf(Element element);
std::string nameOf(Booster booster);
/// As in "dragon_red".
std::string nameOf(DragonKind kind);
/// As in "red".
std::string colourOf(DragonKind kind);
std::string nameOf(Location location);

/// The one of `all` that is spelled so: `named(elements, "fire")`.
template <class Noun, std::size_t count>
std::optional<Noun> named(const std::array<Noun, count>& all, std::string_view name)
{
    for (const Noun noun : all)
        if (nameOf(noun) == name)
            return noun;
    return std::nullopt;
}

/// One value for each of a vocabulary.
template <class Noun, class T, std::size_t count>
struct PerNoun : std::array<T, count> {
    T& operator[](Noun noun) { return this->at(static_cast<std::size_t>(noun)); }
    const T& operator[](Noun noun) const { return this->at(static_cast<std::size_t>(noun)); }
};

template <class T>
using PerElement = PerNoun<Element, T, elements.size()>;
template <class T>
using PerBooster = PerNoun<Booster, T, boosters.size()>;

/// The board's size in cells.
inline constexpr int boardWidth = 7, boardHeight = 6;

inline constexpr int housesPerLocation = 20;
inline constexpr int levelCount = housesPerLocation * locations.size();

/// One of the 80 houses, which is also one level.
struct HouseId {
    Location loc = Location::village;
    /// From 1, within the location.
    int lvl = 1;

    /// From a level number, 1 to 80.
    static HouseId ofLevel(int levelNumber);
    int levelNumber() const { return static_cast<int>(loc) * housesPerLocation + lvl; }
    /// As in "v3".
    std::string text() const;

    /// A file of the house that always ships with the game: "xy.txt", "parts/part01.png".
    FilePath resource(const std::string& name) const;
    /// "house.png", "setka.png" or "aparts.png", which for the later houses come in a pack.
    FilePath picture(const std::string& name) const;
    FilePath miniature() const;

    /// Its counters in the profile.
    std::string winKey() const { return "level_" + text() + "_win"; }
    std::string starsKey() const { return "level_" + text() + "_stars"; }
    std::string starLockKey() const { return text() + "_star_lock"; }

    bool operator==(const HouseId&) const = default;
};

/// All of them, in the order of play.
std::vector<HouseId> allHouses();

} // namespace shell
