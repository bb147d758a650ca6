/*
 * Reads a score file line by line into a list of sounds. The first word of a line decides what it
 * does: it opens a sound, defines a chord, adds harmony, a voice or a layer, or else the whole
 * line is written on the current voice's staff. Reader carries the state between lines, so order
 * matters: chords must be defined before a harmony names them, and a staff line needs a voice
 * before it.
 */
#include "bake/sound/score.h"

#include "bake/sound/staff.h"

#include <fmt/core.h>

#include <optional>

namespace bake::sound {
namespace {

/// By their General MIDI numbers.
const Named<Instrument> instruments{
    {"celesta", {0, 8}},    {"glockenspiel", {0, 9}}, {"musicbox", {0, 10}}, {"vibraphone", {0, 11}},
    {"marimba", {0, 12}},   {"xylophone", {0, 13}},   {"bells", {0, 14}},    {"bass", {0, 32}},
    {"pizzicato", {0, 45}}, {"harp", {0, 46}},        {"timpani", {0, 47}},  {"strings", {0, 49}},
    {"trumpet", {0, 56}},   {"horn", {0, 60}},        {"oboe", {0, 68}},     {"bassoon", {0, 70}},
    {"clarinet", {0, 71}},  {"flute", {0, 73}},       {"kalimba", {0, 108}}, {"woodblock", {0, 115}},
    {"drums", {128, 0}},
};

// These names are also the words that begin a layer's line.
const Named<Source> sources{{"noise", Source::noise}, {"tone", Source::tone}, {"throat", Source::throat}};

// Removes the word it returns, so that what is left can be read as settings or as a list of names.
std::string takeFirst(Words& words)
{
    if (words.empty())
        throw std::runtime_error("a name is missing");
    std::string first = words.front();
    words.erase(words.begin());
    return first;
}

Placing readPlacing(Settings& settings)
{
    Placing placing;
    settings.read("at", placing.at, 0, 600);
    settings.read("gain", placing.gain, -60, 20);
    settings.read("pan", placing.pan, -1, 1);
    return placing;
}

Layer readLayer(Source source, Settings settings)
{
    Layer layer;
    layer.source = source;
    layer.placing = readPlacing(settings);
    settings.read("length", layer.length, 0.003, 30);
    // The limit depends on the length, which must be read first. A layer of 0.2 s may rise for at
    // most 0.19 s.
    settings.read("rise", layer.rise, 0.0001, layer.length * 0.95);
    settings.read("fall", layer.fall, 0.2, 20);
    settings.read("pitch", layer.pitch, 20, 16000);
    settings.read("flutter", layer.flutter, 0, 2000);
    settings.read("vibrato", layer.vibrato, 0, 24);
    settings.read("tremolo", layer.tremolo, 0, 1);
    settings.read("times", layer.times, 1, 500);
    settings.read("over", layer.over, 0, 30);
    settings.read("scatter", layer.scatter, 0, 3);
    settings.read("fade", layer.fade, -60, 60);
    // The settings above suit every source, while these belong to one. The others keep their
    // defaults.
    switch (source) {
    case Source::noise: settings.read("q", layer.q, 0.3, 100); break;
    case Source::tone: settings.read("partials", layer.partials, 0.1, 40); break;
    case Source::throat:
        settings.read("mouth", layer.mouth, 100, 4000);
        settings.read("rough", layer.rough, 0, 1);
        settings.read("breath", layer.breath, 0, 4);
    }
    settings.finish();
    return layer;
}

class Reader {
public:
    std::vector<Score> scores;

    void readLine(const Words& line)
    {
        // Works on a copy, because a staff line needs its first word too.
        Words rest = line;
        const std::string first = takeFirst(rest);
        if (first == "sound")
            beginSound(rest);
        else if (first == "chord")
            defineChord(rest);
        else if (scores.empty())
            throw std::runtime_error("expected 'sound' or 'chord'");
        else if (first == "harmony")
            extendHarmony(rest);
        else if (first == "voice")
            beginVoice(rest);
        else if (sources.contains(first))
            scores.back().layers.push_back(readLayer(sources.at(first), Settings(rest)));
        else if (staff_)
            staff_->write(line, scores.back().voices.back().notes);
        else
            throw std::runtime_error(fmt::format("'{}' does not begin a line", first));
    }

private:
    void beginSound(Words words)
    {
        Score& score = scores.emplace_back();
        score.id = takeFirst(words);
        // Without this, a staff line straight after "sound" would look for a voice that the new
        // sound does not have yet. The pulse starts afresh as well, harmony included, but chords
        // stay defined for the rest of the file.
        staff_.reset();
        pulse_ = {};
        // Stays 0 unless the line sets "loop", whose range starts at 1, so 0 can mean that the
        // sound does not loop.
        double bars = 0;
        Settings settings(words);
        settings.read("level", score.level, -60, 0);
        settings.read("peak", score.peak, -30, -1);
        settings.read("reverb", score.reverb, -60, 6);
        settings.read("decay", score.decay, 0.1, 10);
        settings.read("length", score.length, 0.05, 600);
        settings.read("wait", score.wait, 0, 1);
        settings.read("tempo", pulse_.tempo, 20, 2000);
        settings.read("meter", pulse_.meter, 1, 16);
        settings.read("swing", pulse_.swing, 0, 0.25);
        settings.read("loop", bars, 1, 500);
        settings.finish();
        score.loops = bars > 0;
        // The wait is put in front of the finished sound, so in a loop it would be heard as a gap
        // on every round.
        if (score.loops && score.wait > 0)
            throw std::runtime_error("a loop cannot wait");
        // Replaces any length given on the line, and must follow the reading of tempo, meter and
        // swing. A loop of 4 bars with a meter of 3 ends where beat 12 falls.
        if (score.loops)
            score.length = pulse_.secondsAt(bars * pulse_.meter);
    }

    void defineChord(Words words)
    {
        // Defining a name again starts from an empty chord, so the new keys replace the old ones.
        Chord& chord = chords_[takeFirst(words)] = {};
        for (const std::string& word : words)
            chord.push_back(parseKey(word));
    }

    void extendHarmony(const Words& names)
    {
        // Appends, so a harmony may run over several lines.
        for (const std::string& name : names)
            pulse_.harmony.push_back(lookUp(chords_, name, "chord"));
    }

    void beginVoice(Words words)
    {
        const Instrument instrument = lookUp(instruments, takeFirst(words), "instrument");
        Settings settings(words);
        scores.back().voices.push_back({readPlacing(settings), instrument, {}});
        double hold = 1, shift = 0;
        settings.read("hold", hold, 0.05, 50);
        settings.read("shift", shift, -48, 48);
        settings.finish();
        // Each voice gets a staff of its own, which takes the lines that follow until the next
        // voice or sound. A fractional shift is cut towards zero: 1.5 becomes 1.
        staff_.emplace(pulse_, hold, static_cast<int>(shift));
    }

    Named<Chord> chords_;
    Pulse pulse_;
    std::optional<Staff> staff_;
};

} // namespace

std::vector<Score> readScores(const Path& file)
{
    // One reader for each file, so chords do not carry over to another.
    Reader reader;
    readLines(file, [&](const Words& line) { reader.readLine(line); });
    return reader.scores;
}

} // namespace bake::sound
