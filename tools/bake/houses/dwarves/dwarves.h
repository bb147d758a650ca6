/// The shelves of the dwarves' kit, and the strokes they share.
#pragma once

#include "bake/houses/kit/brushes.h"

namespace bake::houses {

inline constexpr Color bronze{0xdf9440}, brass{0xf2bb4a}, steel{0xb4c4e0}, snowWhite{0xf8fbff}, snowShade{0xb4c8f2};

void addMountain(Kit& kit);
void addCarvings(Kit& kit);
void addMachines(Kit& kit);
void addHoard(Kit& kit);
void addFolk(Kit& kit);

void rivet(Canvas& canvas, Vec centre, double radius, Color color);
/// A line that shines.
void ember(Canvas& canvas, const Outline& line, double thickness, Color color);
/// One of the runes, chosen by chance.
void rune(Canvas& canvas, Vec centre, double height, Color color);

} // namespace bake::houses
