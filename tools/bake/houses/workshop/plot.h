/// One of the 80 places for a house, and what the game expects of the house that stands there.
#pragma once

#include "bake/core/job.h"
#include "bake/core/picture.h"

#include <optional>

namespace bake::houses {

enum class Location { village, city, dwarves, elves };

inline constexpr Location locations[] = {Location::village, Location::city, Location::dwarves, Location::elves};
inline constexpr int housesPerLocation = 20;

std::string nameOf(Location location);

struct Plot {
    Location location;
    /// From 1, within the location.
    int number;

    int level() const { return int(location) * housesPerLocation + number; }
    /// Such as "houses/village/3".
    std::string folder() const;
    int partCount() const;
    /// The level screen lifts a few houses; they stand lower in their pictures by this many pixels.
    int drop() const;
    /// The size of the part's frame, if it is one of the two trimmed frames, whose top row is not stored.
    std::optional<Box> trimmedFrame(int part) const;

    /// Where a file goes that always ships with the game.
    Path shipped(const Output& output, const Path& name) const;
    /// Where a large picture goes: with the game for the first levels, else into the location's pack.
    Path large(const Output& output, const Path& name) const;
    Path miniature(const Output& output) const;
};

} // namespace bake::houses
