/// The shelves of the village kit.
#pragma once

#include "bake/houses/kit/brushes.h"

namespace bake::houses {

void addFarmyard(Kit& kit);
void addTrades(Kit& kit);

} // namespace bake::houses
