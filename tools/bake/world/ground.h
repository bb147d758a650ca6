/// Paints the map's ground pixel by pixel: turf, paving, rock and snow, the road, water and lava.
#pragma once

#include "bake/world/atlas.h"

namespace bake::world {

Picture paintGround(const Atlas& atlas, Box view);

} // namespace bake::world
