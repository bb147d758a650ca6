/// The village: timber and thatch, and what a farm leaves lying about.

#include "bake/houses/kit/kits.h"

namespace bake::houses {

void addVillageKit(Kit& kit)
{
    kit.colors.insert({{"moss", 0x7fae4a}});
}

} // namespace bake::houses
