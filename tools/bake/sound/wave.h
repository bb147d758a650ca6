/// Stereo sound in memory, and the filter that shapes it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int sampleRate = 44100;

inline std::size_t framesIn(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

inline double fromDecibels(double decibels)
{
    return std::pow(10, decibels / 20);
}

struct Frame {
    float left = 0, right = 0;

    float peak() const { return std::max(std::abs(left), std::abs(right)); }
    void scale(double gain) { *this = {static_cast<float>(left * gain), static_cast<float>(right * gain)}; }
};

struct Wave {
    std::vector<Frame> frames;

    /// Mixes `other` in from frame `start`, growing as needed. `pan` runs from -1 (left) to 1 (right).
    void add(const Wave& other, double gain, double pan = 0, std::size_t start = 0);
    void scale(double gain);
    double peak() const;
    /// The RMS of the loudest fifth of a second, with deep bass discounted as the ear discounts it. It balances the
    /// tracks of a mix; the finished sound is measured by `integratedLoudness`.
    double loudness() const;
};

/// A two-pole state-variable filter, which stays stable while its pitch sweeps.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    explicit Filter(double hertz = 1000, double q = 0.7) { tune(hertz, q); }

    void tune(double hertz, double q);
    Bands pass(double sample);

private:
    double slope_ = 0, damping_ = 0, band_ = 0, low_ = 0;
};

} // namespace bake::sound
