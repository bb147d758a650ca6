/// The elves: living wood, leaves and lanterns.

#include "bake/houses/kit/kits.h"

namespace bake::houses {

void addElvesKit(Kit& kit)
{
    kit.colors.insert({{"birch", 0xeee4cf}, {"moonlight", 0xa8ecff}});
}

} // namespace bake::houses
