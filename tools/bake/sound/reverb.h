/// The room that the sounds are heard in.
#pragma once

#include "bake/sound/wave.h"

namespace bake::sound {

/// The echoes of `dry` alone. They take `decay` seconds to fall by 60 dB, and the result is that much longer.
Wave reverberation(const Wave& dry, double decay);

} // namespace bake::sound
