/// Plays voices on the sound font's instruments.
#pragma once

#include "bake/core/geometry.h"
#include "bake/sound/score.h"
#include "bake/sound/wave.h"

#include <fluidsynth.h>

#include <map>
#include <memory>

namespace bake::sound {

inline constexpr const char* soundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

class Sampler {
public:
    Sampler();

    /// Dry, with the last notes left to ring out. `random` varies the touch, as a player's hand would.
    Wave play(const Voice& voice, Random& random);

private:
    int channelFor(Instrument instrument);
    void renderUntil(std::size_t frame, Wave& wave);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings_;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth_;
    int font_ = 0;
    /// Each instrument keeps a channel, so that its samples are unpacked only once.
    std::map<std::pair<int, int>, int> channels_;
};

} // namespace bake::sound
