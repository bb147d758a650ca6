/// The shelves of the city kit.
#pragma once

#include "bake/houses/kit/brushes.h"

namespace bake::houses {

inline constexpr Color limestone{0xfdeac4}, scarlet{0xdf4438};

void addMasonry(Kit& kit);
void addMonuments(Kit& kit);
void addWares(Kit& kit);

} // namespace bake::houses
