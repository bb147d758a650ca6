/// Makes the sounds that no instrument does: breaks, fire, wings, sparks and roars.
#pragma once

#include "bake/core/geometry.h"
#include "bake/sound/score.h"
#include "bake/sound/wave.h"

namespace bake::sound {

Wave synthesise(const Layer& layer, Random& random);

} // namespace bake::sound
