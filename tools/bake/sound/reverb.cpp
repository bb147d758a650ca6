/*
 * Builds the echoes of a wave with filters, all-pass diffusers and eight delay lines that feed one
 * another. For each frame both channels are summed to one input, band-limited and smeared, then
 * pushed into all the lines together with what came out of them. Two different mixtures of the
 * lines make the left and right sides.
 */
#include "bake/sound/reverb.h"

#include <array>

namespace bake::sound {
namespace {

class Delay {
public:
    Delay(std::size_t frames) : samples_(frames) {}

    double seconds() const { return static_cast<double>(samples_.size()) / sampleRate; }
    double oldest() const { return samples_[next_]; }
    void push(double sample)
    {
        samples_[next_] = sample;
        if (++next_ == samples_.size())
            next_ = 0;
    }
    /// As an all-pass filter: smears a sample in time without colouring it.
    double diffuse(double sample)
    {
        const double delayed = oldest(), fed = sample + 0.6 * delayed;
        push(fed);
        return delayed - 0.6 * fed;
    }

private:
    std::vector<double> samples_;
    std::size_t next_ = 0;
};

} // namespace

// A feedback delay network. The lengths are primes, so that no two echoes keep falling together.
Wave reverberation(const Wave& dry, double decay)
{
    constexpr std::size_t count = 8;
    std::array<Delay, 4> diffusers{131, 211, 367, 557};
    std::array<Delay, count> lines{887, 1109, 1361, 1657, 1951, 2311, 2689, 3089};
    std::array<double, count> kept{}, echoes{};
    // What a line keeps on each pass. With a decay of 0.6 s, a line of 0.03 s loses 3 dB a pass,
    // so 20 passes take 60 dB.
    for (std::size_t i = 0; i < count; ++i)
        kept[i] = fromDecibels(-60 * lines[i].seconds() / decay);

    Filter bassCut(180), trebleCut(7000);
    Wave wet = dry;
    wet.frames.resize(dry.frames.size() + framesIn(decay));
    for (Frame& frame : wet.frames) {
        double input = trebleCut.pass(bassCut.pass(frame.left + frame.right).high).low;
        for (Delay& diffuser : diffusers)
            input = diffuser.diffuse(input);
        double sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // A one-pole low-pass, so high notes die away sooner than low ones.
            echoes[i] += 0.7 * (lines[i].oldest() * kept[i] - echoes[i]);
            sum += echoes[i];
        }
        // This mixing neither adds nor removes energy, which leaves the decay to the gains and the
        // low-pass. Another factor than 2 / count could make the network grow without end.
        for (std::size_t i = 0; i < count; ++i)
            lines[i].push(input + echoes[(i + 1) % count] - sum * 2 / count);
        frame = {static_cast<float>(echoes[0] - echoes[2] + echoes[5] - echoes[7]),
                 static_cast<float>(echoes[1] - echoes[3] + echoes[4] - echoes[6])};
    }
    return wet;
}

} // namespace bake::sound
