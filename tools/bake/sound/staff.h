/// Turns a voice's written notes into timed ones.
#pragma once

#include "bake/sound/score.h"
#include "bake/sound/words.h"

namespace bake::sound {

/// MIDI keys.
using Chord = std::vector<int>;

/// What the voices of one sound have in common.
struct Pulse {
    double tempo = 60, meter = 4, swing = 0;
    /// The chord of each bar.
    std::vector<Chord> harmony;

    double secondsAt(double beat) const;
};

class Staff {
public:
    /// `hold` stretches every note; `shift` transposes by semitones.
    Staff(Pulse pulse, double hold, int shift) : pulse_(std::move(pulse)), hold_(hold), shift_(shift) {}

    /// Carries on from where the line before ended.
    void write(const Words& line, std::vector<Note>& notes);

private:
    void checkBarLine() const;
    void writeNote(const std::string& word, std::vector<Note>& notes);
    int keyOf(const std::string& pitch) const;

    Pulse pulse_;
    double hold_;
    int shift_;
    double beat_ = 0, length_ = 1;
    int velocity_ = 80;
};

} // namespace bake::sound
