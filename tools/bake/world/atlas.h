/// The world as assets/world/map.txt describes it, in pixels from the top left of the whole map.
#pragma once

#include "bake/world/course.h"
#include "bake/world/kit.h"

namespace bake::world {

inline constexpr int mapWidth = 1200, tileHeight = 781, tileCount = 20, mapHeight = tileHeight * tileCount;

enum class Terrain { meadow, town, crags, snowfield, forest };

/// Where a sown prop may take root.
enum class Habitat { anywhere, edges, roadside, garden, shore, water, air };

struct Sowing {
    Prop prop;
    /// How often it is tried; a try fails where there is no room.
    int tries;
    double smallest, largest;
    Habitat habitat;
};

struct Land {
    Terrain terrain;
    double top, bottom;
    std::vector<Sowing> sowings;
};

/// A step in the land, seen from the front.
struct Ledge {
    /// Its upper edge, from left to right.
    Course lip;
    double drop;
    Color rock, cover;
};

struct Atlas {
    explicit Atlas(const Path& description);

    const Land& landAt(double y) const;
    /// How far a point in the town lies inside a garden: these fill what streets, quays, squares and houses leave.
    double gardenDepth(Vec point) const;

    /// From the bottom of the map up.
    std::vector<Land> lands;
    std::vector<Ledge> ledges;
    std::vector<Placement> landmarks;
    /// The houses' positions, in the order they are played.
    std::vector<Vec> houses;
    Course route;
    /// The road with its clearings.
    Field road{mapWidth, mapHeight};
    Field squares{mapWidth, mapHeight};
    Field water{mapWidth, mapHeight};
    Field lava{mapWidth, mapHeight};
};

} // namespace bake::world
