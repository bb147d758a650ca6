/// The small pieces of the score notation: pitches and `name=value` settings.
#pragma once

#include "bake/core/text.h"

namespace bake::sound {

/// The MIDI key of a name such as "C4", "F#5" or "Bb2".
int parseKey(const std::string& word);

class Settings {
public:
    explicit Settings(const Words& words);

    /// Both leave `value` alone when the setting is absent.
    void read(const std::string& name, double& value, double lowest, double highest);
    void read(const std::string& name, std::vector<double>& values, double lowest, double highest);
    /// Throws when a setting was never asked for.
    void finish() const;

private:
    std::map<std::string, std::string> unread_;
};

} // namespace bake::sound
