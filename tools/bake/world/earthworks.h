/// The map's ledges, and the stairs and bridges that take the road up them and over water and lava.
#pragma once

#include "bake/world/atlas.h"

namespace bake::world {

void drawEarthworks(Svg& svg, const Atlas& atlas, Box view);

/// Whether a point lies on a ledge's face, or less than `margin` above or below it.
bool onLedge(const Ledge& ledge, Vec point, double margin);

} // namespace bake::world
