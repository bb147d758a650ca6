#include "bake/sound/loudness.h"

#include <array>
#include <limits>
#include <numbers>
#include <numeric>

namespace bake::sound {
namespace {

constexpr double blockSeconds = 0.4, stepSeconds = 0.1;
/// The weighting gains 0.691 dB at 1 kHz; taking it off makes a 1 kHz tone measure its own power.
constexpr double weightingOffset = -0.691;
constexpr double relativeGate = -10;

/// A second-order section in direct form II transposed.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 3> a)
        : b0_(b[0] / a[0]), b1_(b[1] / a[0]), b2_(b[2] / a[0]), a1_(a[1] / a[0]), a2_(a[2] / a[0])
    {
    }

    double pass(double x)
    {
        const double y = b0_ * x + s1_;
        s1_ = b1_ * x - a1_ * y + s2_;
        s2_ = b2_ * x - a2_ * y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_, s1_ = 0, s2_ = 0;
};

/// The head's "presence" boost: a high shelf of +4 dB centred near 1.7 kHz.
Biquad presence()
{
    constexpr double hertz = 1681.974450955533, q = 0.7071752369554196, gain = 3.999843853973347;
    const double k = std::tan(std::numbers::pi * hertz / sampleRate), high = std::pow(10, gain / 20),
                 middle = std::pow(high, 0.4996667741545416);
    return Biquad({high + middle * k / q + k * k, 2 * (k * k - high), high - middle * k / q + k * k},
                  {1 + k / q + k * k, 2 * (k * k - 1), 1 - k / q + k * k});
}

/// The ear's indifference to deep bass: a second-order high-pass near 38 Hz, whose numerator is left unscaled.
Biquad bassCut()
{
    constexpr double hertz = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(std::numbers::pi * hertz / sampleRate), scale = 1 + k / q + k * k;
    return Biquad({scale, -2 * scale, scale}, {scale, 2 * (k * k - 1), 1 - k / q + k * k});
}

double toLufs(double power)
{
    return weightingOffset + 10 * std::log10(power);
}

/// The mean of the powers that are louder than `gate`, or 0 when none is.
double meanAbove(const std::vector<double>& powers, double gate)
{
    double sum = 0;
    std::size_t count = 0;
    for (const double power : powers)
        if (power > 0 && toLufs(power) > gate) {
            sum += power;
            ++count;
        }
    return count == 0 ? 0 : sum / static_cast<double>(count);
}

} // namespace

double integratedLoudness(const Wave& wave)
{
    const std::size_t step = framesIn(stepSeconds), block = framesIn(blockSeconds);
    // The summed K-weighted power of both channels, a step at a time.
    std::vector<double> steps((std::max(wave.frames.size(), block) + step - 1) / step);
    std::array left{presence(), bassCut()}, right{presence(), bassCut()};
    for (std::size_t i = 0; i < wave.frames.size(); ++i) {
        const double l = left[1].pass(left[0].pass(wave.frames[i].left));
        const double r = right[1].pass(right[0].pass(wave.frames[i].right));
        steps[i / step] += l * l + r * r;
    }
    // What follows the wave is silence, so a short sound still fills a block; beyond that, only whole blocks count.
    const std::size_t perBlock = block / step, lastFull = std::max(wave.frames.size(), block) / step;
    std::vector<double> blocks;
    for (std::size_t first = 0; first + perBlock <= lastFull; ++first)
        blocks.push_back(std::accumulate(steps.begin() + static_cast<std::ptrdiff_t>(first),
                                         steps.begin() + static_cast<std::ptrdiff_t>(first + perBlock), 0.0) /
                         static_cast<double>(block));

    const double ungated = meanAbove(blocks, silentLoudness);
    if (ungated == 0)
        return silentLoudness;
    const double gated = meanAbove(blocks, std::max(silentLoudness, toLufs(ungated) + relativeGate));
    return toLufs(gated);
}

double samplePeakDecibels(const Wave& wave)
{
    const double peak = wave.peak();
    return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

} // namespace bake::sound
