/*
 * Turns pitch names into key numbers and holds a line's settings until they are asked for. The
 * settings are split when constructed, each read takes one out, and `finish` complains about what
 * is left, so it has to come after the reads.
 */
#include "bake/sound/words.h"

#include <fmt/core.h>

#include <stdexcept>

namespace bake::sound {

int parseKey(const std::string& word)
{
    // The position of a letter in the string is its semitone above C, the spaces standing for the
    // black keys. "F#5" gives 12 * 6 + 5 + 1 = 78.
    const auto step = std::string_view("C D EF G A B").find(word[0]);
    const int accidental = word.size() != 3 ? 0 : (word[1] == '#') - (word[1] == 'b');
    const int octave = word.back() - '0';
    // Three characters pass only with a real accidental: in "Cx4" it is 0, so a length of 2 is
    // expected.
    if (step == std::string_view::npos || word.size() != (accidental ? 3u : 2u) || octave < 0 || octave > 8)
        throw std::runtime_error(fmt::format("'{}' is not a pitch", word));
    return 12 * (octave + 1) + static_cast<int>(step) + accidental;
}

Settings::Settings(const Words& words)
{
    for (const std::string& word : words) {
        const Words sides = split(word, '=');
        if (sides.size() != 2)
            throw std::runtime_error(fmt::format("expected name=value, found '{}'", word));
        // A name given twice keeps its last value.
        unread_[sides[0]] = sides[1];
    }
}

void Settings::read(const std::string& name, double& value, double lowest, double highest)
{
    // Starts from the present value, so an absent setting comes back unchanged and still counts as
    // one number.
    std::vector<double> values{value};
    read(name, values, lowest, highest);
    if (values.size() != 1)
        throw std::runtime_error(fmt::format("'{}' takes one number", name));
    value = values[0];
}

void Settings::read(const std::string& name, std::vector<double>& values, double lowest, double highest)
{
    // Extracting marks the setting as read; a second read of the same name finds nothing.
    const auto setting = unread_.extract(name);
    if (!setting)
        return;
    values.clear();
    for (const std::string& word : split(setting.mapped(), ',')) {
        values.push_back(parseNumber(word));
        if (values.back() < lowest || values.back() > highest)
            throw std::runtime_error(fmt::format("'{}' must be from {} to {}", name, lowest, highest));
    }
    if (values.empty())
        throw std::runtime_error(fmt::format("'{}' has no value", name));
}

void Settings::finish() const
{
    if (!unread_.empty())
        throw std::runtime_error(fmt::format("there is no setting '{}' here", unread_.begin()->first));
}

} // namespace bake::sound
