/// The dwarves: cut stone, iron and runes.

#include "bake/houses/kit/kits.h"

namespace bake::houses {

void addDwarvesKit(Kit& kit)
{
    kit.colors.insert({{"granite", 0x8f8aa6}, {"lava", 0xff7a26}});
}

} // namespace bake::houses
