/// Plays a score's voices and layers together, and finishes the result as an effect or a loop.
#pragma once

#include "bake/sound/sampler.h"

namespace bake::sound {

Wave mixDown(const Score& score, Sampler& sampler);

} // namespace bake::sound
