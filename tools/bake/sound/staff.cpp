/*
 * Reads a voice's words in order and appends timed notes. A line is unfolded first, so the later
 * steps meet no repeat signs; a word is then a bar line to check, a change of velocity, or a note.
 * Beat, length and velocity carry over between calls, so lines must be written in playing order.
 */
#include "bake/sound/staff.h"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <stdexcept>

namespace bake::sound {
namespace {

// In beats, or in bars where a chord is looked up. Summed lengths such as thirds seldom land
// exactly on a whole number.
constexpr double beatTolerance = 1e-6;

/// Writes "( a b )3" out as "a b a b a b".
Words unfolded(const Words& line)
{
    Words words;
    // Starts of the passages still open, innermost last. They are indices because iterators would
    // not survive the growth of `words`.
    std::vector<std::ptrdiff_t> opened;
    for (const std::string& word : line) {
        if (word == "(") {
            opened.push_back(std::ssize(words));
        } else if (word[0] == ')') {
            if (opened.empty())
                throw std::runtime_error("')' has no '(' on its line");
            // A copy, since a vector may not insert a range of itself.
            const Words passage(words.begin() + opened.back(), words.end());
            opened.pop_back();
            // The passage already stands once, so ")3" adds two copies.
            for (double times = parseNumber(word.substr(1)); times > 1; --times)
                words.insert(words.end(), passage.begin(), passage.end());
        } else {
            words.push_back(word);
        }
    }
    if (!opened.empty())
        throw std::runtime_error("'(' is not closed on its line");
    return words;
}

} // namespace

double Pulse::secondsAt(double beat) const
{
    // Is 0 on a beat and 1 halfway between two. At tempo 60 with swing 0.2, beat 1.5 sounds at 1.7
    // s while beats 1 and 2 stay put.
    const double nearnessToOffbeat = 2 * std::abs(beat - std::round(beat));
    return (beat + swing * nearnessToOffbeat) * 60 / tempo;
}

void Staff::write(const Words& line, std::vector<Note>& notes)
{
    for (const std::string& word : unfolded(line)) {
        if (word == "|")
            checkBarLine();
        else if (word[0] == '!')
            velocity_ = static_cast<int>(parseNumber(word.substr(1)));
        else
            writeNote(word, notes);
    }
}

void Staff::checkBarLine() const
{
    // `remainder` measures to the nearest bar line, so a beat just short of it passes too; `fmod`
    // would give nearly a whole bar.
    if (std::abs(std::remainder(beat_, pulse_.meter)) > beatTolerance)
        throw std::runtime_error(fmt::format("a bar line falls {:g} beats into bar {:g}",
                                             std::fmod(beat_, pulse_.meter), std::floor(beat_ / pulse_.meter) + 1));
}

void Staff::writeNote(const std::string& word, std::vector<Note>& notes)
{
    const auto colon = word.find(':');
    // The length sticks: in "C4:0.5 D4" both notes last half a beat.
    if (colon != std::string::npos)
        length_ = parseNumber(word.substr(colon + 1));
    if (length_ <= 0)
        throw std::runtime_error(fmt::format("'{}' has no length", word));
    const double start = pulse_.secondsAt(beat_), end = pulse_.secondsAt(beat_ + length_);
    for (const std::string& pitch : split(word.substr(0, colon), '+'))
        if (pitch != "r")
            notes.push_back({start, start + (end - start) * hold_, keyOf(pitch) + shift_, velocity_});
    // Moves once per word, after the loop: the pitches of a chord start together, and a rest "r"
    // only takes up time.
    beat_ += length_;
}

int Staff::keyOf(const std::string& pitch) const
{
    if (!std::isdigit(static_cast<unsigned char>(pitch[0])))
        return parseKey(pitch);
    // The tolerance keeps a beat that falls a hair short of a bar line from taking the chord
    // before it. At beat 5 of meter 4, "2" is the second key of `harmony[1]`.
    const auto bar = static_cast<std::size_t>(beat_ / pulse_.meter + beatTolerance);
    const auto place = static_cast<std::size_t>(parseNumber(pitch));
    if (bar >= pulse_.harmony.size() || place < 1 || place > pulse_.harmony[bar].size())
        throw std::runtime_error(fmt::format("the harmony has no note {} in bar {}", pitch, bar + 1));
    return pulse_.harmony[bar][place - 1];
}

} // namespace bake::sound
