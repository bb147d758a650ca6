/// Loudness as broadcast meters measure it: K-weighted power over 400 ms blocks, gated (ITU-R BS.1770).
#pragma once

#include "bake/sound/wave.h"

namespace bake::sound {

/// The absolute gate: blocks quieter than this are silence, and a silent wave measures exactly this.
inline constexpr double silentLoudness = -70;

/// Integrated loudness in LUFS: a 1 kHz tone at -23 dBFS on both sides measures -23. A sound shorter than one block is
/// measured as heard, followed by silence.
double integratedLoudness(const Wave& wave);

/// The largest sample, in dB against full scale; -inf when all are zero.
double samplePeakDecibels(const Wave& wave);

} // namespace bake::sound
