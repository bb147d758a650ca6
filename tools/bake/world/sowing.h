/// Furnishes the map: sows each land's props wherever they hide no road, house or landmark.
#pragma once

#include "bake/world/atlas.h"

namespace bake::world {

/// The landmarks and all that is sown, from back to front.
std::vector<Placement> furnish(const Atlas& atlas);

} // namespace bake::world
