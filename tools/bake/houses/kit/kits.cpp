/*
 * Puts together what the houses of one location may draw with: first the named colours, then the
 * shared materials and elements, and last the additions of that location alone.
 */
#include "bake/houses/kit/kits.h"

#include "bake/houses/kit/brushes.h"

#include <array>

namespace bake::houses {

Kit kitFor(Location location)
{
    Kit kit;
    kit.colors = {{"red", 0xdf4f38},   {"orange", 0xf28a35}, {"yellow", 0xffd04a}, {"green", 0x58ad45},
                  {"teal", 0x2c9ca0},  {"blue", 0x4682d4},   {"navy", 0x46549c},   {"violet", 0x8d62c4},
                  {"pink", 0xf585a8},  {"wine", 0xa83653},   {"white", 0xfdf7ee},  {"cream", 0xfdebc6},
                  {"sand", 0xe6c48f},  {"straw", 0xefb94e},  {"pine", 0xd89c55},   {"oak", oak},
                  {"umber", 0x74422a}, {"grey", 0xb7b0c4},   {"iron", iron},       {"gold", gold},
                  {"lamp", lamplight}, {"leaf", leafGreen},  {"dark", 0x38234a},   {"plum", plum}};
    for (const auto add : {addMaterials, addWalls, addRoofs, addOpenings, addFittings, addProps, addGarden, addLife})
        add(kit);
    // The location's number is the index, so the order here has to follow the enumerators of
    // `Location`.
    constexpr std::array ownKits{addVillageKit, addCityKit, addDwarvesKit, addElvesKit};
    ownKits[int(location)](kit);
    return kit;
}

} // namespace bake::houses
