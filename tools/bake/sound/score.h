/// What a sound is made of, as read from a ".score" file. assets/sounds/README.md explains the notation and its units.
#pragma once

#include "bake/core/files.h"

namespace bake::sound {

/// Values spread evenly over the length of a layer.
using Curve = std::vector<double>;

/// Where a voice or a layer sits in the mix.
struct Placing {
    double at = 0, gain = 0, pan = 0;
};

struct Note {
    double start, end;
    int key, velocity;
};

struct Instrument {
    int bank = 0, program = 0;
};

/// Notes for one sampled instrument.
struct Voice {
    Placing placing;
    Instrument instrument;
    std::vector<Note> notes;
};

enum class Source { noise, tone, throat };

/// A synthesised sound, or a shower of copies of it.
struct Layer {
    Source source = Source::noise;
    Placing placing;
    double length = 0.2, rise = 0.002, fall = 2;
    Curve pitch{1000};
    double q = 1;
    std::vector<double> partials{1};
    Curve mouth{700};
    double rough = 0.3, breath = 0.3;
    double flutter = 0, vibrato = 0, tremolo = 0;
    double times = 1, over = 0, scatter = 0, fade = 0;
};

struct Score {
    std::string id;
    double level = -18;
    /// The highest sample, in dB: room for the encoder's overshoot and for sounds that play together. A loud music
    /// keeps lower, so that an effect's peak over its own still passes the game's limiter untouched.
    double peak = -5;
    double reverb = -16, decay = 0.6;
    /// Seconds. A loop is exactly this long; any other sound is at most this long.
    double length = 3;
    /// Seconds of silence before the sound, so that it follows the sounds that the game starts with it instead of
    /// landing on their attack.
    double wait = 0;
    bool loops = false;
    std::vector<Voice> voices;
    std::vector<Layer> layers;
};

/// Every sound in the file. A mistake is thrown with the file's name and the line.
std::vector<Score> readScores(const Path& file);

} // namespace bake::sound
