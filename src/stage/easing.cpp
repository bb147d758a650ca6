/*
 * Turns the fraction of a tween's time into its progress along a curve. `eased` takes the row's
 * "in" curve from `curves` and derives the other forms by mirroring it and by joining two halves,
 * so the table has to keep the order of `Ease`.
 */
#include "stage/easing.h"

#include "stage/geometry.h"

namespace stage {
namespace {

double bounceOut(double t)
{
    const auto hop = [t](double middle, double low) { return 7.5625 * std::pow(t - middle / 2.75, 2) + low; };
    if (t < 1 / 2.75)
        return hop(0, 0);
    if (t < 2 / 2.75)
        return hop(1.5, 0.75);
    return t < 2.5 / 2.75 ? hop(2.25, 0.9375) : hop(2.625, 0.984375);
}

/// The "in" form of each row of `Ease`; the other three forms are made from it.
constexpr double (*curves[])(double) = {
    [](double t) { return t * t; },
    [](double t) { return t * t * t; },
    [](double t) { return t * t * t * t; },
    [](double t) { return std::exp2(10 * (t - 1)); },
    [](double t) { return t * t * (2.70158 * t - 1.70158); },
    [](double t) { return 1 - bounceOut(1 - t); },
    [](double t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075) * 2 * pi / 0.3); },
};

} // namespace

double eased(Ease ease, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    // Returns early because its value, 28, would pick row 7, past the end of `curves`.
    if (ease == Ease::linear)
        return t;
    // `inOutCubic` is 6: row 1, and form 2 in the switch below.
    const auto curve = curves[static_cast<int>(ease) / 4];
    // Pins the ends, since a curve may miss them: the exponential one gives 1/1024 at 0.
    const auto in = [curve](double u) { return u == 0 || u == 1 ? u : curve(u); };
    const auto out = [in](double u) { return 1 - in(1 - u); };
    const auto halves = [t](auto first, auto second) {
        return t < 0.5 ? first(2 * t) / 2 : (1 + second(2 * t - 1)) / 2;
    };
    switch (static_cast<int>(ease) % 4) {
    case 0: return in(t);
    case 1: return out(t);
    case 2: return halves(in, out);
    default: return halves(out, in);
    }
}

} // namespace stage
