/// The city: brick, slate and copper.

#include "bake/houses/kit/kits.h"

namespace bake::houses {

void addCityKit(Kit& kit)
{
    kit.colors.insert({{"verdigris", 0x52b8a0}, {"limestone", 0xeadcc0}});
}

} // namespace bake::houses
