/// The curves along which a tween can run.
#pragma once

namespace stage {

// clang-format off
enum class Ease {
    inQuad,    outQuad,    inOutQuad,    outInQuad,
    inCubic,   outCubic,   inOutCubic,   outInCubic,
    inQuart,   outQuart,   inOutQuart,   outInQuart,
    inExpo,    outExpo,    inOutExpo,    outInExpo,
    inBack,    outBack,    inOutBack,    outInBack,
    inBounce,  outBounce,  inOutBounce,  outInBounce,
    inElastic, outElastic, inOutElastic, outInElastic,
    linear
};
// clang-format on

/// How far along its way a tween is at the fraction `t` of its time; exactly 0 at 0 and 1 at 1.
double eased(Ease ease, double t);

} // namespace stage
