/// MP3 encoding.
#pragma once

#include "bake/sound/wave.h"

#include <string>

namespace bake::sound {

/// The file's first frame records the encoder's delay and padding, so a decoder gives back exactly the wave's frames
/// and a loop has no gap.
std::string encodeMp3(const Wave& wave);

} // namespace bake::sound
