/// Checks a painted house against what the game needs, and writes its files.
#pragma once

#include "bake/houses/workshop/cutting.h"
#include "bake/houses/workshop/description.h"
#include "bake/houses/workshop/plot.h"

namespace bake::houses {

/// Throws one error that lists everything that is wrong with the house.
void check(const House& house, const std::vector<Cutout>& parts, const Plot& plot);

void deliver(House house, const Plot& plot, const Output& output);

} // namespace bake::houses
