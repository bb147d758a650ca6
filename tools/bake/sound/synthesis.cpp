/*
 * Renders a layer as one or more soundings mixed into a single wave. Each copy gets its own place,
 * gain, pan and detuning, then is made sample by sample: the pitch curve and flutter give a
 * frequency, a generator turns it into a sample, and the envelope scales that. The generator keeps
 * phase and filter state, so samples must be asked for in order. All randomness comes from one
 * shared source, so another draw anywhere changes what follows.
 */
#include "bake/sound/synthesis.h"

#include <algorithm>
#include <array>

namespace bake::sound {
namespace {

/// Glides by equal musical steps; `progress` is in [0, 1).
double valueAt(const Curve& curve, double progress)
{
    // For the curve 100, 200, 800 and progress 0.75, `place` is 1.5 and the result 400, the
    // geometric middle of the last two points. The curve must not be empty, and its points must be
    // above zero.
    const double place = progress * static_cast<double>(curve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    // A curve of one point is its own neighbour, and so stays constant.
    const double next = curve[std::min(index + 1, curve.size() - 1)];
    return curve[index] * std::pow(next / curve[index], place - std::floor(place));
}

double envelopeAt(const Layer& layer, double time)
{
    // A quarter sine up to 1, then a power curve down to 0. A rise of 0 skips the division, and
    // `time` must stay below the length, since a negative base with a fractional power gives NaN.
    if (time < layer.rise)
        return std::sin(pi / 2 * time / layer.rise);
    return std::pow((layer.length - time) / (layer.length - layer.rise), layer.fall);
}

/// One sounding of a layer's source, a sample at a time.
class Generator {
public:
    Generator(const Layer& layer, Random& random) : layer_(layer), random_(random) {}

    double next(double hertz, double progress)
    {
        switch (layer_.source) {
        case Source::noise: return noise(hertz);
        case Source::tone: return tone(hertz, progress);
        case Source::throat: return throat(hertz, progress);
        }
        return 0;
    }

private:
    double noise(double hertz)
    {
        // A band around the pitch, then a low-pass at three times the pitch to trim what leaks
        // above it.
        filters_[0].tune(hertz, layer_.q);
        filters_[1].tune(hertz * 3, 0.7);
        // A higher band is a wider one; without the division a sweep would swell as it climbs.
        return filters_[1].pass(filters_[0].pass(random_.spread(1)).band).low / std::sqrt(hertz);
    }

    /// The higher partials are weaker and die sooner, as in anything struck.
    double tone(double hertz, double progress)
    {
        // Adding up the phase lets the pitch sweep without clicks. It is not wrapped at 1, because
        // a partial with a fractional ratio would jump there.
        cycles_ += hertz / sampleRate;
        double sum = 0, weight = 1;
        for (const double ratio : layer_.partials) {
            // Partials above 17640 Hz are left out, before they can pass half the sample rate and
            // fold back as false tones.
            if (hertz * ratio < sampleRate * 0.4)
                sum += weight * std::sin(2 * pi * cycles_ * ratio);
            // The third partial starts at a weight of 0.49 and ends near 0.09.
            weight *= 0.7 - 0.4 * progress;
        }
        return sum;
    }

    /// Uneven pulses and breath, through the resonances of a mouth.
    double throat(double hertz, double progress)
    {
        cycles_ += hertz * pulseRate_ / sampleRate;
        if (cycles_ >= 1) {
            cycles_ -= 1;
            // Weakening every other pulse adds the octave below, which is heard as a growl.
            weakPulse_ = !weakPulse_;
            // Drawn once a pulse, so rate and strength hold still within it.
            pulseRate_ = 1 + random_.spread(0.12 * layer_.rough);
            pulseStrength_ = 1 - layer_.rough * (0.5 * weakPulse_ + random_.between(0, 0.5));
        }
        // Opens within the first thirtieth of a cycle, then closes in a straight line. Breath is
        // multiplied by it, so the hiss comes and goes with the pulses.
        const double opening = std::min(cycles_ * 30, 1.0) * (1 - cycles_);
        const double air = pulseStrength_ * (2 * opening - 1 + layer_.breath * random_.spread(3) * opening);

        constexpr std::array formants{1.0, 1.75, 3.4, 4.8};
        const double mouth = valueAt(layer_.mouth, progress);
        double sum = 0.12 * air;
        for (std::size_t i = 0; i < formants.size(); ++i) {
            filters_[i].tune(mouth * formants[i], 5);
            // Between two neighbouring resonances their outputs have opposite phases; the
            // alternating sign makes them add up instead of cancelling.
            sum += filters_[i].pass(air).band * (i % 2 ? -1 : 1);
        }
        lips_.tune(mouth * 5, 0.7);
        return lips_.pass(std::tanh(sum * (1 + 3 * layer_.rough))).low;
    }

    // Held by reference, so both must outlive the generator.
    const Layer& layer_;
    Random& random_;
    std::array<Filter, 4> filters_;
    Filter lips_;
    double cycles_ = 0, pulseRate_ = 1, pulseStrength_ = 1;
    bool weakPulse_ = false;
};

Wave soundOnce(const Layer& layer, double octaves, Random& random)
{
    Generator generator(layer, random);
    Wave wave{std::vector<Frame>(framesIn(layer.length))};
    for (std::size_t i = 0; i < wave.frames.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate, progress = time / layer.length;
        const double flutter = std::sin(2 * pi * layer.flutter * time);
        // Vibrato is in semitones: 1 swings the pitch by a semitone each way.
        const double hertz = valueAt(layer.pitch, progress) * std::exp2(octaves + flutter * layer.vibrato / 12);
        // Strength is full where flutter is 1 and falls to 1 - tremolo where it is -1, so the
        // loudest moments are also the highest.
        const double strength = envelopeAt(layer, time) * (1 - layer.tremolo * (1 - flutter) / 2);
        const auto sample = static_cast<float>(generator.next(hertz, progress) * strength);
        wave.frames[i] = {sample, sample};
    }
    return wave;
}

} // namespace

Wave synthesise(const Layer& layer, Random& random)
{
    Wave wave;
    for (int copy = 0; copy < layer.times; ++copy) {
        // The first copy gets no disorder in place, gain or pan; its detuning below still uses the
        // full scatter.
        const double disorder = copy == 0 ? 0 : std::min(layer.scatter, 1.0);
        // Five copies lie around 0, 0.25, 0.5, 0.75 and 1; the `max` spares a single copy a
        // division by zero. Progress sets both the fade and the start.
        const double progress = (copy + random.spread(disorder)) / std::max(layer.times - 1, 1.0);
        const double gain = fromDecibels(-layer.fade * progress - random.between(0, 8 * disorder));
        const double pan = random.spread(0.7 * disorder);
        const double octaves = random.spread(layer.scatter);
        wave.add(soundOnce(layer, octaves, random), gain, pan, framesIn(layer.over * progress));
    }
    return wave;
}

} // namespace bake::sound
