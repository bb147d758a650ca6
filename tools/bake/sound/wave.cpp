/*
 * Mixes and measures stereo frames, and filters single samples. A filter remembers the samples
 * before, so each channel needs one of its own and must be fed in order.
 */
#include "bake/sound/wave.h"

#include "bake/core/geometry.h"

namespace bake::sound {

void Wave::add(const Wave& other, double gain, double pan, std::size_t start)
{
    frames.resize(std::max(frames.size(), start + other.frames.size()));
    // Keeps the power constant: pan 0 leaves both sides at `gain`, while pan 1 silences the left
    // and raises the right by the square root of 2. Beyond -1 or 1 the root is NaN.
    const auto left = static_cast<float>(gain * std::sqrt(1 - pan));
    const auto right = static_cast<float>(gain * std::sqrt(1 + pan));
    for (const Frame& frame : other.frames) {
        frames[start].left += frame.left * left;
        frames[start++].right += frame.right * right;
    }
}

void Wave::scale(double gain)
{
    for (Frame& frame : frames)
        frame.scale(gain);
}

double Wave::peak() const
{
    float peak = 0;
    for (const Frame& frame : frames)
        peak = std::max(peak, frame.peak());
    return peak;
}

double Wave::loudness() const
{
    Filter left(90), right(90);
    std::vector<double> window(framesIn(0.2));
    double sum = 0, loudest = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double l = left.pass(frames[i].left).high, r = right.pass(frames[i].right).high;
        double& power = window[i % window.size()];
        // The window is a ring of the last 8820 powers, and the one leaving it is subtracted
        // before its slot is reused. A shorter sound is still divided by the whole window and so
        // measures quieter.
        sum -= power;
        power = (l * l + r * r) / 2;
        sum += power;
        loudest = std::max(loudest, sum);
    }
    return std::sqrt(loudest / static_cast<double>(window.size()));
}

void Filter::tune(double hertz, double q)
{
    // The limit keeps the tangent away from half the sample rate, where it is infinite.
    slope_ = std::tan(pi * std::min(hertz / sampleRate, 0.45));
    damping_ = 1 / q;
}

Filter::Bands Filter::pass(double sample)
{
    // Keeps the state from decaying into denormal numbers, which are very slow.
    sample += 1e-20;
    // The outputs depend on each other within one sample, so `high` is solved first and the others
    // follow from it.
    const double high = (sample - (damping_ + slope_) * band_ - low_) / (1 + slope_ * (damping_ + slope_));
    const double band = slope_ * high + band_;
    const double low = slope_ * band + low_;
    band_ = slope_ * high + band;
    low_ = slope_ * band + low;
    // Scaled by the damping, the band peaks at 1 whatever `q` is.
    return {low, band * damping_, high};
}

} // namespace bake::sound
