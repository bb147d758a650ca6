/// MP3 encoding.
#pragma once

#include "bake/sound/wave.h"

#include <string>

namespace bake::sound {

/// The file's first frame records the encoder's delay and padding, so a decoder gives back exactly the wave's frames.
std::string encodeMp3(const Wave& wave);

/// The same, but the encoder hears each end run into the other. An edge against silence would tick at the joint.
std::string encodeMp3Loop(const Wave& wave);

} // namespace bake::sound
